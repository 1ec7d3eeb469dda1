// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stbank2d/bankfile.h"

#include "core/dataline.h"
#include "kit/meshlines.h"

namespace korvel::stbank2d {

namespace {

// gstbank2d writes its simulation lines with the label table it shares with gstfoot2d, and the
// form is built with the same table, so the writer and the reader use the same wording.
const soil::SimulationLabels& kLabels = soil::kStfoot2dSimLabels;

double D(float v) { return static_cast<double>(v); }

}  // namespace

// The lines go out in the order TForm1::ReadLines reads them back: field plot, mesh plot, element
// counts, gradient, element size, iteration settings, properties, factors, simulation lines,
// correlations and then the mesh tail. A line moved here must be moved there too.
void WriteBankLines(std::string& out, const BankParams& p, const soil::CorrelationMatrix& correlations,
                    const BankFileVariant& variant) {
  const soil::SimulationSettings& s = p.Sim;
  writef(out, kLabels.fieldPlot, FlagChar(s.PltFld), s.PltFldRealization, s.PltFldType);
  writef(out, "Display displaced FE mesh (t/f)? . . . . . . . .  %c %d\n", FlagChar(p.PltMesh),
          p.PltMeshRealization);
  writef(out, "Number of x-elements to left of embankment . . .  %d\n", p.Nx1);
  writef(out, "Number of x-elements to right of embankment  . .  %d\n", p.Nx2);
  writef(out, "Number of y-elements in embankment . . . . . . .  %d\n", p.Ny1);
  writef(out, "Number of y-elements in foundation . . . . . . .  %d\n", p.Ny2);
  // The integer variant truncates toward zero through the cast, so a gradient of 2.5 is written as
  // 2.
  if (variant.integerGradient)
    writef(out, "Integer slope gradient (x/y) . . . . . . . . . .  %d\n", static_cast<int32_t>(p.Gradient));
  else
    writef(out, "Slope gradient (x/y) . . . . . . . . . . . . . .  %g\n", D(p.Gradient));
  writef(out, "Element size . . . . . . . . . . . . . . . . . .  %g %g\n", D(p.XDimen), D(p.YDimen));
  writef(out, "Convergence tolerance  . . . . . . . . . . . . .  %g\n", D(p.TolIt));
  writef(out, "Maximum number of iterations . . . . . . . . . .  %d\n", p.MaxIt);
  for (int i = 0; i < kNumProperties; ++i)
    soil::WritePropertyLine(out, kBankProperties, i, p.Props[static_cast<std::size_t>(i)], p.TanPhi, 0);
  // Written from the list, not from the box's text.
  out += kRedFactorLabel;
  // The loop stops at kMaxRedFactors even if count is larger, so it never reads past the array.
  // The default nine factors are written as " 1 1.1 1.2 1.3 1.4 1.5 2 2.5 3" after the
  // 49-character label.
  for (int k = 0; k < p.RedFactor.count && k < kMaxRedFactors; ++k)
    writef(out, " %g", D(p.RedFactor.values[static_cast<std::size_t>(k)]));
  out += "\n";
  writef(out, kLabels.realizations, s.Nsim);
  writef(out, kLabels.seed, s.GenSeed);
  // The minimal variant uses its own scale-of-fluctuation wording in place of the lengths label,
  // but it writes the same two values, X and Y.
  writef(out,
          variant.scaleOfFluctuation ? "Scale of fluctuation in X [and Y] directions . .  %g %g\n" : kLabels.lengths,
          D(s.XScale), D(s.YScale));
  writef(out, kLabels.covariance, s.VarFnc);
  // When correlationEntries is off, a freshly built six-property matrix is passed instead of the
  // form's correlations. For that variant the table is then only its head and its closing empty
  // line.
  soil::WriteCorrelationTable(out, kBankProperties,
                              variant.correlationEntries ? correlations : soil::CorrelationMatrix(kNumProperties));
  // The mesh tail holds ShowMesh, the background choices from the simulation settings and the plot
  // width. These are the last lines the reader takes.
  kit::WriteMeshTail(out, p.ShowMesh, s, kLabels, p.PlotWidth);
}

}  // namespace korvel::stbank2d
