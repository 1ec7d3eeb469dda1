// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/fieldview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/dataline.h"
#include "demo/postscript.h"
#include "demo/soiltables.h"

namespace korvel::demo {

namespace {

constexpr const char* kOutputFile = "graph1.ps";
constexpr double kPageWidth = 8.5, kPageHeight = 11.0;
constexpr double kMaxPictureWidth = 6.0, kMaxPictureHeight = 6.0;

// Maps v so that lo gives 255 (white) and hi gives 0 (black). For example, with lo 0, hi 10 and v
// 2.5: u = (5 - 1.25) / 5 = 0.75, so the grey is lround(191.25) = 191. When hi is not above lo (a
// constant field), every cell is mid-grey 128.
unsigned char GreyOf(double v, double lo, double hi) {
  if (!(hi > lo)) return 128;
  // Halved so that values near the ends of the double range do not overflow.
  double u = (hi / 2 - v / 2) / (hi / 2 - lo / 2);
  // A NaN value makes u NaN, which the clamp would not fix, so such a cell is drawn mid-grey.
  if (!std::isfinite(u)) return 128;
  return static_cast<unsigned char>(std::lround(255.0 * std::clamp(u, 0.0, 1.0)));
}

}  // namespace

std::string PropertyDisplayName(const std::string& code) {
  const soil::PropertySpec* row = PropertyRowOfCode(code);
  return row ? row->plotItem : code;
}

std::string RenderField(const Field& field) {
  const std::string heading = "Random field: " + PropertyDisplayName(field.property);
  PostScriptPage page(heading, kPageWidth, kPageHeight);

  // Picture with the field's aspect ratio, centred across the page.
  double aspect = (field.ny * field.dy) / (field.nx * field.dx);
  double width = kMaxPictureWidth, height = width * aspect;
  if (height > kMaxPictureHeight) {
    height = kMaxPictureHeight;
    width = height / aspect;
  }
  // The picture's bottom edge is 3 inches up, leaving room below for the size caption and the
  // scale bar.
  const double x0 = (kPageWidth - width) / 2, y0 = 3.0;

  // The same lo and hi shade the cells and label the bar, so the bar matches the picture.
  auto [lo, hi] = std::minmax_element(field.values.begin(), field.values.end());
  std::vector<unsigned char> pixels(field.values.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = GreyOf(field.values[i], *lo, *hi);
  page.greyImage(x0, y0, width, height, field.nx, field.ny, pixels);
  page.grey(0);
  page.lineWidth(0.8);
  page.box(x0, y0, x0 + width, y0 + height, false, 0, true);

  page.text(kPageWidth / 2, y0 + height + 0.6, 16, 0, Align::Centre, heading);
  if (!field.title.empty()) page.text(kPageWidth / 2, y0 + height + 0.3, 11, 0, Align::Centre, field.title);
  page.text(kPageWidth / 2, y0 - 0.3, 10, 0, Align::Centre,
            strformat("%d x %d cells of %g x %g", field.nx, field.ny, field.dx, field.dy));

  // Grey scale bar from the smallest to the largest value.
  const double barWidth = 4.0, barHeight = 0.25;
  const double bx = (kPageWidth - barWidth) / 2, by = y0 - 1.1;
  std::vector<unsigned char> ramp(256);
  // The ramp runs from 255 down to 0, left to right, so the bar goes white at lo to black at hi,
  // as GreyOf shades the cells.
  for (int i = 0; i < 256; ++i) ramp[i] = static_cast<unsigned char>(255 - i);
  // For a constant field the bar is a flat mid-grey box, like the cells GreyOf gives 128.
  if (*hi > *lo)
    page.greyImage(bx, by, barWidth, barHeight, 256, 1, ramp);
  else
    page.box(bx, by, bx + barWidth, by + barHeight, true, 128 / 255.0, false);
  page.box(bx, by, bx + barWidth, by + barHeight, false, 0, true);
  page.text(bx, by - 0.22, 10, 0, Align::Centre, strformat("%.4g", *lo));
  // Halved before adding, as in GreyOf, so that two large values do not overflow to infinity.
  page.text(bx + barWidth / 2, by - 0.22, 10, 0, Align::Centre, strformat("%.4g", *lo / 2 + *hi / 2));
  page.text(bx + barWidth, by - 0.22, 10, 0, Align::Centre, strformat("%.4g", *hi));
  page.text(kPageWidth / 2, by - 0.5, 7, 0, Align::Centre, "Drawn by the KORVEL demo field viewer");
  return page.finish();
}

// Exit status 2 for a wrong argument count, 1 when the field cannot be read or graph1.ps cannot be
// written, 0 otherwise. The output always goes to graph1.ps in the current folder.
int RunFieldview(std::span<const std::string> args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: fieldview FILE.fld\n");
    return 2;
  }
  std::string error;
  auto field = ReadField(args[0], error);
  if (!field) {
    std::fprintf(stderr, "fieldview: %s\n", error.c_str());
    return 1;
  }
  if (!WriteTextFile(kOutputFile, RenderField(*field))) {
    std::fprintf(stderr, "fieldview: cannot write %s\n", kOutputFile);
    return 1;
  }
  return 0;
}

}  // namespace korvel::demo
