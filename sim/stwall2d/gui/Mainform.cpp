// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stwall2d/gui/Mainform.h"

#include <cstdio>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "kit/capacity2d.h"
#include "kit/meshlines.h"

namespace korvel::stwall2d {

namespace {

using R = WallParams;
using kit::Check, kit::IntBox, kit::RealBox;
// These are shorthands for the kit's control builders, bound to the WallParams record.
auto Label = kit::Label<R>;
auto Text = kit::TextBox<R>;
// One property list serves the soil rows, the field-plot choices and the correlation table written
// to the data file.
const soil::PropertyList& kProps = soil::kStwall2dProperties;

using namespace kit::capacity;  // the column edges

// Each cell ties a control name to a WallParams member. The sample-location box has no member; its
// text is parsed by SampLocReadExecute instead. The groups are passed to Rows in the order listed.
const std::vector<kit::Row<R>> kRows = kit::Rows<R>({
    {kit::Capacity2dForm::FieldPlotRow<R>()},
    kit::MeshPlotRows<R>(),
    {
        {.help = {"DumpReactHelpButton", "Output Wall Reaction (Soil Force) Samples", "HelpDumpReact.txt"},
         .cells = {Check("DumpReactCheckBox", "Store wall reaction samples?", kLabel, 300, &R::DumpReact,
                         "DumpReact")}},
        {.help = {"SampHelpButton", "Virtual Soil Sampling", "HelpSamp.txt"},
         .cells = {Check("SampCheckBox", "Virtually sample the soil?", kLabel, 300, &R::SampleSoil, "SampleSoil")}},
        {.help = {"SampLocHelpButton", "Virtual Soil Sample Locations", "HelpSampLoc.txt"},
         .cells = {Label("SampLocLabel", "Sample locations (x,y indices):", kLabelIndent, 170),
                   Text("SampLocBox", kBox + 56, 330, "SampLoc").readBy(kit::Calls<&TForm1::SampLocReadExecute>)},
         .indented = true},
        {.help = {"DumpSampHelpButton", "Output Virtual Soil Samples", "HelpDumpSamp.txt"},
         .cells = {Check("DumpSampCheckBox", "Output sampled soil properties?", kLabelIndent, 300, &R::DumpSamp,
                         "DumpSamp")},
         .indented = true},
    },
    kit::ElementRows<R>(),
    {
        {.help = {"WallHelpButton", "Wall Depth and Roughness", "HelpWall.txt"},
         .cells = {Label("WallDepthLabel", "Wall extends", kLabel, 170),
                   IntBox("WallDepthBox", kBox, &R::WallDepth, "WallDepth"),
                   Label("WallDepthUnits", "elements down.", kBox + 96, 120),
                   Check("WallRoughnessCheckBox", "Rough wall surface?", kBox2, 180, &R::WallRough, "WallRough")}},
        {.help = {"ConvergenceHelpButton", "Displacement Increment and Tolerances", "HelpConvergence.txt"},
         .cells = {Label("DispIncLabel", "Displacement increment:", kLabel, 170),
                   // the increment is small: fixed notation with 8 decimals
                   RealBox("DispIncBox", kBox, &R::DispInc, "DispInc", kit::kBoxW, "%.8f"),
                   Label("PlastTolLabel", "Plastic tol:", kLabel2, 70),
                   RealBox("PlastTolBox", kLabel2 + 72, &R::PlastTol, "PlastTol", 60),
                   Label("BearTolLabel", "Stress tol:", kBox2 + 20, 64),
                   RealBox("BearTolBox", kBox2 + 86, &R::BearTol, "BearTol", 60)}},
        {.help = {"MaxitHelpButton", "Maximum Displacement Steps and Iterations", "HelpMaxit.txt"},
         .cells = {Label("MaxstLabel", "Max number of steps:", kLabel, 170),
                   IntBox("MaxstBox", kBox, &R::Maxst, "Maxst"),
                   Label("MaxitLabel", "Max number of iterations:", kLabel2, 130),
                   IntBox("MaxitBox", kBox2, &R::Maxit, "Maxit")}},
    },
    kit::SoilRows<R>(),
});

// The last argument of each histogram action is the kind that HistKindSpecFor answers for, and its
// extension is that of the engine's sample file with the same name.
std::vector<ResultAction> WallResultActions() {
  return {
      results::MenuViewMesh, results::MenuViewField, results::MenuViewSummary,
      HistogramAction("ViewEarthHist", "&Earth Forces", "View histogram of earth forces (wall reactions)", ".cap", 0),
      HistogramAction("ViewSamplesHist", "&Soil Samples", "View histogram of sampled soil values", ".sam", 1)};
}

}  // namespace

WallParams DefaultWallParams() { return WallParams{}; }

TForm1::TForm1(Environment& env) : kit::Form(Info(), env) {
  // The rows are built before InitForm, which receives the result actions with the earth-force and
  // soil-sample histograms.
  BuildRows<R>(params, kRows,
               {.properties = &kProps,
                .props = params.Props.data(),
                .tanPhi = &params.TanPhi,
                .sim = &params.Sim,
                .simLabels = &soil::kStwall2dSimLabels,
                .plotProperties = &kProps},
               {});
  InitForm(WallResultActions());
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  params = DefaultWallParams();
  ShowRecord();
  // The sample-location box is bound to no record member, so ShowRecord leaves it alone and it is
  // cleared here by hand.
  get<forms::Edit>("SampLocBox").setText("");
  ShowSoilRecord();
}

void TForm1::UpdateDependentControls() {
  simulation().EnableFieldPlotType();
  bool mesh = get<forms::CheckBox>("PltMeshCheckBox").checked();
  for (const char* name : {"ShowMeshCheckBox", "ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldBox", "GreyFldLabel",
                           "PlotWidthLabel", "PlotWidthUnitsLabel", "PlotWidthBox"})
    find(name)->setEnabled(mesh);
  // The sampling controls follow the record's SampleSoil rather than reading a check box, while
  // the mesh options above follow the mesh check box as shown.
  for (const char* name : {"SampLocLabel", "SampLocBox", "DumpSampCheckBox"})
    find(name)->setEnabled(params.SampleSoil != 0);
}

// ---- sample locations

namespace {
const char* SkipBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}
// Skips one word and the blanks after it; two calls step past one x y pair.
const char* SkipToken(const char* p) {
  while (*p && *p != ' ' && *p != '\t') ++p;
  return SkipBlanks(p);
}
}  // namespace

