// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The registry: each program's id, engine, title and histogram program come
// from its korvel_frontend call and reach its constants unchanged; an entry
// cannot write them a second time.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "kit/registry.h"

namespace korvel::kit {
namespace {

// Maps a null C string to "(none)", so members that may be null, such as histProgram, compare and
// print as text; building a std::string from a null pointer is undefined behaviour.
auto Str = [](const char* s) { return std::string(s ? s : "(none)"); };

// Each row holds one program's expected names. gstbank and gstbank2d share the stbank2d engine,
// and neither has a histogram program.
TEST(Registry, TheCMakeCallsNamesReachEachProgramsConstants) {
  const struct {
    const char* id;
    const char* engine;
    const char* engineCaps;
    const char* appTitle;
    const char* histProgram;
    const char* caption;
  } cases[] = {
      {"gstwall2d", "stwall2d", "STWALL2D", "GStwall2D", "barwall2d", "Stwall2D"},
      {"gstcol3d", "stcol3d", "STCOL3D", "GStcol3d", "barcol3d", "Stcol3D"},
      {"gstlevee2d", "stlevee2d", "STLEVEE2D", "GStlevee2d", "barlevee2d", "Stlevee2d"},
      {"gstbank2d", "stbank2d", "STBANK2D", "GStbank2D", nullptr, "Stbank2D"},
      {"gstbank", "stbank2d", "STBANK2D", "Stbank", nullptr, "StBank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const ProgramInfo& p = Program(c.id);
    EXPECT_EQ(Str(p.id), c.id);
    EXPECT_EQ(Str(p.engine), c.engine);
    EXPECT_EQ(Str(p.engineCaps), c.engineCaps);
    EXPECT_EQ(Str(p.appTitle), c.appTitle);
    // Both sides go through Str because the row's histProgram may be null, so a null expectation
    // matches only a null member.
    EXPECT_EQ(Str(p.histProgram), Str(c.histProgram));
    EXPECT_EQ(Str(p.caption), c.caption);
  }
}

// Ids are unique, and both lookups return the registry's own entry: the test compares addresses,
// not contents.
TEST(Registry, EveryProgramIsFoundByItsOwnIdOnce) {
  std::set<std::string> ids;
  for (const FrontEnd* fe : FrontEnds()) {
    SCOPED_TRACE(fe->info.id);
    EXPECT_TRUE(ids.insert(fe->info.id).second);
    EXPECT_EQ(FindFrontEnd(fe->info.id), fe);
    EXPECT_EQ(&Program(fe->info.id), &fe->info);
    // A histogram window only with a histogram program.
    EXPECT_EQ(fe->info.hist.group != nullptr, fe->info.histProgram != nullptr);
  }
  // An unknown id gives null from FindFrontEnd but an exception from Program.
  EXPECT_EQ(FindFrontEnd("gstnone"), nullptr);
  EXPECT_THROW(Program("gstnone"), std::invalid_argument);
}

// Identified merges the five identity names into the rest of a program's info, and it refuses an
// info that already sets any of them.
TEST(Registry, AnEntryWritesNoIdentityMemberAndNoWindowWithoutItsProgram) {
  const Identity identity{"gsttoy", "sttoy", "STTOY", "GStoy", "bartoy"};
  const ProgramInfo rest{.caption = "Sttoy", .defaultJobTitle = "Toy", .defaultBaseName = "toy"};
  ProgramInfo withWindow = rest;
  withWindow.hist.group = "ShowToyGroup";
  const ProgramInfo made = Identified(identity, withWindow);
  EXPECT_EQ(Str(made.id), "gsttoy");
  EXPECT_EQ(Str(made.engine), "sttoy");
  EXPECT_EQ(Str(made.engineCaps), "STTOY");
  EXPECT_EQ(Str(made.appTitle), "GStoy");
  EXPECT_EQ(Str(made.histProgram), "bartoy");
  EXPECT_EQ(Str(made.caption), "Sttoy");

  // Each identity member in turn is set in a copy of rest; setting any one of them, even alone, is
  // a logic error.
  for (const char* ProgramInfo::*member : {&ProgramInfo::id, &ProgramInfo::engine, &ProgramInfo::engineCaps,
                                           &ProgramInfo::appTitle, &ProgramInfo::histProgram}) {
    ProgramInfo writes = rest;
    writes.*member = "other";
    EXPECT_THROW(Identified(identity, writes), std::logic_error);
  }
  // A histogram window group without a histogram program is refused; without the group, a null
  // program passes through.
  const Identity noHistogram{"gsttoy", "sttoy", "STTOY", "GStoy", nullptr};
  EXPECT_THROW(Identified(noHistogram, withWindow), std::logic_error);
  EXPECT_EQ(Identified(noHistogram, rest).histProgram, nullptr);
}

}  // namespace
}  // namespace korvel::kit
