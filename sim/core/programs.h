// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The constants of a front-end. Each program writes its own in its folder
// (gui/entry.cpp, with KORVEL_FRONTEND of kit/registry.h); the core reads
// them from the form it is given, and the registry lists them.
#pragma once

namespace korvel {

// Where the summary's statistics begin: after the "Statistics based on"
// line, which needs the seed line before it, or (gstbank) right after the
// seed line.
enum class SummaryVariant { Standard, Bank };

// How the histogram window differs between the programs that have one.
struct HistWindowVariant {
  const char* group = nullptr;  // the quantity radio group: "ShowEarthGroup"
  bool groupShown = true;       // the pillar programs have one quantity and hide the group
  bool absValRow = false;       // the settlement programs plot absolute values on request
  bool nodeList = false;        // gstlevee2d chooses a node beside the quantity
};

struct ProgramInfo {
  // From the program's korvel_frontend call.
  const char* id = nullptr;          // "gstwall2d"
  const char* engine = nullptr;      // "stwall2d"
  const char* engineCaps = nullptr;  // "STWALL2D"
  const char* appTitle = nullptr;    // "GStwall2D"
  const char* caption;          // "Stwall2D"
  const char* defaultJobTitle;  // "Active Earth Pressure Analysis"
  const char* defaultBaseName;  // "stwall2d"
  // Built-in Windows locations.
  const char* winBinDir = "c:\\F77\\bin";
  const char* winHelpDir = "c:\\F77\\lib\\help";
  const char* winGhostView = "c:\\ghostscript\\gsview\\gsview32.exe";
  bool readsSettings = true;          // false in gstbank: fixed locations
  bool reportsMissingEngine = false;  // seepage programs test the default engine too
  // Common head.
  const char* echoLabel = "Echo input data to stats file (t/f)? . . . . . .  %c\n";
  const char* verboseLabel = "Report progress to standard output (t/f)?. . . .  %c\n";
  const char* debugLabel = "Dump debug data to *.stt file (t/f)? . . . . . .  %c\n";
  bool leveeDebugLine = false;  // two integers instead of the debug flag
  bool verboseDefault = true;
  // Dialogs without a title and with the short filter.
  bool plainFileDialogs = false;
  // Histograms.
  const char* histProgram = nullptr;  // nullptr: no histogram window (from korvel_frontend)
  HistWindowVariant hist{};
  bool chiRightAfterAD = false;  // "-c " right after "-A "
  SummaryVariant summary = SummaryVariant::Standard;
  // The summary's message when the seed line is missing; %s: the file.
  const char* seedMissingMessage = "Couldn't find the generator seed from results file %s";
  bool baseNameEnablesResults = true;  // the base-name box calls EnableResultActions
  bool helpInSubfolder = true;         // HelpDir\engine\file, or HelpDir\file
  // The reduced frame of gstbank: a File menu with Exit only, no Edit menu,
  // no title, base-name or head rows, defaults set once, closing without the
  // save prompt.
  bool minimalFrame = false;
};

}  // namespace korvel
