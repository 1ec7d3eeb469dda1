// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The fonts of the forms. The forms were designed for 8-point "MS Sans
// Serif" and their memos for "Courier New"; neither need exist here, so
// both names are mapped once onto fonts with close metrics.
#pragma once

#include <QFont>
#include <string>

namespace korvel::qt {

// The font of the form windows. Text is shaped and hinted as everywhere
// else on the desktop: a hinting chosen for one screen's scale would be
// wrong on another the window is moved to.
QFont FormFont();
// A fixed-pitch font by the model's name and size; falls back to any
// monospace font when the name is unknown.
QFont FixedFont(const std::string& name, int points);
// Registers the substitutes for the designed font names (idempotent).
void InstallFontSubstitutes();

}  // namespace korvel::qt
