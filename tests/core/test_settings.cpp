// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/programs.h"
#include "core/settings.h"
#include "kit/registry.h"
#include "support/fake_dialogs.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// The expected messages name the Windows settings path. Quoting swaps in the test's own file.
const char* kNoHelp =
    "KORVEL help root directory not found in korvel.inf file. Please edit c:\\windows\\inf\\korvel.inf to provide "
    "this location. Using default in paths";
const char* kNoGhost =
    "Path name of ghostview not found in korvel.inf file. Ensure that ghostview is installed, and provide the full "
    "path name in c:\\windows\\inf\\korvel.inf. Without it, the Postscript output files cannot be viewed under the "
    "Results menu. Trying default location in paths";
const char* kNoBin =
    "KORVEL executables directory not found in korvel.inf file. Please edit c:\\windows\\inf\\korvel.inf to provide "
    "this location. Using default in paths";

// Each test gets a pid-named scratch folder, created in SetUp and removed in TearDown.
class Settings : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("korvel-settings-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The Windows style with its settings file moved into the test folder,
  // so the messages still read exactly as on Windows except for the path.
  PathStyle Windows(const std::string& content) {
    // Everything but settingsFile keeps the Windows defaults, so engine, help and viewer paths
    // still use backslashes and drive letters.
    PathStyle s = PathStyle::Windows();
    s.settingsFile = (dir / "korvel.inf").string();
    std::ofstream(s.settingsFile) << content;
    return s;
  }
  // Replaces each occurrence of the default Windows settings path with s.settingsFile, so the
  // expected messages match what ReadSettings reports.
  static std::string Quoting(std::string text, const PathStyle& s) {
    const std::string from = "c:\\windows\\inf\\korvel.inf";
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from))
      text.replace(at, from.size(), s.settingsFile);
    return text;
  }
  // take hands back the messages gathered since the last take, so each test can check them step by
  // step.
  testing::FakeDialogs dialogs;
};

// Missing keys each give their own message, in the order help then viewer, and fall back to the
// style's default path.
TEST_F(Settings, OnlyBinDirGivesTwoMessagesAndTheDefaults) {
  PathStyle s = Windows("BINDIR " + dir.string() + "\n");
  Locations loc = ReadSettings(s, kit::Program("gstwall2d"), dialogs);
  EXPECT_EQ(dialogs.take(), (std::vector<std::string>{"Error: " + Quoting(kNoHelp, s), "Error: " + Quoting(kNoGhost, s)}));
  EXPECT_EQ(loc.BinDir, dir.string());
  EXPECT_EQ(loc.HelpDir, "c:\\F77\\lib\\help");
  EXPECT_EQ(loc.GhostViewPath, "c:\\ghostscript\\gsview\\gsview32.exe");
  // No stwall2d.exe in that folder: it is still the engine looked for
  // (Run says it is missing), not the installed one.
  EXPECT_EQ(loc.EnginePath, dir.string() + "\\stwall2d.exe");
}

// Tokens are read in key/value pairs. "BINDIRX one" counts as BINDIR, because the key only has to
// begin with the name. The pair "GHOSTVIEW g" is read from the middle of a line. "bindir lower" is
// ignored, HELPDIR h2 overrides h1, and "OTHER x BINDIR two" sets BinDir last.
TEST_F(Settings, KeysArePrefixMatchedCaseSensitiveAndTheLastValueWins) {
  PathStyle s = Windows("BINDIRX one\nHELPDIR h1 GHOSTVIEW g\nbindir lower\nHELPDIR h2\nOTHER x BINDIR two\n");
  Locations loc = ReadSettings(s, kit::Program("gstwall2d"), dialogs);
  EXPECT_TRUE(dialogs.take().empty());
  EXPECT_EQ(loc.BinDir, "two");
  EXPECT_EQ(loc.HelpDir, "h2");
  EXPECT_EQ(loc.GhostViewPath, "g");
}

// The blank inside "Program Files" splits the value, leaving "c:\Program".
TEST_F(Settings, ValueWithABlankIsCutAndTheRestIsTheNextKey) {
  PathStyle s = Windows("GHOSTVIEW c:\\Program Files\\gs\nHELPDIR h\nBINDIR b\n");
  Locations loc = ReadSettings(s, kit::Program("gstwall2d"), dialogs);
  EXPECT_EQ(loc.GhostViewPath, "c:\\Program");
  // The pairs shift: ("Files\gs", "HELPDIR"), ("h", "BINDIR"), then "b"
  // alone ends the reading, so both keys are lost.
  EXPECT_EQ(dialogs.take(),
            (std::vector<std::string>{"Error: " + Quoting(kNoBin, s), "Error: " + Quoting(kNoHelp, s)}));
  // BINDIR was lost to the shifted pairs, so the Windows default bin folder is used.
  EXPECT_EQ(loc.BinDir, "c:\\F77\\bin");
}

