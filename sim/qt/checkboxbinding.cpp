// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/checkboxbinding.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "qt/textconv.h"
#include "qt/textfit.h"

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
  // The style's width of the box and its gap to the caption: what the box
  // takes beside a caption of no width.
  QStyleOptionButton option;
  option.initFrom(box_);
  option.text = box_->text();
  const QFontMetrics fm = box_->fontMetrics();
  const int beside = box_->style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, fm.height()), box_).width();
  if (SurelyFitsWidth(fm, option.text, designed.width() - beside)) return designed;
  return {std::max(designed.width(), box_->sizeHint().width()), designed.height()};
}

std::vector<QWidget*> CheckBoxBinding::focusWidgets() const { return {box_}; }

}  // namespace korvel::qt
