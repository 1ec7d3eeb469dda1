// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stsink3d/gui/Mainform.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "core/dataline.h"
#include "core/dialogs.h"
#include "core/lineshapes.h"

namespace korvel::stsink3d {

namespace {

using R = SinkParams;
using namespace kit::settlement;
using kit::IntBox, kit::RealBox;
// Binds the kit's row helpers to this record type, so row definitions below can omit the template
// argument.
auto Label = kit::Label<R>;
auto BlockRow = kit::BlockRow<R>;

// A row of three values: a narrow box and its label for x, y and z, in the
// columns of the correlation lengths' row.
constexpr int kBox3W = 70, kLabel3W = 80, kColumn3 = kBox3W + 4 + kLabel3W + 4;
// Each triple column is 158 wide (70 + 4 + 80 + 4), so the y and z boxes start 158 and 316 after
// kBox.
constexpr int kBoxX = kBox, kBoxY = kBox + kColumn3, kBoxZ = kBox + 2 * kColumn3;

// The footing group's Help button lies this far below the covariance row;
// its group box this far below the Help button.
constexpr int kLoadHelpStep = 32, kFootingBoxStep = 24;

// The plotted plane's row below each plot flag: the selector's controls,
// placed by LayoutRows.
kit::Row<R> PlaneRow() { return {.step = kit::kRowStep}; }

// Rows appear top to bottom in this order. Each PlaneRow after a plot-flag row leaves one row step
// empty, and LayoutRows later places that plot's plane selector there. The final spacer row is
// moved by setLoadBoxes to sit under the footing group.
std::vector<kit::Row<R>> SinkRows() {
  std::vector<kit::Row<R>> rows = {kit::LogModulusFieldRow<R>(), PlaneRow(), kit::DisplacedMeshRow<R>(), PlaneRow()};
  auto append = [&rows](const std::vector<kit::Row<R>>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
  append(kit::MeshPlotOptionRows<R>());
  append(kit::SettlementOutputRows<R>());
  rows.push_back({.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
                  .cells = {Label("NumElLabel", "Number of elements:", kLabel, 170),
                            IntBox<R>("NxeBox", kBoxX, &R::Nxe, "Nxe", kBox3W),
                            Label("NxeLabel", "in x-direction", kBoxX + kBox3W + 4, kLabel3W),
                            IntBox<R>("NyeBox", kBoxY, &R::Nye, "Nye", kBox3W),
                            Label("NyeLabel", "in y-direction", kBoxY + kBox3W + 4, kLabel3W),
                            IntBox<R>("NzeBox", kBoxZ, &R::Nze, "Nze", kBox3W),
                            Label("NzeLabel", "in z-direction", kBoxZ + kBox3W + 4, kLabel3W)}});
  rows.push_back({.help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
                  .cells = {Label("ElSizeLabel", "Element size:", kLabel, 170),
                            RealBox<R>("XDimenBox", kBoxX, &R::XDimen, "XDimen", kBox3W),
                            Label("XDimenLabel", "in x-direction", kBoxX + kBox3W + 4, kLabel3W),
                            RealBox<R>("YDimenBox", kBoxY, &R::YDimen, "YDimen", kBox3W),
                            Label("YDimenLabel", "in y-direction", kBoxY + kBox3W + 4, kLabel3W),
                            RealBox<R>("ZDimenBox", kBoxZ, &R::ZDimen, "ZDimen", kBox3W),
                            Label("ZDimenLabel", "in z-direction", kBoxZ + kBox3W + 4, kLabel3W)}});
  rows.push_back(
      {.help = {"MaxitHelpButton", "Max Iterations and Convergence Tolerance", "HelpMaxit.txt"},
       .cells = {Label("MaxitLabel", "Max iterations:", kLabel, 170), IntBox<R>("MaxitBox", kBox, &R::Maxit, "Maxit"),
                 Label("CGTolLabel", "Convergence tolerance:", kLabel2, 134),
                 RealBox<R>("CGTolBox", kBox2, &R::CGTol, "CGTol")}});
  rows.push_back(BlockRow({"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, kit::Block::Nsim));
  rows.push_back(BlockRow({"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, kit::Block::GenSeed));
  append(kit::ModulusRows<R>(kit::EModMeanRead<TForm1>));
  rows.push_back(BlockRow({"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, kit::Block::Scale));
  rows.push_back(BlockRow({"VarFncHelpButton", "Spatial Covariance Function", "HelpVarFnc.txt"}, kit::Block::VarFnc));
  rows.push_back(BlockRow({}, kit::Block::Spacer));
  return rows;
}

// Built once at static initialisation and shared by every form, which binds the rows to its own
// record through member pointers.
const std::vector<kit::Row<R>> kRows = SinkRows();

// ReadAllEdits reads these boxes, then the footing group.
const std::vector<const char*> kReadOrder = {kFieldPlotPlane.indexBox,
                                             kMeshPlotPlane.indexBox,
                                             "XMagBox",
                                             "YMagBox",
                                             "PlotWidthBox",
                                             "NxeBox",
                                             "NyeBox",
                                             "NzeBox",
                                             "XDimenBox",
                                             "YDimenBox",
                                             "ZDimenBox",
                                             "MaxitBox",
                                             "CGTolBox",
                                             "NsimBox",
                                             "GenSeedBox",
                                             "PoissonBox",
                                             "EModMeanBox",
                                             "EModSDBox",
                                             "XScaleBox",
                                             "YScaleBox",
                                             "ZScaleBox",
                                             "VarFncBox"};

// ---- the footing group

// Columns of a footing row inside the group box.
constexpr int kNodeBoxW = 40, kLoadBoxW = 60;
// The engine takes at most two footings: the form offers no more, though a
// data file may hold up to five.
constexpr int kMaxFootings = 2;

// The box starts 2 after its label ends. Example: the x-start label at 8, width 68, puts its box
// at 78.
kit::LoadField<Footing3D> FootingField(const char* label, const char* caption, const char* control, const char* field,
                                       std::variant<int32_t Footing3D::*, float Footing3D::*> member, int labelLeft,
                                       int labelWidth, int width) {
  return {.label = label,
          .caption = caption,
          .control = control,
          .field = field,
          .member = member,
          .labelLeft = labelLeft,
          .labelWidth = labelWidth,
          .left = labelLeft + labelWidth + 2,
          .width = width};
}

// The last argument caps the count the form accepts at two.
const kit::LoadKind kFootingKind{"RGD",
                                 {"NumRGDHelpButton", "Rigid Footing Specifications", "HelpNumRGD.txt"},
                                 "NumRGDGroup",
                                 "Number of rigid footings:",
                                 "NumRGD",
                                 "RGDSpecs",
                                 "Rigid Footing Locations and Loads",
                                 kMaxFootings};
// The first caption carries %d, which numbers each footing row. The control and field names pair
// each box with its word in the data file and messages.
const kit::LoadField<Footing3D> kFootingFields[] = {
    FootingField("RGDXStartNodeLabel", "%d) x-start:", "RGDXStartNodeBox", "XStart", &Footing3D::XStart, 8, 68,
                 kNodeBoxW),
    FootingField("RGDXStopNodeLabel", "x-end:", "RGDXStopNodeBox", "XEnd", &Footing3D::XEnd, 124, 40, kNodeBoxW),
    FootingField("RGDYStartNodeLabel", "y-start:", "RGDYStartNodeBox", "YStart", &Footing3D::YStart, 212, 50,
                 kNodeBoxW),
    FootingField("RGDYStopNodeLabel", "y-end:", "RGDYStopNodeBox", "YEnd", &Footing3D::YEnd, 310, 40, kNodeBoxW),
    FootingField("RGDLoadLabel", "load mean:", "RGDLoadBox", "Load", &Footing3D::Load, 400, 68, kLoadBoxW),
    FootingField("RGDLoadSDLabel", "load SD:", "RGDLoadSDBox", "LoadSD", &Footing3D::LoadSD, 538, 54, kLoadBoxW),
};
// The last box ends at 538 + 54 + 2 + 60 = 654, which fits inside this width.
constexpr kit::LoadGeometry kFootingGeometry{.boxWidth = 662};

// ---- reader messages

constexpr LineMessages kElementMessages{
    "Input file ends before number of elements entry. Using defaults for remainder of data.",
    "Number of elements not specified by input data file. Using defaults.",
    "Error reading number of elements. Please check input data file.", true};
// Covers three cases: the file ends, the line has no value, or the value does not parse.
constexpr LineMessages kSizeMessages{
    "Input file ends before element dimension entry. Using defaults for remainder of data.",
    "Element dimensions not specified by input data file. Using defaults.",
    "Error reading element dimensions. Please check input data file.", true};
// Used both at end of file and for an empty footing line.
constexpr const char* kFootingMissing = "Input file missing complete rigid footing info. Please check input data file.";
// Shown after the correlation lengths' message when that line ends the
// reading, so that the defaults below it are not taken for the file's.
constexpr const char* kScaleAbandoned =
    "The rest of the input file was not read. Using defaults for remainder of data.";

// Written as the flag character, the selector, and the plane as a triple.
constexpr const char* kFieldPlotFormat = "Display log-E field (t/f)? . . . . . . . . . . .  %c %d %d %d %d\n";
constexpr const char* kMeshPlotFormat = "Display displaced FE mesh (t/f)? . . . . . . . .  %c %d %d %d %d\n";

// Clamps count so that a negative count gives no rows and a count above kMaxLoads gives the whole
// array, never past it.
std::span<const Footing3D> InUse(const std::array<Footing3D, kMaxLoads>& footings, int32_t count) {
  return std::span(footings).first(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, kMaxLoads)));
}

}  // namespace

SinkParams DefaultSinkParams() { return SinkParams{}; }

// With the plot off, writes {Nxe / 2, 0, 0} and succeeds; for example, Nxe 60 gives {30, 0, 0}.
// With the plot on, an axis outside x to z fails and leaves that triple in place.
bool WrittenPlane(bool on, int32_t index, int32_t axis, int32_t Nxe, PlaneTriple& triple) {
  triple = {Nxe / 2, 0, 0};
  if (!on) return true;
  if (axis < kXAxis || axis > kZAxis) return false;
  triple = TripleOf(index, axis);
  return true;
}

// Each value changes only if it was read. A word not starting with t or f keeps the old flag.
// Example: "t 1 0 15 0" sets flag 1 and selector 1, then passes {0, 15, 0} to PlaneOf.
void ReadPlotValues(const char* value, uint8_t& flag, int32_t& sel, int32_t& index, int32_t& axis) {
  char word[kDataLineSize] = "";
  int32_t second = 0;
  PlaneTriple t{0, 0, 0};
  const int n = std::sscanf(value, "%255s %d %d %d %d", word, &second, &t[0], &t[1], &t[2]);
  if (n >= 1) {
    if (word[0] == 't') flag = 1;
    if (word[0] == 'f') flag = 0;
  }
  if (n >= 2) sel = second;
  if (n >= 3) PlaneOf(t, index, axis);
}

// The rows are built before the selectors and the footing table, because these bind to members of
// params. InitForm runs last, once every control it may touch exists.
TForm1::TForm1(Environment& env) : kit::Form(Info(), env) {
  BuildRows<R>(params, kRows,
               {.sim = &params.Sim,
                .simLabels = &soil::kStcol3dSimLabels,
                .dims = soil::Dimensions::Three,
                .simMessages = &soil::kStsink3dSimMessages},
               kReadOrder);
  fieldPlane_ = std::make_unique<PlotPlaneSelector>(context(), kFieldPlotPlane, params.PltFldIndex, params.PltFldPlane);
  meshPlane_ = std::make_unique<PlotPlaneSelector>(context(), kMeshPlotPlane, params.PltMeshIndex, params.PltMeshPlane);

  footings_ = std::make_unique<kit::LoadTable<Footing3D>>(context(), kFootingKind, kFootingFields, params.Footings,
                                                          params.NumRGD, Footing3D{}, kFootingGeometry);
  // A new count changes the group's height, so the layout below it is redone.
  footings_->onCountChanged = [this] { setLoadBoxes(); };
  for (const kit::FieldControl& f : footings_->NamedFields()) NameField(f.field, f.control);
  NameField("PltFldIndex", kFieldPlotPlane.indexBox);
  NameField("PltFldPlane", kFieldPlotPlane.axisBox);
  NameField("PltMeshIndex", kMeshPlotPlane.indexBox);
  NameField("PltMeshPlane", kMeshPlotPlane.axisBox);

  const HelpTopic loadTopics[] = {kFootingKind.help};
  InitForm(kit::SettlementResultActions(), loadTopics);
}

TForm1::~TForm1() = default;

// The plane selectors are not rows, so each shows the new record on its own.
void TForm1::SetRecordDefaults() {
  params = DefaultSinkParams();
  ShowRecord();
  fieldPlane_->ShowRecord();
  meshPlane_->ShowRecord();
}

// A plane selector is usable only while its plot's check box is ticked.
void TForm1::UpdateDependentControls() {
  fieldPlane_->SetEnabled(get<forms::CheckBox>("PltFldCheckBox").checked());
  meshPlane_->SetEnabled(get<forms::CheckBox>("PltMeshCheckBox").checked());
  kit::EnableMeshPlotControls(*this);
}

// The base layout must run first because every position here is taken from a help button it has
// placed. setLoadBoxes reads the footing help button's new top, so it must come last.
void TForm1::LayoutRows() {
  kit::Form::LayoutRows();
  fieldPlane_->Place(get<forms::Button>("PltFldHelpButton").top() + kit::kRowStep);
  meshPlane_->Place(get<forms::Button>("PltMeshHelpButton").top() + kit::kRowStep);
  footings_->helpButton().setTop(get<forms::Button>("VarFncHelpButton").top() + kLoadHelpStep);
  setLoadBoxes();
}

void TForm1::setLoadBoxes() {
  const int help = footings_->helpButton().top();
  // The footing box is shown whatever the count (20 high for none).
  const int bottom = footings_->Place(help, help + kFootingBoxStep, true);
  // Keeps the spacer flush under the group, wherever the group's height leaves it.
  get<forms::Panel>("BottomSpacerPanel").setTop(bottom);
}

void TForm1::ReadProgramEdits() {
  kit::Form::ReadProgramEdits();
  // The count is read before the rows, so that the rows are read for the new count.
  footings_->CountReadExecute();
  footings_->SpecsReadExecute();
}

// ---- checks before a run

// A plot that is on needs a plane: a node index of at least 1.
bool TForm1::CheckPlotPlanes() {
  const SinkParams& p = params;
  return (p.PltFld && p.PltFldIndex < 1 &&
          Ask("You have specified that a plane of the first random field is to be output, but have not properly "
              "specified the plane. Do you wish to revise this?")) ||
         (p.PltMesh && p.PltMeshIndex < 1 &&
          Ask("You have specified that a plane of the displaced mesh is to be output, but have not properly "
              "specified the plane. Do you wish to revise this?"));
}

// True stops the run. Because of short-circuiting, the footing and plane questions come only after
// every earlier check has passed or the user has declined to revise.
bool TForm1::CheckBeforeRun() {
  const SinkParams& p = params;
  return kit::CheckSettlementInput(simulation(), {p.XDimen, p.YDimen, p.ZDimen}, p.Poisson, p.EModMean, p.EModSD,
                                   {p.Nxe, p.Nye, p.Nze}, env().dialogs) ||
         CheckFootings() || CheckPlotPlanes();
}

// Declining a count question does not stop the check; the listed footings are still examined.
bool TForm1::CheckFootings() {
  const SinkParams& p = params;
  // Files may hold up to five footings; the engine takes two.
  if (p.NumRGD <= 0 ? Ask("You have not specified any loads. Do you wish to revise this?")
                    : p.NumRGD > kMaxFootings && Ask("You have specified too many rigid footing loads. The current version of "
                                          "STSINK3D only allows two footings. Do you wish to revise this?"))
    return true;
  // Computed in 64 bits so that Nxe + 1 cannot overflow. Example: Nxe 60 gives lastX 61, so node
  // 62 is out of range.
  const int64_t lastX = int64_t{p.Nxe} + 1, lastY = int64_t{p.Nye} + 1;
  auto outside = [](int32_t node, int64_t last) { return node < 1 || node > last; };
  int k = 1;
  for (const Footing3D& f : InUse(p.Footings, p.NumRGD)) {
    // A reversed or empty range is reported instead of a range error, never together with one.
    if (f.XEnd <= f.XStart || f.YEnd <= f.YStart) {
      if (Ask(strformat(
              "Rigid footing #%d: right node is at or to the left of the left node. Do you wish to revise this?", k)))
        return true;
    } else if ((outside(f.XStart, lastX) || outside(f.XEnd, lastX) || outside(f.YStart, lastY) ||
                outside(f.YEnd, lastY)) &&
               Ask(strformat("Rigid footing #%d: one or more of left or right node numbers are out of range. Do you "
                             "wish to revise this?",
                             k))) {
      return true;
    }
    ++k;
  }
  return false;
}

// ---- the data file

void TForm1::WritePlotLine(std::string& out, const char* format, bool on, int32_t sel, int32_t index, int32_t axis,
                           const char* badPlane) {
  // On a bad axis, the error is shown but the line is still written, with the triple WrittenPlane
  // left.
  PlaneTriple t{};
  if (!WrittenPlane(on, index, axis, params.Nxe, t)) ShowError(badPlane);
  writef(out, format, FlagChar(on), sel, t[0], t[1], t[2]);
}

// The line order here must match the order ReadLines expects, from the two plot lines through the
// footing rows to the plotting section.
void TForm1::WriteProgramLines(std::string& out) {
  const SinkParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  WritePlotLine(out, kFieldPlotFormat, p.PltFld != 0, p.PltFldSel, p.PltFldIndex, p.PltFldPlane,
                "Random field plot plane must be perpendicular to one of x, y, or z axes. This error shouldn't "
                "occur! Please check output data file manually.");
  WritePlotLine(out, kMeshPlotFormat, p.PltMesh != 0, p.PltMeshSel, p.PltMeshIndex, p.PltMeshPlane,
                "Displaced mesh plot plane must be perpendicular to one of x, y, or z axes. This error shouldn't "
                "occur! Please check output data file manually.");
  kit::WriteOutputFlagLines(out, p);
  writef(out, "Number of elements in X, Y, Z directions . . . .  %d %d %d\n", p.Nxe, p.Nye, p.Nze);
  WriteRealTripleLine(out, "Element size in X, Y, and Z directions . . . . .  %f %f %f\n", p.XDimen, p.YDimen,
                      p.ZDimen);
  writef(out, "Max iterations, covergence tolerance . . . . . .  %d %f\n", p.Maxit, static_cast<double>(p.CGTol));
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  kit::WritePoissonLine(out, p.Poisson);
  kit::WriteModulusLine(out, p.EModMean, p.EModSD);
  sim.WriteScaleLine(out);
  sim.WriteVarFncLine(out);
  kit::WriteLoadingHeading(out);
  writef(out, "Number of rigid footings (max 5) . . . . . . . .  %d\n", p.NumRGD);
  int k = 1;
  // Writes only the footings in use; each line's leading number counts from 1.
  for (const Footing3D& f : InUse(p.Footings, p.NumRGD))
    writef(out, "%d: x-start, x-end, y-start, y-end, load, sd . .  %d %d %d %d %f %f\n", k++, f.XStart, f.XEnd,
            f.YStart, f.YEnd, static_cast<double>(f.Load), static_cast<double>(f.LoadSD));
  kit::WritePlottingSection(out, p);
}

// The result of ReadLines is ignored. Wherever the reading stopped, the controls are refreshed
// from the record here.
void TForm1::ReadProgramLines(DataReader& r) {
  ReadLines(r);
  // The readers store into the record; the controls show it once at the
  // end, on every way out of the reading.
  ShowCells();
  fieldPlane_->ShowRecord();
  meshPlane_->ShowRecord();
  UpdateDependentControls();
  setLoadBoxes();
}

bool TForm1::ReadPlotLine(DataReader& r, const char* eofMessage, uint8_t& flag, int32_t& sel, int32_t& index,
                          int32_t& axis) {
  // Returns false only at end of file. A line without a value leaves the record as it was and lets
  // the reading go on.
  if (!r.next(eofMessage)) return false;
  if (const char* v = r.value()) ReadPlotValues(v, flag, sel, index, axis);
  return true;
}

// "%d %f": one value sets the iteration limit only; a line without a value
// is passed over silently.
bool TForm1::ReadIterationLine(DataReader& r) {
  // Reaching the end of the file here ends the reading. A line that does not parse is reported,
  // but the reading still continues.
  if (!r.next("Input file ends before iterations and convergence tolerance entry. Using defaults for remainder of "
              "data."))
    return false;
  const char* v = r.value();
  if (!v) return true;
  int32_t maxit = 0;
  float tol = 0;
  const int n = std::sscanf(v, "%d %f", &maxit, &tol);
  if (n < 1) {
    r.message("Error reading max iterations and convergence tolerance. Please check input data file.");
    return true;
  }
  params.Maxit = maxit;
  if (n >= 2) params.CGTol = tol;
  return true;
}

// A correlation-length line without a number ends the reading; a second
// notice says so, as the message itself speaks only of the lengths.
bool TForm1::ReadScaleLine(DataReader& r) {
  // The extra notice appears only when the stop came from the scale line's own parse error, not
  // from end of file.
  if (simulation().ReadScaleLine(r)) return true;
  if (r.stopMessage() == soil::kStsink3dSimMessages.scale.error) ShowError(kScaleAbandoned);
  return false;
}

bool TForm1::ReadFootings(DataReader& r) {
  SinkParams& p = params;
  // A failure here, whether at end of file or on a bad count, ends the reading.
  if (!kit::ReadLoadCountLine(r, "No loads specified in input file! Abandoning input file.",
                              "Error reading number of rigid footings. Please check input data file.", p.NumRGD))
    return false;
  // Reads at most kMaxLoads rows, even if the count is larger.
  for (int k = 0; k < p.NumRGD && k < kMaxLoads; ++k) {
    if (!r.next(kFootingMissing)) return false;
    const char* v = r.value();
    if (r.length() == 0) {
      r.stop(kFootingMissing);
      return false;
    }
    // Starts from the stored entry and stores it back only after a full parse. A bad row therefore
    // stops the reading with earlier rows updated, and that row and the rest unchanged.
    Footing3D f = p.Footings[static_cast<std::size_t>(k)];
    const int n =
        v ? std::sscanf(v, "%d %d %d %d %f %f", &f.XStart, &f.XEnd, &f.YStart, &f.YEnd, &f.Load, &f.LoadSD) : 0;
    if (n < 5) {
      r.stop("Input file missing complete rigid footing info. Please check input file.");
      return false;
    }
    // Five values mean no SD was given, and the SD then becomes 0 instead of keeping the old one.
    if (n == 5) f.LoadSD = 0;
    p.Footings[static_cast<std::size_t>(k)] = f;
  }
  return true;
}

bool TForm1::ReadLines(DataReader& r) {
  SinkParams& p = params;
  soil::SimulationBlock& sim = simulation();
  if (!ReadPlotLine(r,
                    "Input file ends before 'display log-elastic modulus field' flag. Using defaults for remainder "
                    "of data.",
                    p.PltFld, p.PltFldSel, p.PltFldIndex, p.PltFldPlane))
    return false;
  // The check boxes and selectors are shown as soon as their lines are read, so dependent controls
  // match even if a later line stops the reading.
  ShowFlag(get<forms::CheckBox>("PltFldCheckBox"), p.PltFld);
  fieldPlane_->ShowRecord();
  if (!ReadPlotLine(r, "Input file ends before 'display displaced mesh' flag. Using defaults for remainder of data.",
                    p.PltMesh, p.PltMeshSel, p.PltMeshIndex, p.PltMeshPlane))
    return false;
  ShowFlag(get<forms::CheckBox>("PltMeshCheckBox"), p.PltMesh);
  meshPlane_->ShowRecord();
  UpdateDependentControls();
  if (!kit::ReadOutputFlagLines(r, p) || !ReadIntTripleLine(r, kElementMessages, p.Nxe, p.Nye, p.Nze, {}) ||
      !ReadRealTripleLine(r, kSizeMessages, p.XDimen, p.YDimen, p.ZDimen, {}) || !ReadIterationLine(r) ||
      !sim.ReadNsimLine(r) || !sim.ReadGenSeedLine(r) || !kit::ReadPoissonLine(r, p.Poisson) ||
      !kit::ReadModulusLine(r, p.EModMean, p.EModSD) || !ReadScaleLine(r) || !sim.ReadVarFncLine(r))
    return false;
  if (!kit::SkipHeading(r) || !ReadFootings(r)) return false;
  // Resizes the footing group for the count just read, before the plotting section is read.
  setLoadBoxes();
  return kit::ReadPlottingSection(r, p);
}

// ---- histograms: by footing and by footing pair

std::optional<HistKindSpec> TForm1::HistKindSpecFor(int kind) const {
  HistKindSpec hist;
  const SinkParams& p = params;
  // Numbers the footings 1 to the clamped count, matching the engine's column order.
  const int32_t count = std::clamp<int32_t>(p.NumRGD, 0, kMaxLoads);
  std::vector<int32_t> numbers;
  for (int32_t k = 1; k <= count; ++k) numbers.push_back(k);
  switch (kind) {
    case 0:
      hist = {.kind = 0,
              .action = "ViewSetHist",
              .heading = "Settlement Histogram Options",
              .groupCaption = "Plot Settlement of Footing:",
              .items = kit::NumberedItems("%d", numbers),
              .extension = ".set",
              .quantities = kit::NumberedItems("Settlement of footing %d", numbers)};
      // With no footings, the selection group is disabled.
      hist.groupEnabled = count > 0;
      return hist;
    case 1: {
      // Every pair i < j, in the engine's .dif column order. Example: three footings give (1,2),
      // (1,3) and (2,3); two give only (1,2), and fewer than two disable the group.
      std::vector<kit::NodePair> pairs;
      for (int32_t i = 1; i <= count; ++i)
        for (int32_t j = i + 1; j <= count; ++j) pairs.push_back({i, j});
      hist = {.kind = 1,
              .action = "ViewDifHist",
              .heading = "Differential Settlement Histogram Options",
              .groupCaption = "Plot Diff Settlement Footing Pair:",
              .items = kit::PairItems(pairs),
              .extension = ".dif",
              .quantities = kit::PairItems(pairs, "Differential settlement of footings %d-%d")};
      hist.groupEnabled = count > 1;
      return hist;
    }
    case 2:
      hist = kit::ModulusHistKind(
          p, kit::NumberedItems("E_eff,%d", numbers),
          "Footing Effective Elastic Modulus or Average type to plot:", "Footing Effective Elastic Modulus to plot:");
      return hist;
    // Any kind other than 0, 1 or 2 has no histogram.
    default:
      return std::nullopt;
  }
}

}  // namespace korvel::stsink3d
