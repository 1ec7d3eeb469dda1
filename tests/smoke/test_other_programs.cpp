// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Every registered front-end against every other one's default data file
// (tests/golden/<id>.dat): a file of a program with another engine opens
// with one message naming that program, a program's own file with none.
// And the desktop entries: a front-end that reads data files is started on
// the file it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/headless.h"
#include "core/mainform.h"
#include "kit/registry.h"
#include "support/fakes.h"
#include "support/paths.h"
#include "support/text.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::Golden;
using testing::Workspace;

TEST(OtherPrograms, AFileOfAnotherEnginesProgramOpensWithOneMessageNamingIt) {
  Workspace ws;
  int pairs = 0;
  for (const kit::FrontEnd* reader : kit::FrontEnds()) {
    if (reader->info.minimalFrame) continue;  // gstbank reads no data file
    for (const kit::FrontEnd* writer : kit::FrontEnds()) {
      const std::string id = writer->info.id;
      SCOPED_TRACE(std::string(reader->info.id) + " opening " + id + ".dat");
      const fs::path file = ws.dir / (id + ".dat");
      Workspace::write(file, Golden(id));
      Headless h(reader->make, false);
      h.env.otherWriter = kit::OtherWriter;
      h.Load(file.string());
      if (writer == reader) {
        EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});
        EXPECT_EQ(h.form->OtherProgramsFile, nullptr);
      } else if (std::string(writer->info.engine) != reader->info.engine) {
        EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{file.string() + " is a data file of " + id +
                                                              ", not of " + reader->info.id +
                                                              ". Please open it with " + id + "."});
        EXPECT_EQ(h.form->OtherProgramsFile, &writer->info);
        ++pairs;
      }
    }
  }
  // Ten readers: nine against the ten other files, gstbank2d against the
  // nine of other engines.
  EXPECT_EQ(pairs, 9 * 10 + 9);
}

// gstbank2d reads gstbank's file (one engine, one line layout) as its own.
TEST(OtherPrograms, TheSlopeFrontEndReadsTheMinimalOnesFileAsItsOwn) {
  Workspace ws;
  Workspace::write(ws.dir / "bank.dat", Golden("gstbank"));
  Headless h(kit::FindFrontEnd("gstbank2d")->make, false);
  h.env.otherWriter = kit::OtherWriter;
  h.Load((ws.dir / "bank.dat").string());
  EXPECT_EQ(h.form->OtherProgramsFile, nullptr);
  EXPECT_EQ(h.form->JobTitle, "Stability of a 2:1 clay slope");
}

TEST(DesktopEntries, PassTheChosenFileToTheFrontEndsThatReadDataFiles) {
  for (const kit::FrontEnd* fe : kit::FrontEnds()) {
    const std::string id = fe->info.id;
    SCOPED_TRACE(id);
    const fs::path entry = fs::path(KorvelBinaryDir()) / "desktop" / (id + ".desktop");
    if (!fs::exists(entry)) GTEST_SKIP() << "built without the windows";
    std::string exec;
    for (const std::string& line : testing::Lines(Workspace::read(entry)))
      if (line.rfind("Exec=", 0) == 0) exec = line;
    EXPECT_EQ(exec, "Exec=" + id + (id == "gstbank" ? "" : " %f"));
  }
}

}  // namespace
}  // namespace korvel
