// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model's colours on the desktop's palette. The classic face colour and
// window white are the desktop's own colours (a window's face, a page of
// text), so here they are the palette's Window and Base roles with the text
// colours that go with them, and follow a dark theme. Any other colour (the
// help window's yellow) is fixed, and text on it is black or white,
// whichever reads better. Either way a background never comes without its
// text colour.
#pragma once

#include <QColor>
#include <QPalette>

namespace korvel::qt {

struct TextColors {
  QColor background;
  QColor text;
};

TextColors OnDesktop(unsigned rgb, const QPalette& desktop);

// The contrast ratio of two colours as WCAG 2 defines it: from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace korvel::qt
