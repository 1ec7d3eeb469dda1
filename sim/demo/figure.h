// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The plot description language of hist.drawfig: what the histogram
// programs write and drawfig turns into PostScript. One command a line,
// positions in inches from the lower left corner of the page:
//
//   drawfig 1                        first line
//   page W H                         page size (default 8.5 11)
//   linewidth PT                     line width in points
//   grey G                           grey level of lines and text, 0 black .. 1 white
//   dash ON OFF                      dash pattern in points; dash 0 0 is solid
//   box X0 Y0 X1 Y1 FILL             rectangle outlined in the current grey,
//                                    filled with grey FILL, or not filled when FILL is "-"
//   line X1 Y1 X2 Y2 [X3 Y3 ...]     connected line segments
//   text X Y SIZE ANGLE ALIGN STRING text of SIZE points turned ANGLE degrees,
//                                    ALIGN l, c or r at X Y; STRING is the rest of the line
//   # ...                            comment; blank lines are skipped
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "demo/postscript.h"

namespace korvel::demo {

namespace fig {
struct LineWidth { double points = 1; };
struct Grey { double level = 0; };
struct Dash { double on = 0, off = 0; };
struct Box { double x0 = 0, y0 = 0, x1 = 0, y1 = 0; std::optional<double> fill; };
struct Line { std::vector<std::pair<double, double>> points; };
struct Text { double x = 0, y = 0, size = 10, angle = 0; Align align = Align::Left; std::string text; };
using Command = std::variant<LineWidth, Grey, Dash, Box, Line, Text>;
}  // namespace fig

struct Figure {
  double pageWidth = 8.5, pageHeight = 11.0;
  std::vector<fig::Command> commands;
};

// The description text of the figure.
std::string WriteFigure(const Figure& figure);
// Parses a description; on failure returns nothing with "line N: why" in error.
std::optional<Figure> ParseFigure(const std::string& text, std::string& error);
// The figure as a one-page PostScript document.
std::string RenderFigure(const Figure& figure, const std::string& title);

// The whole program: drawfig FILE reads the description and writes
// graph1.ps into the current folder. Returns the exit status.
int RunDrawfig(std::span<const std::string> args);

}  // namespace korvel::demo
