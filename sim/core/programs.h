// The per-program constants of the eleven front-ends, as one table.
#pragma once

#include <string_view>

namespace korvel {

enum class SummaryVariant { Standard, Levee, Seep, Bank };

struct ProgramInfo {
  const char* id;               // "gstwall2d"
  const char* engine;           // "stwall2d"
  const char* engineCaps;       // "STWALL2D"
  const char* appTitle;         // "GStwall2D"
  const char* caption;          // "Stwall2D"
  const char* defaultJobTitle;  // "Active Earth Pressure Analysis"
  const char* defaultBaseName;  // "stwall2d"
  // Built-in Windows locations.
  const char* winBinDir;
  const char* winHelpDir;
  const char* winGhostView;
  bool readsSettings;           // false in gstbank: fixed locations
  bool reportsMissingEngine;    // seepage programs test the default engine too
  // Common head.
  const char* echoLabel;
  const char* verboseLabel;
  const char* debugLabel;
  bool leveeDebugLine;          // two integers instead of the debug flag
  bool verboseDefault;
  // Dialogs without a title and with the short filter.
  bool plainFileDialogs;
  // Histograms.
  const char* histProgram;      // nullptr: no histogram window
  bool chiRightAfterAD;         // "-c " right after "-A "
  SummaryVariant summary;
  bool baseNameEnablesResults;  // the base-name box calls EnableResultActions
  bool helpInSubfolder;         // HelpDir\engine\file, or HelpDir\file
};

extern const ProgramInfo kPrograms[11];

// The program with the given id ("gstwall2d"), or nullptr.
const ProgramInfo* FindProgram(std::string_view id);
const ProgramInfo& Program(std::string_view id);

}  // namespace korvel
