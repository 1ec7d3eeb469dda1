// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The data-file lines of the programs that plot a displaced finite element
// mesh (earth pressure, bearing capacity, pillars, slope): the mesh plot
// flag, the displacement increment and tolerances, the step and iteration
// limits, and the tail after the correlation table (element boundaries,
// background field, plot width). Readers return false once the reading has
// stopped.
#pragma once

#include <cstdint>
#include <string>

#include "core/datareader.h"
#include "soil/simulation.h"

namespace korvel::kit {

void WriteMeshPlotLine(std::string& out, uint8_t PltMesh, int32_t PltMeshRealization);
// "%s %d": the flag, then the realisation.
bool ReadMeshPlotLine(DataReader& r, uint8_t& PltMesh, int32_t& PltMeshRealization);

// label: the 50 characters before the values, which differ between programs.
void WriteIncrementLine(std::string& out, const char* label, float DispInc, float PlastTol, float BearTol);
// "%f %f %f": two values give BearTol the plastic tolerance.
bool ReadIncrementLine(DataReader& r, float& DispInc, float& PlastTol, float& BearTol);

void WriteStepsLine(std::string& out, int32_t Maxst, int32_t Maxit);
// "%d %d": exactly two values.
bool ReadStepsLine(DataReader& r, int32_t& Maxst, int32_t& Maxit);

void WriteMeshTail(std::string& out, uint8_t ShowMesh, const soil::SimulationBlock& sim, float PlotWidth);
// The same lines from the settings themselves, for a program that writes the
// file without the simulation block's controls (gstbank).
void WriteMeshTail(std::string& out, uint8_t ShowMesh, const soil::SimulationSettings& s,
                   const soil::SimulationLabels& labels, float PlotWidth);
// Each line ends the reading silently when the file ends; a plot width that
// does not read stops it too.
bool ReadMeshTail(DataReader& r, uint8_t& ShowMesh, soil::SimulationBlock& sim, float& PlotWidth);

}  // namespace korvel::kit
