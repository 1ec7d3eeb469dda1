// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/figure.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel::demo {
namespace {

// Seven drawing commands follow the header, a comment, the page size and a blank line; the test
// expects exactly seven commands, so those four lines add none. The "-" box has no fill, and the
// text after the alignment letter c runs to the end of the line, backslash and parentheses
// included.
const char* kDescription =
    "drawfig 1\n"
    "# a small plot\n"
    "page 8.5 11\n"
    "\n"
    "linewidth 0.5\n"
    "grey 0.2\n"
    "dash 3 2\n"
    "box 1 1 2 3 0.8\n"
    "box 1 1 2 3 -\n"
    "line 1 1 2 2 3 1\n"
    "text 4.25 7 14 90 c Histogram of (a) \\ b\n";

TEST(Figure, ParsesEveryCommand) {
  std::string error;
  auto f = ParseFigure(kDescription, error);
  ASSERT_TRUE(f) << error;
  // Commands are variants, and std::get throws on the wrong alternative, so each lookup below also
  // checks the order in which the commands were kept.
  ASSERT_EQ(f->commands.size(), 7u);
  EXPECT_DOUBLE_EQ(std::get<fig::LineWidth>(f->commands[0]).points, 0.5);
  EXPECT_DOUBLE_EQ(std::get<fig::Grey>(f->commands[1]).level, 0.2);
  EXPECT_DOUBLE_EQ(std::get<fig::Dash>(f->commands[2]).off, 2);
  EXPECT_EQ(std::get<fig::Box>(f->commands[3]).fill, 0.8);
  EXPECT_FALSE(std::get<fig::Box>(f->commands[4]).fill);
  // Six coordinates make three points.
  EXPECT_EQ(std::get<fig::Line>(f->commands[5]).points.size(), 3u);
  const auto& t = std::get<fig::Text>(f->commands[6]);
  EXPECT_EQ(t.text, "Histogram of (a) \\ b");
  EXPECT_EQ(t.align, Align::Centre);
  EXPECT_DOUBLE_EQ(t.angle, 90);
  EXPECT_DOUBLE_EQ(t.size, 14);
}

TEST(Figure, WrittenDescriptionParsesToTheSameFigure) {
  std::string error;
  auto f = ParseFigure(kDescription, error);
  ASSERT_TRUE(f) << error;
  // The comparison is of written text, so it holds whenever writing and parsing agree on every
  // field that gets written.
  auto again = ParseFigure(WriteFigure(*f), error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(WriteFigure(*again), WriteFigure(*f));
}

TEST(Figure, RejectsBadDescriptions) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"", "empty"},
      {"box 1 1 2 2 0.5\n", "line 1"},                       // no header
      {"drawfig 2\nbox 1 1 2 2 0.5\n", "line 1"},
      {"drawfig 1\n", "draws nothing"},
      {"drawfig 1\ncircle 1 1 1\n", "line 2"},
      {"drawfig 1\nbox 1 1 2\n", "line 2"},
      {"drawfig 1\nbox 1 1 2 2 1.5\n", "line 2"},            // grey above 1
      {"drawfig 1\nline 1 1 2\n", "line 2"},                 // odd coordinate count
      {"drawfig 1\nline 1 1\n", "line 2"},                   // one point
      {"drawfig 1\ntext 1 1 10 0 x hello\n", "line 2"},      // bad alignment
      {"drawfig 1\ntext 1 1 0 0 l hello\n", "line 2"},       // zero size
      {"drawfig 1\n\nline 1 1 1e9 2\n", "line 3"},           // off any page
      {"drawfig 1\ngrey nan\n", "line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseFigure(c.text, error));
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
}

TEST(Figure, RendersAOnePagePostScriptDocument) {
  std::string error;
  auto f = ParseFigure(kDescription, error);
  ASSERT_TRUE(f) << error;
  std::string ps = RenderFigure(*f, "hist.drawfig");
  EXPECT_EQ(ps.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  // The page of 8.5 by 11 becomes 612 by 792 points, at 72 points to the unit.
  EXPECT_NE(ps.find("%%BoundingBox: 0 0 612 792\n"), std::string::npos);
  EXPECT_NE(ps.find("showpage"), std::string::npos);
  EXPECT_EQ(ps.substr(ps.size() - 6), "%%EOF\n");
  // The text's parentheses and backslash are escaped inside the string.
  EXPECT_NE(ps.find("(Histogram of \\(a\\) \\\\ b)"), std::string::npos);
}

TEST(PostScriptString, EscapesSpecialAndNonPrintableBytes) {
  EXPECT_EQ(PostScriptString("a(b)c\\"), "(a\\(b\\)c\\\\)");
  // Non-printable bytes become three-digit octal escapes, so newline is 012 and 0xff is 377; the
  // explicit length keeps all four bytes.
  EXPECT_EQ(PostScriptString(std::string("x\ny\xff", 4)), "(x\\012y\\377)");
}

}  // namespace
}  // namespace korvel::demo
