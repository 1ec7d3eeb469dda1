// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/helpwin.h"
#include "kit/registry.h"
#include "support/fake_dialogs.h"
#include "support/fakes.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Builds a POSIX path style whose settings file and prefix both appear in the missing-file message
// below; the example help root in that message is the prefix followed by "/share/korvel/help".
PathStyle PosixStyle() {
  PathStyle s;
  s.kind = PathStyle::Kind::Posix;
  s.settingsFile = "/home/ann/.config/korvel.inf";
  s.prefix = "/opt/korvel";
  return s;
}

// Each row gives the line count and longest line of a topic and the geometry expected for it. The
// rows agree with a memo width of 7.2 per character and a height of 15 plus 14.85 per line, both
// truncated, with the height capped at 400. Example: 25 lines give 15 + 371.25 = 386, and 26 lines
// give 401. The window is 8 wider and 72 taller than the memo, and the buttons sit 5 below it. OK
// is placed at half the window width plus 20, and Print at half minus 80.
TEST(HelpGeometry, SizedToTheText) {
  struct Row {
    int lines, longest;
    HelpGeometry g;  // memo w, h, scroll bar, window w, h, Print left, OK left, button top
  };
  // A topic with no text still gets the 15-pixel base height. With a window only 8 wide, Print's
  // left edge is negative (4 - 80 = -76).
  const Row rows[] = {
      {20, 60, {432, 312, false, 440, 384, 140, 240, 317}},
      {0, 0, {0, 15, false, 8, 87, -76, 24, 20}},
      {25, 10, {72, 386, false, 80, 458, -40, 60, 391}},
      {26, 10, {92, 400, true, 100, 472, -30, 70, 405}},  // 401 high: scrolls, 20 wider
      {500, 511, {3699, 400, true, 3707, 472, 1773, 1873, 405}},
  };
  // The trace names the row, because every row calls the same function.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.lines) + " lines of " + std::to_string(r.longest));
    EXPECT_EQ(HelpWindowGeometry(r.lines, r.longest), r.g);
  }
}

// Each call joins the root, a per-program folder and the file name, using the style's separator.
// The folder is stwall2d for gstwall2d, stlevee2d for gstlevee2d and stseep3d for gstseep3d.
// gstbank uses no folder in either style.
TEST(HelpPaths, PerProgramAndStyle) {
  EXPECT_EQ(HelpFilePath(PathStyle::Windows(), kit::Program("gstwall2d"), "c:\\F77\\lib\\help", "HelpDoc.txt"),
            "c:\\F77\\lib\\help\\stwall2d\\HelpDoc.txt");
  EXPECT_EQ(HelpFilePath(PathStyle::Windows(), kit::Program("gstlevee2d"), "d:\\h", "HelpDebug.txt"),
            "d:\\h\\stlevee2d\\HelpDebug.txt");
  EXPECT_EQ(HelpFilePath(PathStyle::Windows(), kit::Program("gstbank"), "C:\\stbank\\help", "HelpDoc.txt"),
            "C:\\stbank\\help\\HelpDoc.txt");
  EXPECT_EQ(HelpFilePath(PosixStyle(), kit::Program("gstseep3d"), "/opt/korvel/share/korvel/help", "HelpAbout.txt"),
            "/opt/korvel/share/korvel/help/stseep3d/HelpAbout.txt");
  EXPECT_EQ(HelpFilePath(PosixStyle(), kit::Program("gstbank"), "/h", "HelpAbout.txt"), "/h/HelpAbout.txt");
}

// The Windows message points to a fixed c:\windows\inf settings file and a drive-letter example
// root. The POSIX message takes both from the style.
TEST(HelpPaths, MissingFileMessage) {
  EXPECT_EQ(HelpNotFoundMessage(PathStyle::Windows(), "HelpDoc.txt"),
            "Help file HelpDoc.txt not found. Sorry, no help on this issue. Check that the c:\\windows\\inf\\korvel.inf "
            "file points to the root location of the help files (eg d:\\F77\\lib\\help).");
  EXPECT_EQ(HelpNotFoundMessage(PosixStyle(), "HelpDoc.txt"),
            "Help file HelpDoc.txt not found. Sorry, no help on this issue. Check that the "
            "/home/ann/.config/korvel.inf file points to the root location of the help files (eg "
            "/opt/korvel/share/korvel/help).");
}