// Takes up to NumSamples (from the file) or 64 (from the box) pairs "%d %d"
// from text. A pair that does not read ends the list with its message.
void TForm1::ReadSampleLocations(const char* text, bool fromFile, DataReader* r) {
  const char* p = SkipBlanks(text);
  // From a file, the loop runs until NumSamples pairs are read even past the end of the text, so a
  // short line ends in the error message. From the box, it stops quietly at the end of the text:
  // "3 4  5 6" gives two pairs and NumSamples = 2.
  int limit = fromFile ? params.NumSamples : kMaxSamples;
  int count = 0;
  while (count < limit && (fromFile || *p)) {
    int32_t x = 0, y = 0;
    // A pair that does not read, such as "3 x", stops the list; the pairs read before it are kept.
    if (std::sscanf(p, "%d %d", &x, &y) != 2) {
      if (fromFile)
        r->message("Error reading sample locations. Please check input data file.");
      else
        ShowError("Error reading sample locations. Please check form.");
      break;
    }
    params.SampleX[static_cast<std::size_t>(count)] = x;
    params.SampleY[static_cast<std::size_t>(count)] = y;
    ++count;
    p = SkipToken(SkipToken(p));
  }
  // Only the box sets the count; a file's count comes from the line before, read in ReadTailLines.
  if (!fromFile) params.NumSamples = count;
}

void TForm1::SampLocReadExecute() {
  auto& box = get<forms::Edit>("SampLocBox");
  params.NumSamples = 0;
  ReadSampleLocations(box.text().c_str(), false, nullptr);
  // A modified box marks the form changed. Clearing the flag afterwards keeps a later read of
  // unchanged text from marking it again.
  FormChanged = FormChanged || box.modified();
  box.setModified(false);
}

// ---- checks before a run

bool TForm1::CheckSamples() {
  // Each coordinate gets one question: over the element count, or else below 1. A yes returns
  // true, which CheckBeforeRun passes on to end its checks. The number shown is k, counted from 0.
  auto ask = [this](const char* format, int k) { return Ask(strformat(format, k)); };
  for (int k = 0; k < params.NumSamples && k < kMaxSamples; ++k) {
    int32_t x = params.SampleX[static_cast<std::size_t>(k)], y = params.SampleY[static_cast<std::size_t>(k)];
    if (x > params.Nxe
            ? ask("Sample point #%d has x-location in excess of number of elements in the x-direction. "
                  "Do you wish to revise this?",
                  k)
            : x < 1 && ask("Sample point #%d has zero or negative x-location. Do you wish to revise this?", k))
      return true;
    if (y > params.Nye
            ? ask("Sample point #%d has y-location in excess of number of elements in the y-direction. "
                  "Do you wish to revise this?",
                  k)
            : y < 1 && ask("Sample point #%d has zero or negative y-location. Do you wish to revise this?", k))
      return true;
  }
  return false;
}

