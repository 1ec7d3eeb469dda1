// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/environment.h"
#include "core/printlayout.h"
#include "core/printwin.h"
#include "core/programs.h"
#include "kit/registry.h"
#include "support/fake_dialogs.h"
#include "support/fakes.h"

namespace korvel {
namespace {

using Lines = std::vector<std::string>;
using K = DrawOp::Kind;

// 600 pixels per inch, a page 8.5 inches wide and 11 high.
const PrinterMetrics k600{600, 600, 5100, 6600};

Lines Numbered(int count) {
  Lines lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The tops of the memo lines on each page.
std::vector<std::vector<int>> LineTops(const std::vector<PrintPage>& pages) {
  // Each page gets an inner list, even a page with no Text ops, so the outer size counts pages.
  // Headings and footers are CenteredText or Rule, so they are left out.
  std::vector<std::vector<int>> tops;
  for (const PrintPage& p : pages) {
    tops.emplace_back();
    for (const DrawOp& op : p.ops)
      if (op.kind == K::Text) tops.back().push_back(op.top);
  }
  return tops;
}

TEST(PrintMeasures, FromThePrinterResolution) {
  struct Row {
    PrinterMetrics metrics;
    int font, line, perPage, margin, rule;
  };
  // At 600 dpi, 10 points is 600 * 10 / 72 = 83.3 pixels, expected as 83. The margin of 450 is
  // three quarters of an inch. Lines per page stay 60 at every resolution. At 18 dpi the font
  // works out to exactly 2.5 pixels.
  const Row rows[] = {
      {k600, 83, 99, 60, 450, 16},
      {{300, 300, 2550, 3300}, 42, 50, 60, 225, 8},
      {{1200, 1200, 10200, 13200}, 167, 200, 60, 900, 33},
      {{18, 18, 153, 198}, 3, 3, 60, 13, 0},  // 2.5 rounds up to 3
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.metrics.dpiY);
    const PrintMeasures m = MeasurePage(r.metrics);
    EXPECT_EQ(m.fontHeight, r.font);
    EXPECT_EQ(m.lineHeight, r.line);
    EXPECT_EQ(m.linesPerPage, r.perPage);
    EXPECT_EQ(m.leftMargin, r.margin);
    EXPECT_EQ(m.ruleWidth, r.rule);
  }
}

TEST(PrintLayout, DataFilePageWithHeadingLinesAndFooter) {
  const auto pages = LayoutPages(k600, PrintKind::DataFile, {"STWALL2D", "c:\\runs\\wall.dat", nullptr}, {"a", "b"});
  // Ops run heading first, on the first line from 99 to 198, then the memo from the fifth line
  // (495). The footer is built up from the bottom: the data-file line at 6402 to 6501, a 16-pixel
  // rule one line higher at 6303, and the page number on the last line, 6501 to 6600. Text ops
  // carry no right or bottom edge.
  const std::vector<PrintPage> expected = {{{
      {K::CenteredText, 450, 99, 5100, 198, "STWALL2D"},
      {K::Text, 450, 495, 0, 0, "a"},
      {K::Text, 450, 594, 0, 0, "b"},
      {K::CenteredText, 450, 6402, 5100, 6501, "STWALL2D Data File: c:\\runs\\wall.dat"},
      {K::Rule, 450, 6303, 5100, 6319, ""},
      {K::CenteredText, 450, 6501, 5100, 6600, "Page: 1"},
  }}};
  EXPECT_EQ(pages, expected);
}

TEST(PrintLayout, EmptyMemoPrintsOnePageWithHeadingAndFooter) {
  const auto pages = LayoutPages(k600, PrintKind::Summary, {"STSEEP2D", "", nullptr}, {});
  // A Summary footer has no data-file line. An empty memo still gives one page with the heading,
  // the rule and the page number.
  const std::vector<PrintPage> expected = {{{
      {K::CenteredText, 450, 99, 5100, 198, "STSEEP2D Results Summary"},
      {K::Rule, 450, 6303, 5100, 6319, ""},
      {K::CenteredText, 450, 6501, 5100, 6600, "Page: 1"},
  }}};
  EXPECT_EQ(pages, expected);
}

TEST(PrintLayout, HelpHeadingCarriesTheTopicTitle) {
  const auto withTitle = LayoutPages(k600, PrintKind::Help, {"STCOL3D", "", "Debug Flag"}, {"x"});
  ASSERT_EQ(withTitle.size(), 1u);
  const auto& ops = withTitle[0].ops;
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops[0], (DrawOp{K::CenteredText, 450, 99, 5100, 198, "STCOL3D Documentation"}));
  // The topic title takes the second line, 198 to 297, and the memo still begins on the fifth line
  // at 495.
  EXPECT_EQ(ops[1], (DrawOp{K::CenteredText, 450, 198, 5100, 297, "Debug Flag"}));
  EXPECT_EQ(ops[2], (DrawOp{K::Text, 450, 495, 0, 0, "x"}));

