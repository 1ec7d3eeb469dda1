// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/checkboxbinding.h"

#include <QCheckBox>
#include <algorithm>

#include "qt/textconv.h"

namespace korvel::qt {

CheckBoxBinding::CheckBoxBinding(forms::CheckBox& check, QWidget* parent, SyncGuard& guard)
    : ControlBinding(check, guard), check_(check), box_(new QCheckBox(parent)) {
  setWidget(box_);
  // The widget has toggled itself already; the model toggles too and its
  // notification puts the widget back in step should the two ever differ.
  connect(box_, &QCheckBox::clicked, this, [this] {
    if (!quiet()) check_.userClick();
  });
}

void CheckBoxBinding::applyState() {
  box_->setText(toQt(check_.caption()));
  box_->setChecked(check_.checked());
}

// The caption is never cut: the box grows wider to hold it in this font
// (its height stays, so it keeps its row).
QSize CheckBoxBinding::fittedSize() const {
  const QSize designed = ControlBinding::fittedSize();
  return {std::max(designed.width(), box_->sizeHint().width()), designed.height()};
}

std::vector<QWidget*> CheckBoxBinding::focusWidgets() const { return {box_}; }

}  // namespace korvel::qt
