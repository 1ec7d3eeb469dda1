// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A small PostScript page writer shared by the demo plotters. Positions and
// lengths are in inches from the lower left corner of the page; line widths
// and text sizes in points.
#pragma once

#include <span>
#include <string>
#include <utility>

namespace korvel::demo {

enum class Align { Left, Centre, Right };

class PostScriptPage {
 public:
  PostScriptPage(const std::string& title, double widthInches, double heightInches);

  void lineWidth(double points);
  void grey(double level);  // 0 black, 1 white; for strokes and text
  void dash(double onPoints, double offPoints);  // 0 0: solid
  // A box, filled with fillGrey when fill is true, outlined in the current
  // grey when outline is true.
  void box(double x0, double y0, double x1, double y1, bool fill, double fillGrey, bool outline);
  void polyline(std::span<const std::pair<double, double>> points);
  // A closed polygon, filled and outlined as box() does.
  void polygon(std::span<const std::pair<double, double>> points, bool fill, double fillGrey, bool outline);
  void text(double x, double y, double size, double angle, Align align, const std::string& text);
  // An nx by ny greyscale picture (one byte a pixel, 0 black, 255 white,
  // top row first) stretched over the rectangle.
  void greyImage(double x, double y, double width, double height, int nx, int ny,
                 std::span<const unsigned char> pixels);

  // The complete document; the page is closed by the first call.
  const std::string& finish();

 private:
  std::string out_;
  bool finished_ = false;
};

// A PostScript string literal: parentheses and backslashes escaped, other
// bytes outside printable ASCII as octal escapes.
std::string PostScriptString(const std::string& text);

// Writes text to path; false when the file cannot be written.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace korvel::demo
