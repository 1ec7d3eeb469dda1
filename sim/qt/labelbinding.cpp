// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/labelbinding.h"

#include <QFontMetrics>
#include <QLabel>

#include "qt/textconv.h"
#include "qt/textfit.h"

namespace korvel::qt {

LabelBinding::LabelBinding(forms::Label& label, QWidget* parent, SyncGuard& guard)
    : ControlBinding(label, guard), label_(label), text_(new QLabel(parent)) {
  text_->setTextFormat(Qt::PlainText);
  setWidget(text_);
}

void LabelBinding::applyState() {
  text_->setText(toQt(label_.caption()));
  text_->setAlignment(Qt::AlignTop | (label_.centered() ? Qt::AlignHCenter : Qt::AlignLeft));
}

// A left-aligned label sizes itself to its text, so it grows to hold the
// caption in this font; a centred one keeps the band it is centred in. A
// caption that surely fits, on a line with two pixels to spare, needs no
// measuring.
QSize LabelBinding::fittedSize() const {
  const QSize designed = ControlBinding::fittedSize();
  const QFontMetrics fm = text_->fontMetrics();
  if (label_.centered() ||
      (fm.height() + 2 <= designed.height() && SurelyFitsWidth(fm, text_->text(), designed.width())))
    return designed;
  return designed.expandedTo(text_->sizeHint());
}

}  // namespace korvel::qt
