// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A quick test of whether a caption fits its room. Laying a caption out to
// measure it costs as much as drawing it, and nearly every caption of a
// form fits the room the form gives it, so controls that grow to their
// caption ask this first and measure only when it says no.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace korvel::qt {

// Whether a one-line caption of plain letters surely takes no more than
// width pixels: the sum of its characters' advances, with an average
// character to spare for any kerning that widens. No for tabs, line breaks,
// combining marks and other scripts, whose width only a layout tells.
bool SurelyFitsWidth(const QFontMetrics& fm, const QString& text, int width);

}  // namespace korvel::qt
