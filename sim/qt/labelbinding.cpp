// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/labelbinding.h"

#include <QFontMetrics>
#include <QLabel>

#include "qt/textconv.h"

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

namespace {

// Whether a one-line caption of plain letters surely fits size: the sum of
// its characters' advances, with an average character to spare for any
// kerning that widens, and a line with two pixels to spare. Laying a
// caption out to measure it costs as much as drawing it, and nearly every
// caption fits the band the form gives it.
bool SurelyFits(const QFontMetrics& fm, const QString& text, QSize size) {
  if (fm.height() + 2 > size.height()) return false;
  int width = fm.averageCharWidth();
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() >= 0x300) return false;  // tabs, breaks, marks, other scripts
    width += fm.horizontalAdvance(c);
  }
  return width <= size.width();
}

}  // namespace

// A left-aligned label sizes itself to its text, so it grows to hold the
// caption in this font; a centred one keeps the band it is centred in.
QSize LabelBinding::fittedSize() const {
  const QSize designed = ControlBinding::fittedSize();
  if (label_.centered() || SurelyFits(text_->fontMetrics(), text_->text(), designed)) return designed;
  return designed.expandedTo(text_->sizeHint());
}

}  // namespace korvel::qt
