// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/programs.h"

#include <stdexcept>
#include <string>

namespace korvel {

namespace {
// Label formats for programs whose wording differs from the ProgramInfo defaults. Each ends in a
// newline and has printf conversions for the answer. kEchoStt is used only by gstcol3d, and it
// names the *.stt file where the default echo label names the stats file.
constexpr const char* kEchoStt = "Echo input data to *.stt file (t/f)? . . . . . .  %c\n";
// Used by gstseep2d and gstseep3d. It is the reverse swap: it names the stats file where the
// default debug label names *.stt.
constexpr const char* kDebugStats = "Dump debug data to stats file (t/f)? . . . . . .  %c\n";
// Used only by gstlevee2d, together with leveeDebugLine, so that its line carries two %d values,
// the debug code and a realization number, in place of a single t/f flag.
constexpr const char* kDebugLevee = "Debug code (0,1,2,or 3), [realization no.] . . .  %d %d\n";
}  // namespace

// Members left out take the defaults of ProgramInfo.
const ProgramInfo kPrograms[11] = {
    {.id = "gstwall2d", .engine = "stwall2d", .engineCaps = "STWALL2D", .appTitle = "GStwall2D",
     .caption = "Stwall2D", .defaultJobTitle = "Active Earth Pressure Analysis", .defaultBaseName = "stwall2d",
     .histProgram = "barwall2d", .hist = {.group = "ShowEarthGroup"}},
    {.id = "gstfoot2d", .engine = "stfoot2d", .engineCaps = "STFOOT2D", .appTitle = "GStfoot2D",
     .caption = "Stfoot2D", .defaultJobTitle = "Bearing capacity of a single rigid footing",
     .defaultBaseName = "foot2d", .histProgram = "barfoot2d", .hist = {.group = "ShowBearGroup"}},
    {.id = "gstcol3d", .engine = "stcol3d", .engineCaps = "STCOL3D", .appTitle = "GStcol3d", .caption = "Stcol3D",
     .defaultJobTitle = "3D Pillar capacity", .defaultBaseName = "col3d", .echoLabel = kEchoStt,
     .histProgram = "barcol3d", .hist = {.group = "ShowPillGroup", .groupShown = false}},
    {.id = "gstcol2d", .engine = "stcol2d", .engineCaps = "STCOL2D", .appTitle = "GStcol2D", .caption = "Stcol2D",
     .defaultJobTitle = "2D Pillar capacity", .defaultBaseName = "col2d", .histProgram = "barcol2d",
     .hist = {.group = "ShowPillGroup", .groupShown = false}},
    {.id = "gstbank2d", .engine = "stbank2d", .engineCaps = "STBANK2D", .appTitle = "GStbank2D",
     .caption = "Stbank2D", .defaultJobTitle = "Stability of a 2:1 slope", .defaultBaseName = "bank2d"},
    {.id = "gstsink2d", .engine = "stsink2d", .engineCaps = "STSINK2D", .appTitle = "GStsink2D",
     .caption = "Stsink2D", .defaultJobTitle = "Stochastic Settlement Under Two Rigid Footings",
     .defaultBaseName = "2rigid", .histProgram = "barsink2d", .hist = {.group = "ShowSetlGroup", .absValRow = true}},
    {.id = "gstsink3d", .engine = "stsink3d", .engineCaps = "STSINK3D", .appTitle = "GStsink3D",
     .caption = "Stsink3D", .defaultJobTitle = "Stochastic Settlement Under Two Rigid Footings",
     .defaultBaseName = "2rigid", .winBinDir = "d:\\F77\\bin", .winHelpDir = "d:\\F77\\lib\\help",
     .winGhostView = "d:\\ghostscript\\gsview\\gsview32.exe", .verboseDefault = false, .histProgram = "barsink3d",
     .hist = {.group = "ShowSetlGroup", .absValRow = true}},
    {.id = "gstlevee2d", .engine = "stlevee2d", .engineCaps = "STLEVEE2D", .appTitle = "GStlevee2d",
     .caption = "Stlevee2d", .defaultJobTitle = "Stochastic Flow Through a 2-D Earth Dam",
     .defaultBaseName = "stlevee2d", .reportsMissingEngine = true, .debugLabel = kDebugLevee,
     .leveeDebugLine = true, .plainFileDialogs = true, .histProgram = "barlevee2d",
     .hist = {.group = "ShowFlowGroup", .nodeList = true}, .chiRightAfterAD = true,
     .summary = SummaryVariant::Levee},
    {.id = "gstseep2d", .engine = "stseep2d", .engineCaps = "STSEEP2D", .appTitle = "GStseep2d",
     .caption = "Stseep2d", .defaultJobTitle = "Stochastic Analysis of Steady State 2-D Flow",
     .defaultBaseName = "stseep2d", .reportsMissingEngine = true, .debugLabel = kDebugStats,
     .plainFileDialogs = true, .histProgram = "barseep2d", .hist = {.group = "ShowFlowGroup"},
     .chiRightAfterAD = true, .summary = SummaryVariant::Seep},
    {.id = "gstseep3d", .engine = "stseep3d", .engineCaps = "STSEEP3D", .appTitle = "GStseep3d",
     .caption = "Stseep3d", .defaultJobTitle = "Stochastic Analysis of Steady State 3-D Flow",
     .defaultBaseName = "stseep3d", .reportsMissingEngine = true, .debugLabel = kDebugStats,
     .plainFileDialogs = true, .histProgram = "barseep3d", .hist = {.group = "ShowFlowGroup"},
     .chiRightAfterAD = true, .summary = SummaryVariant::Seep, .baseNameEnablesResults = false},
    {.id = "gstbank", .engine = "stbank2d", .engineCaps = "STBANK2D", .appTitle = "Stbank", .caption = "StBank",
     .defaultJobTitle = "Stability of a 2:1 clay slope", .defaultBaseName = "bank2d", .winBinDir = "C:\\stbank",
     .winHelpDir = "C:\\stbank\\help", .winGhostView = "C:\\ghostscript\\gsview\\gsview32.exe",
     .readsSettings = false, .summary = SummaryVariant::Bank, .helpInSubfolder = false, .minimalFrame = true},
};

// A linear scan of the eleven entries of kPrograms in table order. The match is exact and
// case-sensitive on the whole id, so "gstbank" finds only its own entry and never "gstbank2d",
// even though both run the stbank2d engine.
const ProgramInfo* FindProgram(std::string_view id) {
  for (const auto& p : kPrograms) {
    if (id == p.id) return &p;
  }
  // nullptr for any id not in the table, including an empty one. Program turns this case into an
  // exception.
  return nullptr;
}

// The throwing form of FindProgram. The reference points into the static table, so it stays valid
// for the whole run.
const ProgramInfo& Program(std::string_view id) {
  const ProgramInfo* p = FindProgram(id);
  // The message names the id exactly as given, for example "unknown program gstfoo" for "gstfoo".
  if (!p) throw std::invalid_argument("unknown program " + std::string(id));
  return *p;
}

}  // namespace korvel
