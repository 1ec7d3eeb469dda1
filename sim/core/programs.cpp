#include "core/programs.h"

#include <stdexcept>
#include <string>

namespace korvel {

namespace {
constexpr const char* kEcho = "Echo input data to stats file (t/f)? . . . . . .  %c\n";
constexpr const char* kEchoStt = "Echo input data to *.stt file (t/f)? . . . . . .  %c\n";
constexpr const char* kVerbose = "Report progress to standard output (t/f)?. . . .  %c\n";
constexpr const char* kDebug = "Dump debug data to *.stt file (t/f)? . . . . . .  %c\n";
constexpr const char* kDebugStats = "Dump debug data to stats file (t/f)? . . . . . .  %c\n";
constexpr const char* kDebugLevee = "Debug code (0,1,2,or 3), [realization no.] . . .  %d %d\n";
constexpr const char* kGs = "c:\\ghostscript\\gsview\\gsview32.exe";
}  // namespace

// clang-format off
const ProgramInfo kPrograms[11] = {
  {"gstwall2d", "stwall2d", "STWALL2D", "GStwall2D", "Stwall2D", "Active Earth Pressure Analysis", "stwall2d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, false, kEcho, kVerbose, kDebug, false, true, false,
   "barwall2d", false, SummaryVariant::Standard, true, true},
  {"gstfoot2d", "stfoot2d", "STFOOT2D", "GStfoot2D", "Stfoot2D", "Bearing capacity of a single rigid footing", "foot2d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, false, kEcho, kVerbose, kDebug, false, true, false,
   "barfoot2d", false, SummaryVariant::Standard, true, true},
  {"gstcol3d", "stcol3d", "STCOL3D", "GStcol3d", "Stcol3D", "3D Pillar capacity", "col3d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, false, kEchoStt, kVerbose, kDebug, false, true, false,
   "barcol3d", false, SummaryVariant::Standard, true, true},
  {"gstcol2d", "stcol2d", "STCOL2D", "GStcol2D", "Stcol2D", "2D Pillar capacity", "col2d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, false, kEcho, kVerbose, kDebug, false, true, false,
   "barcol2d", false, SummaryVariant::Standard, true, true},
  {"gstbank2d", "stbank2d", "STBANK2D", "GStbank2D", "Stbank2D", "Stability of a 2:1 slope", "bank2d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, false, kEcho, kVerbose, kDebug, false, true, false,
   nullptr, false, SummaryVariant::Standard, true, true},
  {"gstsink2d", "stsink2d", "STSINK2D", "GStsink2D", "Stsink2D", "Stochastic Settlement Under Two Rigid Footings", "2rigid",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, false, kEcho, kVerbose, kDebug, false, true, false,
   "barsink2d", false, SummaryVariant::Standard, true, true},
  {"gstsink3d", "stsink3d", "STSINK3D", "GStsink3D", "Stsink3D", "Stochastic Settlement Under Two Rigid Footings", "2rigid",
   "d:\\F77\\bin", "d:\\F77\\lib\\help", "d:\\ghostscript\\gsview\\gsview32.exe", true, false, kEcho, kVerbose, kDebug,
   false, false, false, "barsink3d", false, SummaryVariant::Standard, true, true},
  {"gstlevee2d", "stlevee2d", "STLEVEE2D", "GStlevee2d", "Stlevee2d", "Stochastic Flow Through a 2-D Earth Dam", "stlevee2d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, true, kEcho, kVerbose, kDebugLevee, true, true, true,
   "barlevee2d", true, SummaryVariant::Levee, true, true},
  {"gstseep2d", "stseep2d", "STSEEP2D", "GStseep2d", "Stseep2d", "Stochastic Analysis of Steady State 2-D Flow", "stseep2d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, true, kEcho, kVerbose, kDebugStats, false, true, true,
   "barseep2d", true, SummaryVariant::Seep, true, true},
  {"gstseep3d", "stseep3d", "STSEEP3D", "GStseep3d", "Stseep3d", "Stochastic Analysis of Steady State 3-D Flow", "stseep3d",
   "c:\\F77\\bin", "c:\\F77\\lib\\help", kGs, true, true, kEcho, kVerbose, kDebugStats, false, true, true,
   "barseep3d", true, SummaryVariant::Seep, false, true},
  {"gstbank", "stbank2d", "STBANK2D", "Stbank", "StBank", "Stability of a 2:1 clay slope", "bank2d",
   "C:\\stbank", "C:\\stbank\\help", "C:\\ghostscript\\gsview\\gsview32.exe", false, false, kEcho, kVerbose, kDebug,
   false, true, false, nullptr, false, SummaryVariant::Bank, true, false},
};
// clang-format on

const ProgramInfo* FindProgram(std::string_view id) {
  for (const auto& p : kPrograms) {
    if (id == p.id) return &p;
  }
  return nullptr;
}

const ProgramInfo& Program(std::string_view id) {
  const ProgramInfo* p = FindProgram(id);
  if (!p) throw std::invalid_argument("unknown program " + std::string(id));
  return *p;
}

}  // namespace korvel
