// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/radiogroupbinding.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "qt/groupboxstyle.h"
#include "qt/textconv.h"

namespace korvel::qt {

RadioGroupBinding::RadioGroupBinding(forms::RadioGroup& group, QWidget* parent, SyncGuard& guard)
    : ControlBinding(group, guard),
      group_(group),
      box_(new QGroupBox(parent)),
      grid_(new QGridLayout(box_)),
      buttons_(new QButtonGroup(box_)) {
  // The caption sits in the frame line, as on the classic radio groups,
  // so that a two-item group fits in one form row.
  box_->setStyle(ClassicGroupBoxStyle());
  grid_->setContentsMargins(6, 4, 6, 0);
  grid_->setSpacing(0);
  setWidget(box_);
  connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) {
    if (!quiet()) group_.userSelect(index);
  });
}

void RadioGroupBinding::applyState() {
  box_->setTitle(toQt(group_.caption()));
  QStringList items;
  for (const auto& item : group_.items()) items << toQt(item);
  const int columns = std::max(1, group_.columns());
  if (items != shownItems_ || columns != shownColumns_) rebuildButtons(items, columns);
  showSelection();
}

// Items run down the first column, then the next, as many rows as the
// widest column needs.
void RadioGroupBinding::rebuildButtons(const QStringList& items, int columns) {
  for (QAbstractButton* b : buttons_->buttons()) {
    buttons_->removeButton(b);
    delete b;
  }
  const int count = static_cast<int>(items.size());
  const int rows = std::max(1, (count + columns - 1) / columns);
  for (int i = 0; i < count; ++i) {
    auto* button = new QRadioButton(items[i], box_);
    button->setObjectName(toQt(group_.name()) + QString("_%1").arg(i));
    buttons_->addButton(button, i);
    grid_->addWidget(button, i % rows, i / rows);
    watchExit(button);
    button->show();
  }
  shownItems_ = items;
  shownColumns_ = columns;
}

void RadioGroupBinding::showSelection() {
  const int index = group_.itemIndex();
  if (QAbstractButton* b = buttons_->button(index)) {
    b->setChecked(true);
    return;
  }
  // No item selected: an exclusive group cannot uncheck its last button.
  buttons_->setExclusive(false);
  for (QAbstractButton* b : buttons_->buttons()) b->setChecked(false);
  buttons_->setExclusive(true);
}

std::vector<QWidget*> RadioGroupBinding::focusWidgets() const {
  std::vector<QWidget*> out;
  for (QAbstractButton* b : buttons_->buttons()) out.push_back(b);
  return out;
}

}  // namespace korvel::qt