bool TForm1::CheckBeforeRun() {
  const WallParams& p = params;
  // Written as v > 0 so that a NaN counts as not positive.
  auto positive = [](float v) { return v > 0; };  // false for NaN too
  // Asks only when fault holds, and returns true only on a yes; warning marks the two questions
  // about tolerances above 1.
  auto revise = [this](bool fault, const char* what, bool warning = false) {
    return fault && Ask(strformat("You have specified %s. Do you wish to revise this?", what), warning);
  };
  if (revise(p.Nxe < 1 || p.Nye < 1, "a non-positive number of elements")) return true;
  if (p.SampleSoil && p.NumSamples < 1 &&
      Ask("No soil sample locations have been specified even though virtual soil sampling has been requested. Do "
          "you wish to revise this?"))
    return true;
  if (CheckSamples()) return true;
  if (revise(!positive(p.XDimen) || !positive(p.YDimen), "a non-positive element size")) return true;
  // Widened to 64 bits so that Nye − 5 cannot overflow. With Nye = 64, a depth of 60 is asked
  // about (60 > 59) and 59 passes.
  if (p.WallDepth <= 0 ? revise(true, "a nonpositive wall depth")
                       : revise(int64_t{p.WallDepth} > int64_t{p.Nye} - 5,
                                "a wall depth which is within 5 elements of base. This may lead to numerical "
                                "difficulties"))
    return true;
  // The questions are asked in this order and the first yes stops the rest; the simulation and
  // correlation checks run only when every earlier answer was no.
  return revise(!positive(p.PlastTol), "a nonpositive plasticity convergence tolerance") ||
         revise(p.PlastTol > 1, "a plasticity convergence tolerance in excess of 1.0", true) ||
         revise(!positive(p.BearTol), "a nonpositive stress state convergence tolerance") ||
         revise(p.BearTol > 1, "a stress state convergence tolerance in excess of 1.0", true) ||
         revise(p.Maxst <= 0, "a nonpositive number for the maximum number of displacement steps") ||
         revise(p.Maxit <= 0, "a nonpositive number for the maximum number of plasticity iterations") ||
         CheckSimulationAndCorrelations();
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  // The lines are written in the order that ReadLines and ReadTailLines read them back, so a
  // change to one must be matched in the other.
  const WallParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  sim.WriteFieldPlotLine(out);
  kit::WriteMeshPlotLine(out, p.PltMesh, p.PltMeshRealization);
  writef(out, "Output soil force samples? . . . . . . . . . . .  %c\n", FlagChar(p.DumpReact));
  writef(out, "Number of elements in X and Y directions . . . .  %d %d\n", p.Nxe, p.Nye);
  writef(out, "Element size in X and Y directions . . . . . . .  %g %g\n", static_cast<double>(p.XDimen),
          static_cast<double>(p.YDimen));
  writef(out, "Wall depth in elements [rough?]  . . . . . . . .  %d %c\n", p.WallDepth, FlagChar(p.WallRough));
  kit::WriteIncrementLine(out, "Displacement increment, plastic tol, stress tol.  ", p.DispInc, p.PlastTol, p.BearTol);
  kit::WriteStepsLine(out, p.Maxst, p.Maxit);
  WriteProperties(out);
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  sim.WriteScaleLine(out);
  sim.WriteVarFncLine(out);
  soil::WriteCorrelationTable(out, kProps, correlations);
  kit::WriteMeshTail(out, p.ShowMesh, sim, p.PlotWidth);
  writef(out, "Number of soil property samples to take  . . . .  %d\n", p.NumSamples);
  out += "Locations of samples: (x,y) index pairs  . . . . ";
  // At most kMaxSamples pairs are written, even when NumSamples is larger.
  for (int k = 0; k < p.NumSamples && k < kMaxSamples; ++k)
    writef(out, " %d %d", p.SampleX[static_cast<std::size_t>(k)], p.SampleY[static_cast<std::size_t>(k)]);
  out += "\n";
  writef(out, "Output sampled soil properties to *.sam? . . . .  %c\n", FlagChar(p.DumpSamp));
}

void TForm1::ReadProgramLines(DataReader& r) {
  // The result is not needed: ReadLines returns as soon as a line is missing, and the fields it
  // did not reach keep the values they had.
  ReadLines(r);
  // The readers store into the record; the boxes show it once at the end.
  ShowCells();
  UpdateDependentControls();
}