// "bindir x" is skipped, HELPDIR h is read, and a trailing GHOSTVIEW with no value adds nothing.
// So the bin and viewer messages appear, and the engine path is built from the default bin folder.
TEST_F(Settings, LowerCaseKeyIsNotRecognisedAndAKeyWithoutValueEndsTheReading) {
  PathStyle s = Windows("bindir x\nHELPDIR h\nGHOSTVIEW");
  Locations loc = ReadSettings(s, kit::Program("gstwall2d"), dialogs);
  EXPECT_EQ(dialogs.take(), (std::vector<std::string>{"Error: " + Quoting(kNoBin, s), "Error: " + Quoting(kNoGhost, s)}));
  EXPECT_EQ(loc.EnginePath, "c:\\F77\\bin\\stwall2d.exe");
}

// On the Posix style the engine name has no ".exe". Because that file exists in BINDIR, it becomes
// the engine path with no message.
TEST_F(Settings, EngineFoundInBinDirIsUsed) {
  std::ofstream(dir / "stwall2d") << "#!/bin/sh\n";
  PathStyle s = PathStyle::Posix("/opt/k");
  s.settingsFile = (dir / "korvel.inf").string();
  std::ofstream(s.settingsFile) << "BINDIR " << dir.string() << "\nHELPDIR /h\nGHOSTVIEW /usr/bin/gv\n";
  Locations loc = ReadSettings(s, kit::Program("gstwall2d"), dialogs);
  EXPECT_TRUE(dialogs.take().empty());
  EXPECT_EQ(loc.EnginePath, (dir / "stwall2d").string());
}

// Unlike gstwall2d in the first test, these programs report a missing engine. The Windows message
// names the ".exe" file, and the Posix one names it without an extension.
TEST_F(Settings, SeepageProgramsReportAMissingDefaultEngine) {
  PathStyle s = Windows("BINDIR " + dir.string() + "\nHELPDIR h\nGHOSTVIEW g\n");
  ReadSettings(s, kit::Program("gstseep2d"), dialogs);
  EXPECT_EQ(dialogs.take(), (std::vector<std::string>{"Error: Cannot find stseep2d.exe. You will not be able to run it."}));
  PathStyle p = PathStyle::Posix("/nonexistent-prefix");
  p.settingsFile = s.settingsFile;
  ReadSettings(p, kit::Program("gstlevee2d"), dialogs);
  EXPECT_EQ(dialogs.take(), (std::vector<std::string>{"Error: Cannot find stlevee2d. You will not be able to run it."}));
}

// An unreadable settings file leaves all four locations empty and gives one message naming the
// file looked for, on both styles.
TEST_F(Settings, MissingFileLeavesEverythingUnset) {
  for (PathStyle s : {PathStyle::Windows(), PathStyle::Posix("/p")}) {
    s.settingsFile = (dir / "absent.inf").string();
    Locations loc = ReadSettings(s, kit::Program("gstwall2d"), dialogs);
    EXPECT_FALSE(loc.BinDir || loc.HelpDir || loc.GhostViewPath || loc.EnginePath);
    EXPECT_EQ(dialogs.take(),
              (std::vector<std::string>{
                  "Error: korvel.inf file not found, or couldn't be opened to read. Check that " + s.settingsFile +
                  " exists and contains directories of KORVEL executables, help files and GhostView. Without it, "
                  "help files, ghostview, fieldview, drawfig, etc., routines cannot be found."}));
  }
}

// gstsink3d's Windows engine and viewer defaults are on drive d:, while gstfoot2d's help default
// is on c:. Posix engine and help paths hang off the prefix, but the viewer default ignores it.
TEST(PathStyles, DefaultsPerStyleAndProgram) {
  PathStyle w = PathStyle::Windows();
  EXPECT_EQ(w.settingsFile, "c:\\windows\\inf\\korvel.inf");
  EXPECT_EQ(w.defaultEnginePath(kit::Program("gstsink3d")), "d:\\F77\\bin\\stsink3d.exe");
  EXPECT_EQ(w.defaultGhostView(kit::Program("gstsink3d")), "d:\\ghostscript\\gsview\\gsview32.exe");
  EXPECT_EQ(w.defaultHelpDir(kit::Program("gstfoot2d")), "c:\\F77\\lib\\help");
  PathStyle p = PathStyle::Posix("/opt/korvel");
  EXPECT_EQ(p.defaultEnginePath(kit::Program("gstwall2d")), "/opt/korvel/libexec/korvel/stwall2d");
  EXPECT_EQ(p.defaultHelpDir(kit::Program("gstwall2d")), "/opt/korvel/share/korvel/help");
  EXPECT_EQ(p.defaultGhostView(kit::Program("gstwall2d")), "/usr/bin/gv");
}

// The variable is read when the Posix style is built, so it is set first. Its earlier value, or
// its absence, is put back at the end.
TEST(PathStyles, PosixSettingsFileFollowsXdgConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  // The user's file is taken when it exists, whatever shared file is
  // installed beside it.
  const std::string config =
      (std::filesystem::temp_directory_path() / ("korvel-xdg-test-" + std::to_string(std::rand()))).string();
  std::filesystem::create_directories(config);
  std::ofstream(config + "/korvel.inf") << "BINDIR /b\n";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  EXPECT_EQ(PathStyle::Posix("/p").settingsFile, config + "/korvel.inf");
  std::filesystem::remove_all(config);
  if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace korvel