using testing::FakePrinter;

using testing::NoRunner;

// Members are initialised in declaration order, so the environment, title and help root all exist
// before the window is built from them. Tests later change helpTitle and reset helpDir after
// construction, and the window sees those changes.
class HelpWindow : public ::testing::Test {
 protected:
  // The process id in the folder name keeps concurrent test processes from sharing a help root.
  const fs::path root = fs::path(::testing::TempDir()) / ("korvel_help_" + std::to_string(::getpid()));
  testing::FakeDialogs dialogs;
  NoRunner runner;
  FakePrinter printer = testing::CancellingPrinter();
  Environment env{PosixStyle(), dialogs, runner, printer};
  const char* helpTitle = "Echo Input Data Flag";
  std::optional<std::string> helpDir = root.string();
  THelpWindow window{kit::Program("gstwall2d"), env, helpTitle, helpDir};

  // Only the gstwall2d topic folder is created before each test. TearDown removes the whole tree,
  // including the files written at the root.
  void SetUp() override { fs::create_directories(root / "stwall2d"); }
  void TearDown() override { fs::remove_all(root); }

  // Binary mode writes "\r\n" exactly as given, so the test exercises the window's handling of CR
  // LF.
  void WriteHelp(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
};

TEST_F(HelpWindow, Design) {
  EXPECT_EQ(window.color(), 0xFFFF00u);
  EXPECT_EQ(window.HelpMemo.color(), 0xFFFF00u);
  EXPECT_TRUE(window.HelpMemo.readOnly());
  EXPECT_EQ(window.HelpPrintButton.caption(), "Print");
  EXPECT_EQ(window.HelpOKButton.caption(), "OK");
  EXPECT_TRUE(window.HelpOKButton.isDefault());
  EXPECT_FALSE(window.HelpPrintButton.isDefault());
  // The window is built hidden; only OpenHelpTopic shows it.
  EXPECT_FALSE(window.showing());
}

TEST_F(HelpWindow, ShowsTheTopicSizedToItsText) {
  // The text mixes a CR LF break, a bare LF break and an empty line, to check that the CR does not
  // remain in the first memo line.
  WriteHelp(root / "stwall2d" / "HelpEchoData.txt", "Echo line 1\r\nsecond\n\nlast line without LF");
  window.OpenHelpTopic("HelpEchoData.txt");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(window.showing());
  EXPECT_EQ(window.caption(), "Help: Echo Input Data Flag");
  EXPECT_EQ(window.HelpMemo.lines(), (Lines{"Echo line 1", "second", ""}));
  EXPECT_EQ(window.HelpMemo.fontName(), "Courier New");
  EXPECT_EQ(window.HelpMemo.fontSize(), 9);
  // 3 lines, the longest 11 characters: 59 high, 79 wide.
  EXPECT_EQ(window.HelpMemo.width(), 79);
  EXPECT_EQ(window.HelpMemo.height(), 59);
  EXPECT_FALSE(window.HelpMemo.scrollBar());
  EXPECT_EQ(window.width(), 87);
  EXPECT_EQ(window.height(), 131);
  EXPECT_EQ(window.HelpPrintButton.left(), 43 - 80);
  EXPECT_EQ(window.HelpOKButton.left(), 43 + 20);
  EXPECT_EQ(window.HelpOKButton.top(), 64);
  EXPECT_EQ(window.HelpOKButton.width(), 60);
  EXPECT_EQ(window.HelpOKButton.height(), 25);

  window.HelpOKButton.fireClick();
  EXPECT_FALSE(window.showing());
}

// The second topic is opened while the first is shown. Its 30 lines would be 15 + 445.5 = 460
// high, so the memo is capped at 400 and gains the scroll bar. The 40 characters give a width of
// 288, plus 20 for the bar.
TEST_F(HelpWindow, AnotherTopicReplacesTextAndSize) {
  WriteHelp(root / "stwall2d" / "HelpDebug.txt", "short\n");
  std::string lots;
  for (int i = 0; i < 30; ++i) lots += std::string(40, 'd') + "\n";
  WriteHelp(root / "stwall2d" / "HelpDoc.txt", lots);
  window.OpenHelpTopic("HelpDebug.txt");
  helpTitle = "STWALL2D Description";
  window.OpenHelpTopic("HelpDoc.txt");
  EXPECT_TRUE(window.showing());
  EXPECT_EQ(window.caption(), "Help: STWALL2D Description");
  EXPECT_EQ(window.HelpMemo.lines().size(), 30u);
  EXPECT_TRUE(window.HelpMemo.scrollBar());
  EXPECT_EQ(window.HelpMemo.height(), 400);
  EXPECT_EQ(window.HelpMemo.width(), 288 + 20);
}

// A missing topic hides a window that is already open. Exactly one error dialog follows, worded by
// HelpNotFoundMessage.
TEST_F(HelpWindow, MissingFileClosesTheWindowAndSaysSo) {
  WriteHelp(root / "stwall2d" / "HelpDebug.txt", "short\n");
  window.OpenHelpTopic("HelpDebug.txt");
  ASSERT_TRUE(window.showing());
  window.OpenHelpTopic("HelpVerbose.txt");
  EXPECT_FALSE(window.showing());
  EXPECT_EQ(dialogs.take(), Lines{"Error: " + HelpNotFoundMessage(env.style, "HelpVerbose.txt")});
}

// With no help root at all, the window reports a missing file even though the topic exists on
// disk.
TEST_F(HelpWindow, UnsetHelpRootIsAMissingFile) {
  WriteHelp(root / "stwall2d" / "HelpDebug.txt", "short\n");
  helpDir.reset();
  window.OpenHelpTopic("HelpDebug.txt");
  EXPECT_FALSE(window.showing());
  EXPECT_EQ(dialogs.take(), Lines{"Error: " + HelpNotFoundMessage(env.style, "HelpDebug.txt")});
}

// An empty topic name resolves to the program's folder, which is not a readable file, so one error
// is shown.
TEST_F(HelpWindow, FolderIsNoHelpFile) {
  window.OpenHelpTopic("");
  EXPECT_FALSE(window.showing());
  EXPECT_EQ(dialogs.take().size(), 1u);
}

// For gstbank the topic is read straight from the root, matching the paths in HelpPaths.
TEST_F(HelpWindow, BankReadsTheHelpRootItself) {
  const char* title = "About STBANK2D";
  THelpWindow bank{kit::Program("gstbank"), env, title, helpDir};
  WriteHelp(root / "HelpAbout.txt", "about\n");
  bank.OpenHelpTopic("HelpAbout.txt");
  EXPECT_TRUE(bank.showing());
  EXPECT_EQ(bank.HelpMemo.lines(), Lines{"about"});
}

// The printer is given page metrics before the click. The job title comes from the program, and
// the page's second operation is the topic title. Printing leaves the window open.
TEST_F(HelpWindow, PrintsWithTheDocumentationHeadingAndTopicTitle) {
  WriteHelp(root / "stwall2d" / "HelpEchoData.txt", "one\ntwo\n");
  window.OpenHelpTopic("HelpEchoData.txt");
  printer.metrics = PrinterMetrics{600, 600, 5100, 6600};
  window.HelpPrintButton.fireClick();
  ASSERT_EQ(printer.jobs.size(), 1u);
  const PrintJob& job = printer.jobs[0];
  EXPECT_EQ(job.title, "STWALL2D Documentation");
  const auto& ops = job.pages.at(0).ops;
  ASSERT_EQ(ops.size(), 6u);  // two headings, two lines, rule, page number
  EXPECT_EQ(ops[1].text, "Echo Input Data Flag");
  EXPECT_EQ(ops[2].text, "one");
  EXPECT_TRUE(window.showing());
}

}  // namespace
}  // namespace korvel