// Each reader returns false when the file ends, which ends ReadLines at once; the first two lines
// are read by the simulation block and the mesh-plot helper.
bool TForm1::ReadLines(DataReader& r) {
  WallParams& p = params;
  soil::SimulationBlock& sim = simulation();
  if (!sim.ReadFieldPlotLine(r)) return false;
  if (!kit::ReadMeshPlotLine(r, p.PltMesh, p.PltMeshRealization)) return false;
  if (!ReadFlagLine(r,
                    "Input file ends before 'output wall reaction samples' flag. Using defaults for remainder of "
                    "data.",
                    p.DumpReact, nullptr) ||
      !ReadIntPairLine(r, kElementCountMessages, p.Nxe, p.Nye, nullptr, nullptr) ||
      !ReadRealPairLine(r, kElementSizeMessages, p.XDimen, p.YDimen, nullptr, nullptr))
    return false;

  if (!r.next("Input file ends before wall depth. Using defaults for remainder of data.")) return false;
  if (const char* v = r.value()) {
    int32_t depth = 0;
    char word[kDataLineSize];
    // The depth alone is enough. The roughness flag is parsed only when a second word follows, so
    // "16" sets depth 16 and keeps WallRough, and a line with no number keeps both.
    int n = std::sscanf(v, "%d %255s", &depth, word);
    if (n < 1) r.message("Error reading wall depth. Please check input data file.");
    if (n >= 1) p.WallDepth = depth;
    if (n >= 2) ParseFlag(word, p.WallRough);
  } else {
    r.message("Wall depth not specified in input file. Using defaults.");
  }

  if (!kit::ReadIncrementLine(r, p.DispInc, p.PlastTol, p.BearTol) || !kit::ReadStepsLine(r, p.Maxst, p.Maxit))
    return false;
  return ReadProperties(r) && sim.ReadNsimLine(r) && sim.ReadGenSeedLine(r) && sim.ReadScaleLine(r) &&
         sim.ReadVarFncLine(r) && grid().Read(r) && ReadTailLines(r);
}

// The lines after the correlation table: each ends the reading silently when
// the file ends.
bool TForm1::ReadTailLines(DataReader& r) {
  // Always returns false, after stopping the reader at the last line, so nothing is read past
  // these lines.
  WallParams& p = params;
  if (!kit::ReadMeshTail(r, p.ShowMesh, simulation(), p.PlotWidth)) return false;

  if (!r.next(nullptr)) return false;
  if (const char* v = r.value()) {
    int32_t n = 0;
    if (std::sscanf(v, "%d", &n) != 1) {
      r.message("Error reading number of soil property samples to take. Please check input data file.");
    } else {
      p.NumSamples = n;
      // Sampling is switched on by the count alone, and 0 or less turns it off. A count above
      // kMaxSamples, say 80 with a limit of 64, is warned about and cut to the limit.
      p.SampleSoil = n > 0 ? 1 : 0;
      if (n > kMaxSamples) {
        r.message(
            strformat("Warning: input file specifies too many sample points (limit is %d). Please check input "
                      "data file.",
                      kMaxSamples));
        p.NumSamples = kMaxSamples;
      }
    }
  }

  // The locations come as pairs on one line, hence the longer line size.
  if (!r.next(nullptr, kLongDataLineSize)) return false;
  if (const char* v = r.value()) {
    const char* text = SkipBlanks(v);
    // The box is given the text so that the form shows it, while ReadSampleLocations fills SampleX
    // and SampleY from the same text.
    get<forms::Edit>("SampLocBox").setText(text);
    ReadSampleLocations(text, true, &r);
  } else if (p.NumSamples > 0) {
    r.message("Insufficient sample locations specified to match number of samples. Please check input data file.");
  }

  // The result is not needed, because reading stops after this line either way.
  ReadFlagLine(r, nullptr, p.DumpSamp, nullptr);
  r.stop();
  return false;
}

// ---- histograms

std::optional<HistKindSpec> TForm1::HistKindSpecFor(int kind) const {
  HistKindSpec hist;
  if (kind == 0) {
    // The items follow the .cap column order: reaction, then moment.
    hist = {.kind = 0,
            .action = "ViewEarthHist",
            .heading = "Earth Pressure Histogram Options",
            .groupCaption = "Quantity to Plot:",
            .items = {"Wall Reaction", "Overturning Moment"},
            .extension = ".cap"};
    // the Rankine figures exist only when the soil was sampled
    if (params.SampleSoil) hist.items.insert(hist.items.end(), {"Rankine Reaction", "Rankine Moment"});
  } else if (kind == 1) {
    // The items follow the .sam column order: friction angle, unit weight, cohesion.
    hist = {.kind = 1,
            .action = "ViewSamplesHist",
            .heading = "Soil Samples Histogram Options",
            .groupCaption = "Sampled Property to Plot:",
            .items = {"Friction Angle", "Unit Weight", "Cohesion"},
            .extension = ".sam"};
  } else {
    // No other kind has a histogram.
    return std::nullopt;
  }
  return hist;
}

}  // namespace korvel::stwall2d
