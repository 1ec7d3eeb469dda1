// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/desktopcolors.h"

#include <algorithm>
#include <cmath>

#include "core/forms/form.h"

namespace korvel::qt {

namespace {

// Pure white stands for the desktop's page of text (the Base role), not for a fixed colour.
constexpr unsigned kWindowWhite = 0xFFFFFF;

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(const QColor& c) {
  // Each channel, from 0 to 1, is made linear before the weighting; the weights add up to 1, so
  // black has luminance 0 and white 1.
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the ratio finite for black: white against black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextColors OnDesktop(unsigned rgb, const QPalette& desktop) {
  if (rgb == forms::kFormFace) return {desktop.color(QPalette::Window), desktop.color(QPalette::WindowText)};
  if (rgb == kWindowWhite) return {desktop.color(QPalette::Base), desktop.color(QPalette::Text)};
  const QColor background = QColor::fromRgb(rgb);
  const QColor black(Qt::black), white(Qt::white);
  // A tie goes to black. For mid grey 0x808080 the luminance is about 0.216, so black gives about
  // 5.3 and white about 3.9, and the text is black.
  return {background, ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white};
}

}  // namespace korvel::qt
