// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/comboboxbinding.h"

#include <QComboBox>
#include <QWheelEvent>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

QStringList ItemTexts(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& item : items) out << toQt(item);
  return out;
}

QStringList ShownItems(const QComboBox& box) {
  QStringList out;
  for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
  return out;
}

// A list turns with the wheel only while it has the keyboard focus; turned
// over a scrolling form it passes the wheel on, so that the form scrolls and
// no choice changes by accident.
class FocusWheelComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!hasFocus()) {
      event->ignore();
      return;
    }
    QComboBox::wheelEvent(event);
  }
};

}  // namespace

ComboBoxBinding::ComboBoxBinding(forms::ComboBox& combo, QWidget* parent, SyncGuard& guard)
    : ControlBinding(combo, guard), combo_(combo), box_(new FocusWheelComboBox(parent)) {
  box_->setEditable(false);
  setWidget(box_);
  watchExit(box_);
  connect(box_, &QComboBox::activated, this, [this](int index) {
    if (!quiet()) combo_.userSelect(index);
  });
}

void ComboBoxBinding::applyState() {
  const QStringList items = ItemTexts(combo_.items());
  // Refilling an unchanged list would close an open pop-up.
  if (ShownItems(*box_) != items) {
    box_->clear();
    box_->addItems(items);
  }
  box_->setCurrentIndex(combo_.itemIndex());
}

std::vector<QWidget*> ComboBoxBinding::focusWidgets() const { return {box_}; }

}  // namespace korvel::qt