  // No HelpTitle (after New): the second heading line stays empty.
  const auto without = LayoutPages(k600, PrintKind::Help, {"STCOL3D", "", nullptr}, {"x"});
  // Without a title the op is left out rather than drawn empty, so the memo's first Text op
  // follows the heading directly in the op list.
  EXPECT_EQ(without[0].ops.size(), ops.size() - 1);
  EXPECT_EQ(without[0].ops[1].kind, K::Text);
}

TEST(PrintLayout, PageOneHoldsNMinus4LinesLaterPagesNMinus3) {
  // N = 60: page 1 from 5 L to 60 L, later pages from 4 L to 60 L.
  const struct {
    int lines;
    std::vector<std::size_t> perPage;
  } rows[] = {{0, {0}}, {56, {56}}, {57, {56, 1}}, {113, {56, 57}}, {114, {56, 57, 1}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lines);
    const auto tops = LineTops(LayoutPages(k600, PrintKind::Summary, {"STWALL2D", "", nullptr}, Numbered(r.lines)));
    ASSERT_EQ(tops.size(), r.perPage.size());
    for (std::size_t p = 0; p < tops.size(); ++p) EXPECT_EQ(tops[p].size(), r.perPage[p]) << "page " << p + 1;
  }
  const auto pages = LayoutPages(k600, PrintKind::DataFile, {"STWALL2D", "w.dat", nullptr}, Numbered(114));
  const auto tops = LineTops(pages);
  EXPECT_EQ(tops[0].front(), 5 * 99);
  EXPECT_EQ(tops[0].back(), 60 * 99);
  EXPECT_EQ(tops[1].front(), 4 * 99);
  EXPECT_EQ(tops[1].back(), 60 * 99);
  EXPECT_EQ(tops[2].front(), 4 * 99);
  // The line after the break is the next memo line; only page 1 has a heading.
  EXPECT_EQ(pages[1].ops.front(), (DrawOp{K::Text, 450, 396, 0, 0, "line 57"}));
  // Every page ends with its footer and its own number.
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto& ops = pages[p].ops;
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[ops.size() - 3].text, "STWALL2D Data File: w.dat");
    EXPECT_EQ(ops[ops.size() - 2].kind, K::Rule);
    EXPECT_EQ(ops.back().text, "Page: " + std::to_string(p + 1));
  }
}

// A printer that reports zero resolution and zero page size must still produce pages rather than
// fail.
TEST(PrintLayout, PrinterWithoutResolutionDoesNotDivideByZero) {
  const auto pages = LayoutPages({0, 0, 0, 0}, PrintKind::Summary, {"STWALL2D", "", nullptr}, Numbered(3));
  EXPECT_FALSE(pages.empty());
}

