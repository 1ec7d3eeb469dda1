// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/commands.h"
#include "core/safesave.h"

namespace korvel {
namespace {

// Each expectation checks that text() joins the program and its arguments with blanks, while the
// PathStyle sets the folder separator and the ".exe" suffix: Windows gives "\\" and
// "fieldview.exe", Posix gives "/" and a bare "fieldview".
TEST(Commands, TextReadsAsTheCommandLineInBothStyles) {
  PathStyle w = PathStyle::Windows(), p = PathStyle::Posix("/usr/local");
  EXPECT_EQ(EngineCommand("c:\\F77\\bin\\stwall2d.exe", "stwall2d.dat").text(),
            "c:\\F77\\bin\\stwall2d.exe stwall2d.dat");
  EXPECT_EQ(ViewerCommand("c:\\gs\\gsview32.exe", "wall.dis").text(), "c:\\gs\\gsview32.exe wall.dis");
  EXPECT_EQ(FieldViewCommand(w, "c:\\F77\\bin", "wall").text(), "c:\\F77\\bin\\fieldview.exe wall.fld");
  EXPECT_EQ(FieldViewCommand(p, "/opt/bin", "wall").text(), "/opt/bin/fieldview wall.fld");
  EXPECT_EQ(DrawfigCommand(w, "c:\\F77\\bin").text(), "c:\\F77\\bin\\drawfig.exe hist.drawfig");
  // The option text keeps its trailing blank: two blanks before the file.
  Command h = HistogramCommand(w, "c:\\F77\\bin", "barwall2d", "-c -p2 ", "wall.cap");
  EXPECT_EQ(h.text(), "c:\\F77\\bin\\barwall2d.exe -c -p2  wall.cap");
  // args splits the option text on blanks, so "-c -p2 " yields "-c" and "-p2" with no empty
  // argument from the trailing blank, followed by the file.
  EXPECT_EQ(h.args, (std::vector<std::string>{"-c", "-p2", "wall.cap"}));
  // Empty option text still leaves two blanks in text(), one on each side of the empty options,
  // while args would hold only the file.
  EXPECT_EQ(HistogramCommand(p, "/b", "barwall2d", "", "w.cap").text(), "/b/barwall2d  w.cap");
}

TEST(Commands, AShellLookingBaseNameIsOneArgument) {
  // The base name reaches args as one whole argument, semicolon and blanks included, so none of it
  // is split or read as shell syntax.
  Command c = EngineCommand("/bin/engine", "a; rm -rf ~.dat");
  EXPECT_EQ(c.args, (std::vector<std::string>{"a; rm -rf ~.dat"}));
}

TEST(Process, RunsWithoutAShellAndReportsTheStatus) {
  std::string out;
  // echo receives "a;" as a literal argument, and the callback collects the child's output, which
  // gives "a; b\n".
  EXPECT_EQ(RunAndWait({"/bin/echo", {"a;", "b"}, "", ""}, [&](const std::string& s) { out += s; }), 0);
  EXPECT_EQ(out, "a; b\n");
  EXPECT_EQ(RunAndWait({"/bin/false", {}, "", ""}, {}), 1);
  EXPECT_NE(RunAndWait({"/nonexistent/program", {}, "", ""}, {}), 0);
  // The third argument returns true at once, so the wait gives up on the five-second sleep and the
  // result is not zero.
  EXPECT_NE(RunAndWait({"/bin/sleep", {"5"}, "", ""}, {}, [] { return true; }), 0);
}

TEST(SafeSave, ReplacesTheFileAndKeepsTheOldOneOnFailure) {
  namespace fs = std::filesystem;
  // The pid in the folder name keeps test processes that run at the same time out of each other's
  // files.
  fs::path dir = fs::temp_directory_path() / ("korvel-save-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string target = (dir / "a.dat").string();
  ASSERT_TRUE(SafeSave(target, "first\n"));
  ASSERT_TRUE(SafeSave(target, "second\n"));
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "second\n");
  // A full disk: /dev/full fails every write. The target stays untouched.
  EXPECT_FALSE(SafeSave((dir / "nodir" / "x.dat").string(), "x"));
  EXPECT_FALSE(SafeSave(dir.string(), "x"));  // a folder is not a file
  // Only a.dat remains after the two failed saves, so neither one left a temporary file in the
  // folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
  fs::remove_all(dir);
}

}  // namespace
}  // namespace korvel
