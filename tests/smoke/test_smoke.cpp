// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The smoke table, without a window: for every registered front-end, its
// hand-written default data file tests/golden/<id>.dat is what
// `korvel defaults` writes, and every Help button (of the main window and
// of the histogram window) and every topic of the Help menu opens a
// non-empty help file of the help tree the build installs. A new front-end
// gets these rows by registering; it brings its golden file. The window's
// part of the table is tests/smoke/gui/test_smoke_window.cpp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/helpwin.h"
#include "core/histwin.h"
#include "kit/registry.h"
#include "support/formdriver.h"
#include "support/paths.h"
#include "support/text.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::FormDriver;
using testing::Golden;
using testing::GoldenPath;
using testing::Shown;
using testing::Workspace;

// The front-end in a folder whose settings name the build's help tree, with
// its engine in the tools folder (some programs say at start-up when it is
// missing).
class Smoke : public ::testing::TestWithParam<const kit::FrontEnd*>, public FormDriver<> {
 public:
  Smoke()
      : FormDriver<>(GetParam()->make, [](Workspace& ws) {
          fs::create_directories(ws.dir / "bin");
          Workspace::write(ws.dir / "bin" / GetParam()->info.engine, "");
          ws.writeSettings("BINDIR " + (ws.dir / "bin").string() + "\nHELPDIR " + KorvelBinaryDir() +
                           "/help\nGHOSTVIEW /usr/bin/gv\n");
          if (!GetParam()->info.readsSettings)
            ws.fixedLocationsPrefix(KorvelBinaryDir() + "/help", GetParam()->info.engine);
        }) {}

  std::string id() const { return GetParam()->info.id; }
};

std::string ProgramName(const ::testing::TestParamInfo<const kit::FrontEnd*>& info) { return info.param->info.id; }

INSTANTIATE_TEST_SUITE_P(FrontEnds, Smoke, ::testing::ValuesIn(kit::FrontEnds()), ProgramName);

TEST_P(Smoke, KorvelDefaultsWritesTheGoldenFile) {
  const std::string golden = Golden(id());
  ASSERT_FALSE(golden.empty()) << "no golden default file: write " << GoldenPath(id()) << " by hand";
  const fs::path out = ws.dir / "defaults.dat", log = ws.dir / "korvel.log";
  const std::string command =
      std::string(KORVEL_EXE) + " defaults " + id() + " '" + out.string() + "' >'" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Workspace::read(log);
  EXPECT_EQ(Workspace::read(log), "");
  EXPECT_EQ(Workspace::read(out), golden);
}

// A topic opened without a message, showing some text.
void ExpectTopicShown(FormDriver<>& d, const std::string& what) {
  SCOPED_TRACE(what);
  d.Expect({});
  THelpWindow& help = d.form->helpWindow();
  ASSERT_TRUE(help.showing());
  bool text = false;
  for (const std::string& line : help.HelpMemo.lines()) text = text || line.find_first_not_of(" \t\r") != std::string::npos;
  EXPECT_TRUE(text) << "the help file is empty";
  help.close();
}

TEST_P(Smoke, EveryHelpButtonOpensAnInstalledHelpFile) {
  std::vector<forms::Form*> windows = {form.get()};
  if (THistWindow* hist = form->histWindow()) windows.push_back(hist);
  int buttons = 0;
  for (forms::Form* window : windows)
    for (const auto& control : window->controls()) {
      const std::string& name = control->name();
      const std::string suffix = "HelpButton";
      if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      ++buttons;
      control->fireClick();
      ExpectTopicShown(*this, window->name() + "." + name);
    }
  EXPECT_GT(buttons, 0);
  for (const char* topic : {"HelpGenDoc", "HelpAbout"})
    if (forms::Action* a = form->findAction(topic)) {
      a->execute();
      ExpectTopicShown(*this, topic);
    }
}

// An empty realisations box reads as 0; neither 0 nor a negative count is
// written without the question.
TEST_P(Smoke, NoRealisationsOrANegativeNumberIsQuestionedBeforeASave) {
  if (!form->find("NsimBox")) GTEST_SKIP() << "the number of realisations is fixed";
  const struct {
    const char* text;
    const char* question;
  } cases[] = {
      {"", "Revise(Error): You have specified zero realizations. Do you wish to revise this?"},
      {"-3", "Revise(Error): You have specified a negative number of realizations. Do you wish to revise this?"},
  };
  for (const auto& c : cases) {
    Type("NsimBox", c.text);
    ws.dialogs.reviseAnswers = {true};
    Execute("FileSave");
    EXPECT_EQ(Take(), Shown{c.question}) << "Nsim \"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace korvel
