// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The fonts of the forms. The forms were designed for 8-point "MS Sans
// Serif" and their memos for "Courier New"; neither need exist here, so
// both names are mapped once onto fonts with close metrics.
#pragma once

#include <QFont>
#include <string>

namespace korvel::qt {

// The font of the form windows, for a screen of the given device pixel
// ratio. Text is shaped as everywhere else; glyphs are fully hinted on an
// unscaled screen only, where it keeps the stems sharp at 8 points (at
// other ratios hinting would snap glyphs to device pixels that the logical
// layout does not follow).
QFont FormFont(qreal devicePixelRatio);
// A fixed-pitch font by the model's name and size; falls back to any
// monospace font when the name is unknown.
QFont FixedFont(const std::string& name, int points);
// Registers the substitutes for the designed font names (idempotent).
void InstallFontSubstitutes();

}  // namespace korvel::qt