// 600 pixels per inch: from the left margin (450) to the right edge (5100)
// 4650 pixels. Courier New at 10 points is 83 pixels high, 49.8 across a
// character: 93 characters fit, 94 do not. 8 points is 67 pixels high.
TEST(PrintFit, EveryLineFitsAcrossThePage) {
  const PrinterMetrics landscape{600, 600, 6600, 5100};  // 6150 pixels across
  // A character is 0.6 of the font height across (49.8 / 83), so a height h fits n characters when
  // 0.6 * h * n <= 4650, or 6150 when turned. 94 at 82 needs 4624.8. 115 at 67 needs 4623, but 116
  // at 67 needs 4663, so the page turns instead of going below 8 points. 200 turned allows 30.75
  // per character, which gives height 51. A tab after 88 characters reaches column 96, so "y"
  // makes 97: 4650 / 97 / 0.6 = 79.9, expected as 79.
  const struct {
    const char* what;
    PrinterMetrics chosen;
    std::string widest;
    int fontHeight;
    bool turned;
  } rows[] = {
      {"93 characters fit at 10 points", k600, std::string(93, 'x'), 83, false},
      {"94 need slightly smaller type", k600, std::string(94, 'x'), 82, false},
      {"115 fit at 8 points", k600, std::string(115, 'x'), 67, false},
      {"116 turn the page, at 10 points", k600, std::string(116, 'x'), 83, true},
      {"200 turn it and need smaller type", k600, std::string(200, 'x'), 51, true},
      {"a landscape page is not turned", landscape, std::string(200, 'x'), 51, false},
      {"trailing blanks do not count", k600, "x" + std::string(200, ' '), 83, false},
      {"a tab reaches the next multiple of 8", k600, std::string(88, 'x') + "\t" + "y", 79, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The turned metrics swap both resolutions and both page sizes. FitLines is given both and
    // reports the one it picked in fit.metrics.
    const PrinterMetrics turned{r.chosen.dpiY, r.chosen.dpiX, r.chosen.pageHeight, r.chosen.pageWidth};
    const PrintFit fit = FitLines(r.chosen, turned, {"short", r.widest, ""});
    EXPECT_EQ(fit.fontHeight, r.fontHeight);
    EXPECT_EQ(fit.turned, r.turned);
    EXPECT_EQ(fit.metrics.pageWidth, r.turned ? turned.pageWidth : r.chosen.pageWidth);
  }
}

using testing::FakePrinter;

TEST(PrintMemo, CancelledDialogPrintsNothing) {
  // The cancelling printer refuses at the dialog: one dialog is shown, no job is recorded, and
  // PrintMemo returns false.
  FakePrinter printer = testing::CancellingPrinter();
  EXPECT_FALSE(PrintMemo(printer, PrintKind::Summary, {"STWALL2D", "", nullptr}, {"x"}));
  EXPECT_EQ(printer.dialogs, 1);
  EXPECT_TRUE(printer.jobs.empty());
}

TEST(PrintMemo, PrintsTheLaidOutPagesInCourierNew10) {
  // With k600 metrics set, the same fake yields a job, as on the window test's second click. 70
  // short lines fit at 10 points, so the job's pages equal a plain layout of the same texts.
  FakePrinter printer = testing::CancellingPrinter();
  printer.metrics = k600;
  const PrintTexts texts{"STFOOT2D", "", "About STFOOT2D"};
  EXPECT_TRUE(PrintMemo(printer, PrintKind::Help, texts, Numbered(70)));
  ASSERT_EQ(printer.jobs.size(), 1u);
  const PrintJob& job = printer.jobs[0];
  EXPECT_EQ(job.title, "STFOOT2D Documentation");
  EXPECT_EQ(job.fontName, "Courier New");
  EXPECT_EQ(job.fontPoints, 10);
  EXPECT_EQ(job.fontPixelHeight, 83);
  EXPECT_EQ(job.pages, LayoutPages(k600, PrintKind::Help, texts, Numbered(70)));
}

TEST(PrintMemo, TurnsThePageAndShrinksTheTypeForAWideLine) {
  FakePrinter printer;
  printer.metrics = k600;
  // 8 + 180 + 7 = 195 characters, too wide for portrait even at 8 points.
  const Lines lines = {"Quantity" + std::string(180, ' ') + "Maximum", "1.5"};
  EXPECT_TRUE(PrintMemo(printer, PrintKind::Summary, {"STWALL2D", "", nullptr}, lines));
  ASSERT_EQ(printer.jobs.size(), 1u);
  const PrintJob& job = printer.jobs[0];
  // 195 characters across 6150 pixels: 52 pixels high, lines 62 apart.
  EXPECT_TRUE(job.turned);
  EXPECT_EQ(job.fontPixelHeight, 52);
  // 52 pixels at 600 dpi is 6.24 points, reported as 6.
  EXPECT_EQ(job.fontPoints, 6);
  // On the turned page lines are 62 apart. The heading sits at 62 to 124 and the memo starts at 5
  // * 62 = 310. The page number takes the last line, 5038 to 5100, and the rule sits three lines
  // up at 4914. Widths run to the turned page width of 6600.
  const std::vector<PrintPage> expected = {{{
      {K::CenteredText, 450, 62, 6600, 124, "STWALL2D Results Summary"},
      {K::Text, 450, 310, 0, 0, lines[0]},
      {K::Text, 450, 372, 0, 0, "1.5"},
      {K::Rule, 450, 4914, 6600, 4930, ""},
      {K::CenteredText, 450, 5038, 6600, 5100, "Page: 1"},
  }}};
  EXPECT_EQ(job.pages, expected);
}

// Only Summary and Help add words; the data-file path and the topic title never enter the heading.
TEST(PrintHeading, PerPrinter) {
  const PrintTexts t{"STLEVEE2D", "x.dat", "T"};
  EXPECT_EQ(PrintHeading(PrintKind::DataFile, t), "STLEVEE2D");
  EXPECT_EQ(PrintHeading(PrintKind::Summary, t), "STLEVEE2D Results Summary");
  EXPECT_EQ(PrintHeading(PrintKind::Help, t), "STLEVEE2D Documentation");
}

// The print window.

using testing::NoRunner;

class PrintWindow : public ::testing::Test {
 protected:
  testing::FakeDialogs dialogs;
  NoRunner runner;
  FakePrinter printer = testing::CancellingPrinter();
  Environment env{PathStyle::Windows(), dialogs, runner, printer};
  TPrintWindow window{kit::Program("gstwall2d"), env};
  // The process id keeps runs of the suite in separate processes from sharing one file.
  const std::string path = ::testing::TempDir() + "korvel_printwin_" + std::to_string(::getpid()) + ".dat";

  void SetUp() override {
    // The file has a CRLF ending, an LF ending, a 300-character line and a last line with no LF,
    // to exercise line splitting and the cut at 255 characters.
    std::ofstream(path, std::ios::binary) << "Wall job\r\nEcho . . .  t\n" << std::string(300, 'z')
                                          << "\nlast line without LF";
  }
  void TearDown() override { std::remove(path.c_str()); }
};

TEST_F(PrintWindow, Design) {
  EXPECT_EQ(window.caption(), "Print Data File");
  EXPECT_EQ(window.PrintButton.caption(), "Print");
  EXPECT_EQ(window.PrintCancelButton.caption(), "Cancel");
  for (auto* b : {&window.PrintButton, &window.PrintCancelButton}) {
    EXPECT_EQ(b->width(), 60);
    EXPECT_EQ(b->height(), 25);
  }
  EXPECT_EQ(window.PrintMemo.fontName(), "Courier New");
  EXPECT_TRUE(window.PrintMemo.readOnly());
  EXPECT_FALSE(window.showing());
}

TEST_F(PrintWindow, LoadsTheDataFileLinesOf255Characters) {
  ASSERT_TRUE(window.Load(path));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(window.showing());
  // The CR of the first line is dropped, and the 300-character line is cut to 255.
  EXPECT_EQ(window.PrintMemo.lines(), (Lines{"Wall job", "Echo . . .  t", std::string(255, 'z')}));
  EXPECT_EQ(window.PrintMemo.width(), 580);
  EXPECT_EQ(window.PrintMemo.height(), 380);
  EXPECT_EQ(window.width(), 588);
  EXPECT_EQ(window.height(), 450);
  EXPECT_EQ(window.PrintMemo.fontSize(), 8);
  EXPECT_FALSE(window.PrintMemo.scrollBar());
  EXPECT_TRUE(window.PrintMemo.readOnly());
}

TEST_F(PrintWindow, UnreadableFileIsReported) {
  const std::string missing = path + ".gone";
  EXPECT_FALSE(window.Load(missing));
  // Load returns false after reporting the failure once, and the window stays hidden.
  EXPECT_EQ(dialogs.take(),
            Lines{"Error: Unable to open " + missing + " and so can't print it. Please save file first."});
  EXPECT_FALSE(window.showing());
}

TEST_F(PrintWindow, PrintClosesTheWindowOnlyWhenPrinted) {
  window.Load(path);
  window.PrintButton.fireClick();  // dialog cancelled
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(window.showing());

  printer.metrics = k600;
  window.PrintButton.fireClick();
  ASSERT_EQ(printer.jobs.size(), 1u);
  // A data file prints as the DataFile kind: the job title is the engine name alone, and the
  // footer names the loaded path.
  EXPECT_EQ(printer.jobs[0].title, "STWALL2D");
  const auto& ops = printer.jobs[0].pages.at(0).ops;
  EXPECT_EQ(ops.at(ops.size() - 3).text, "STWALL2D Data File: " + path);
  // Op 0 is the heading, so the file's first line is op 1.
  EXPECT_EQ(ops.at(1).text, "Wall job");
  EXPECT_FALSE(window.showing());
}

TEST_F(PrintWindow, CancelCloses) {
  window.Load(path);
  window.PrintCancelButton.fireClick();
  EXPECT_FALSE(window.showing());
  EXPECT_TRUE(printer.jobs.empty());
}

}  // namespace
}  // namespace korvel
