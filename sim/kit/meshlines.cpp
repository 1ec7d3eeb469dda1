// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/meshlines.h"

#include <cstdio>

#include "core/dataline.h"
#include "core/lineshapes.h"

namespace korvel::kit {

// Writes the flag as its FlagChar and then the realisation number, which is the form
// ReadMeshPlotLine parses.
void WriteMeshPlotLine(std::string& out, uint8_t PltMesh, int32_t PltMeshRealization) {
  writef(out, "Plot displaced FE mesh to *.dis (t/f)? . . . . .  %c %d\n", FlagChar(PltMesh), PltMeshRealization);
}

// Returns false only when the file ends before this line. A line without a value leaves both
// outputs as they were.
bool ReadMeshPlotLine(DataReader& r, uint8_t& PltMesh, int32_t& PltMeshRealization) {
  if (!r.next("Input file ends before 'display displaced mesh' flag. Using defaults for remainder of data."))
    return false;
  if (const char* v = r.value()) {
    char word[kDataLineSize];
    // The flag is parsed once the word reads. sscanf stores the realisation only if its number
    // converts, so a lone flag keeps the old realisation.
    if (std::sscanf(v, "%255s %d", word, &PltMeshRealization) >= 1) ParseFlag(word, PltMesh);
  }
  return true;
}

// label is printed exactly as given, directly followed by the three values in %g.
void WriteIncrementLine(std::string& out, const char* label, float DispInc, float PlastTol, float BearTol) {
  writef(out, "%s%g %g %g\n", label, static_cast<double>(DispInc), static_cast<double>(PlastTol),
          static_cast<double>(BearTol));
}

// Returns true after every problem except the end of the file, so the reading goes on with the
// values it already had.
bool ReadIncrementLine(DataReader& r, float& DispInc, float& PlastTol, float& BearTol) {
  if (!r.next("Input file ends before displacement increment and tolerances. Using defaults for remainder of data."))
    return false;
  const char* v = r.value();
  if (!v) {
    r.message("Displacement increment and tolerances not specified in input file. Using defaults.");
    return true;
  }
  // The values are parsed into locals, so an unreadable line leaves all three outputs unchanged.
  float inc = 0, plast = 0, bear = 0;
  int n = std::sscanf(v, "%f %f %f", &inc, &plast, &bear);
  if (n < 2) {
    r.message("Error reading displacement increment and tolerances. Please check input data file.");
    return true;
  }
  DispInc = inc;
  PlastTol = plast;
  // For example, "0.01 0.001" gives DispInc 0.01, PlastTol 0.001 and BearTol 0.001.
  BearTol = n >= 3 ? bear : plast;
  return true;
}

void WriteStepsLine(std::string& out, int32_t Maxst, int32_t Maxit) {
  writef(out, "Max displacement steps, max iterations . . . . .  %d %d\n", Maxst, Maxit);
}

// Returns false only at the end of the file. A missing or unreadable value keeps Maxst and Maxit
// and is reported through r.message.
bool ReadStepsLine(DataReader& r, int32_t& Maxst, int32_t& Maxit) {
  if (!r.next("Input file ends before maximum displacement steps and iterations. Using defaults for remainder of "
              "data."))
    return false;
  const char* v = r.value();
  if (!v) {
    r.message("Maximum displacement steps and iterations not specified in input file. Using defaults.");
    return true;
  }
  int32_t steps = 0, iterations = 0;
  // Both numbers must read. "100" alone leaves both limits as they were.
  if (std::sscanf(v, "%d %d", &steps, &iterations) != 2) {
    r.message("Error reading maximum displacement steps and iterations from input file. Using defaults.");
    return true;
  }
  Maxst = steps;
  Maxit = iterations;
  return true;
}

namespace {
constexpr const char* kShowMeshLine = "Show element boundaries  . . . . . . . . . . . .  %c\n";
constexpr const char* kPlotWidthLine = "Width of displaced mesh output plot in inches  .  %g\n";
}  // namespace

// Writes the element boundaries flag, the simulation block's background line and the plot width,
// in the order ReadMeshTail reads them.
void WriteMeshTail(std::string& out, uint8_t ShowMesh, const soil::SimulationBlock& sim, float PlotWidth) {
  writef(out, kShowMeshLine, FlagChar(ShowMesh));
  sim.WriteBackgroundLine(out);
  writef(out, kPlotWidthLine, static_cast<double>(PlotWidth));
}

void WriteMeshTail(std::string& out, uint8_t ShowMesh, const soil::SimulationSettings& s,
                   const soil::SimulationLabels& labels, float PlotWidth) {
  writef(out, kShowMeshLine, FlagChar(ShowMesh));
  // labels.background is the format of the background line. It takes the two field flags as
  // characters and then GreyFldType.
  writef(out, labels.background, FlagChar(s.ShowFld), FlagChar(s.ShowLogFld), s.GreyFldType);
  writef(out, kPlotWidthLine, static_cast<double>(PlotWidth));
}

// Each read passes a null end-of-file message, so the end of the file stops the reading without a
// message.
bool ReadMeshTail(DataReader& r, uint8_t& ShowMesh, soil::SimulationBlock& sim, float& PlotWidth) {
  if (!ReadFlagLine(r, nullptr, ShowMesh, nullptr) || !sim.ReadBackgroundLine(r)) return false;
  if (!r.next(nullptr)) return false;
  if (const char* v = r.value()) {
    float width = 0;
    // Unlike the other readers, an unreadable width calls r.stop() and returns false. A line with
    // no value keeps PlotWidth and returns true.
    if (std::sscanf(v, "%f", &width) != 1) {
      r.stop();
      return false;
    }
    PlotWidth = width;
  }
  return true;
}

}  // namespace korvel::kit
