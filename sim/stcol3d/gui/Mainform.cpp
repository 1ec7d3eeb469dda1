// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stcol3d/gui/Mainform.h"

#include <algorithm>
#include <cstdio>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "kit/capacity2d.h"
#include "kit/checks.h"
#include "kit/meshlines.h"
#include "kit/pillar.h"
#include "soil/correlation.h"

namespace korvel::stcol3d {

namespace {

using R = Col3dParams;
using namespace kit::capacity;
using kit::IntBox, kit::RealBox;
auto Label = kit::Label<R>;
const soil::PropertyList& kProps = soil::kStfoot2dProperties;

// A row of three values: the row's label, then a narrow box and its label
// for x, y and z, in the columns of the correlation lengths' row.
constexpr int kBox3W = 70, kLabel3W = 80, kColumn3 = kBox3W + 4 + kLabel3W + 4;
constexpr int kBoxX = kBox, kBoxY = kBox + kColumn3, kBoxZ = kBox + 2 * kColumn3;

// The element type row and the radio group that sits 10 above its top.
constexpr int kElTypeStep = 29, kGroupRaise = 10, kGroupWidth = 160, kGroupHeight = 35;

constexpr kit::PropertySteps kPropertySteps{
    .first = kit::kRowStep, .frictionFirst = 34, .frictionSecond = kit::kRowStep};

// The plotted plane's row below the plot flag: the selector's controls,
// placed by LayoutRows. (A function, so that Row<R> is complete before the
// table's designated initialisers: GCC 12 fails on them otherwise.)
kit::Row<R> PlaneRow() { return {.step = kit::kRowStep}; }

const std::vector<kit::Row<R>> kRows = kit::Rows<R>({
    {kit::Capacity2dForm::FieldPlotRow<R>(), PlaneRow()},
    kit::PillarFlagRows<R>(),
    {{.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
      .cells = {Label("NumElLabel", "Number of elements:", kLabel, 170),
                IntBox("NxeBox", kBoxX, &R::Nxe, "Nxe", kBox3W),
                Label("NxeLabel", "in x-direction", kBoxX + kBox3W + 4, kLabel3W),
                IntBox("NyeBox", kBoxY, &R::Nye, "Nye", kBox3W),
                Label("NyeLabel", "in y-direction", kBoxY + kBox3W + 4, kLabel3W),
                IntBox("NzeBox", kBoxZ, &R::Nze, "Nze", kBox3W),
                Label("NzeLabel", "in z-direction", kBoxZ + kBox3W + 4, kLabel3W)}},
     {.help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
      .cells = {Label("ElSizeLabel", "Element size:", kLabel, 170),
                RealBox("XDimenBox", kBoxX, &R::XDimen, "XDimen", kBox3W),
                Label("XDimenLabel", "in x-direction", kBoxX + kBox3W + 4, kLabel3W),
                RealBox("YDimenBox", kBoxY, &R::YDimen, "YDimen", kBox3W),
                Label("YDimenLabel", "in y-direction", kBoxY + kBox3W + 4, kLabel3W),
                RealBox("ZDimenBox", kBoxZ, &R::ZDimen, "ZDimen", kBox3W),
                Label("ZDimenLabel", "in z-direction", kBoxZ + kBox3W + 4, kLabel3W)}},
     // ElTypeGroup, placed by LayoutRows.
     {.help = {"ElTypeHelpButton", "8 or 20 Node Elements", "HelpElType.txt"}, .step = kElTypeStep}},
    kit::SolverRows<R>(kElTypeStep),
    kit::SoilRows<R>(),
});

// ReadAllEdits after the plot property and index (ReadProgramEdits).
const std::vector<const char*> kReadOrder = {"NxeBox",
                                             "NyeBox",
                                             "NzeBox",
                                             "XDimenBox",
                                             "YDimenBox",
                                             "ZDimenBox",
                                             "DispIncBox",
                                             "PlastTolBox",
                                             "BearTolBox",
                                             "MaxstBox",
                                             "MaxitBox",
                                             "NsimBox",
                                             "GenSeedBox",
                                             "XScaleBox",
                                             "YScaleBox",
                                             "ZScaleBox",
                                             "VarFncBox",
                                             kit::kReadProperties,
                                             kit::kReadCorrelations};

std::vector<ResultAction> Col3dResultActions() {
  return {results::MenuViewField, results::MenuViewSummary, kit::PillarHistogramAction()};
}

constexpr const char* kFieldPlotLine = "Display random field? [realization][prop][plane]  %c %d %s %d %d %d\n";

}  // namespace

Col3dParams DefaultCol3dParams() { return Col3dParams{}; }

int32_t DefaultPlotIndex(int32_t Nxe) { return std::max<int32_t>(1, Nxe / 2); }

TForm1::TForm1(Environment& env) : kit::Form(Info(), env) {
  BuildRows<R>(params, kRows,
               {.properties = &kProps,
                .props = params.Props.data(),
                .tanPhi = &params.TanPhi,
                .sim = &params.Sim,
                .simLabels = &soil::kStcol3dSimLabels,
                .dims = soil::Dimensions::Three,
                .plotProperties = &kProps,
                .propertySteps = kPropertySteps},
               kReadOrder);
  plane_ = std::make_unique<PlotPlaneSelector>(context(), kFieldPlotPlane, params.PltFldIndex, params.PltFldPlane);
  // Ticking the plot flag enables the plane's controls as well as the
  // property list.
  simulation().onFieldPlotChanged = [this] { UpdateDependentControls(); };

  // No displaced mesh: the block's background field controls are not in use.
  for (const char* name : {"ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldLabel", "GreyFldBox"})
    find(name)->setVisible(false);

  auto& group = add<forms::RadioGroup>("ElTypeGroup");
  group.setCaption("Nodes per element");
  group.setItems({"8", "20"});
  group.setColumns(2);
  group.setGeometry(kLabel, 0, kGroupWidth, kGroupHeight);
  group.onClick = [this] { ElTypeReadExecute(); };

  NameField("PltFldIndex", kFieldPlotPlane.indexBox);
  NameField("PltFldPlane", kFieldPlotPlane.axisBox);
  NameField("ElType", "ElTypeGroup");
  InitForm(Col3dResultActions());
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  params = DefaultCol3dParams();
  ShowRecord();
  plane_->ShowRecord();
  ShowElType();
  ShowSoilRecord();
}

void TForm1::ShowElType() { get<forms::RadioGroup>("ElTypeGroup").setItemIndex(params.ElType == 20 ? 1 : 0); }

void TForm1::ElTypeReadExecute() {
  const int32_t nodes = get<forms::RadioGroup>("ElTypeGroup").itemIndex() == 1 ? 20 : 8;
  if (nodes == params.ElType) return;
  params.ElType = nodes;
  FormChanged = true;
}

void TForm1::UpdateDependentControls() {
  simulation().EnableFieldPlotType();
  plane_->SetEnabled(get<forms::CheckBox>("PltFldCheckBox").checked());
}

void TForm1::LayoutRows() {
  kit::Form::LayoutRows();
  plane_->Place(find("PltFldHelpButton")->top() + kit::kRowStep);
  get<forms::RadioGroup>("ElTypeGroup").setTop(find("ElTypeHelpButton")->top() - kGroupRaise);
}

// The plot property, the plot index while the plot is on, then the rest in
// row order.
void TForm1::ReadProgramEdits() {
  simulation().PltFldTypeReadExecute();
  if (params.Sim.PltFld) plane_->IndexReadExecute();
  kit::Form::ReadProgramEdits();
}

// ---- checks before a run

bool TForm1::CheckBeforeRun() {
  const Col3dParams& p = params;
  soil::SimulationBlock& sim = simulation();
  using kit::NotPositive;
  return (p.Sim.PltFld && p.PltFldIndex < 1 &&
          Ask("You have specified that a plane of the first random field is to be output, but have not properly "
              "specified the plane. Do you wish to revise this?")) ||
         ((p.Nxe < 1 || p.Nye < 1 || p.Nze < 1) &&
          Ask("You have specified a non-positive number of elements. Do you wish to revise this?")) ||
         ((NotPositive(p.XDimen) || NotPositive(p.YDimen) || NotPositive(p.ZDimen)) &&
          Ask("You have specified a non-positive element size. Do you wish to revise this?")) ||
         kit::CheckSolverValues(env().dialogs, kit::kPillarTexts.dispIncCheck,
                                {p.DispInc, p.PlastTol, p.BearTol, p.Maxst, p.Maxit}) ||
         sim.CheckNsim() || sim.CheckGenSeed() || sim.CheckScale() || sim.CheckVarFnc() ||
         soil::CheckCorrelations(kProps, correlations, env().dialogs);
}

// ---- the data file

// The plane of line 5: the chosen one while the plot is on and its index
// is at least 1, otherwise the x-plane at half the mesh (never index 0,
// which the reader would refuse).
PlaneTriple TForm1::WrittenPlane() const {
  const Col3dParams& p = params;
  if (p.Sim.PltFld && p.PltFldIndex >= 1) return TripleOf(p.PltFldIndex, p.PltFldPlane);
  return TripleOf(DefaultPlotIndex(p.Nxe), kXAxis);
}

void TForm1::WriteProgramLines(std::string& out) {
  const Col3dParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  const PlaneTriple plane = WrittenPlane();
  writef(out, kFieldPlotLine, FlagChar(p.Sim.PltFld), p.Sim.PltFldRealization, p.Sim.PltFldType, plane[0], plane[1],
          plane[2]);
  writef(out, kit::kPillarTexts.normalizeLine, FlagChar(p.NormPill));
  writef(out, kit::kPillarTexts.samplesLine, FlagChar(p.Samples));
  writef(out, "Number of elements in X, Y, Z directions . . . .  %d %d %d\n", p.Nxe, p.Nye, p.Nze);
  WriteRealTripleLine(out, "Element size in X, Y, and Z directions . . . . .  %f %f %f\n", p.XDimen, p.YDimen,
                      p.ZDimen);
  writef(out, "Number of nodes per element (8 or 20)  . . . . .  %d\n", p.ElType);
  kit::WriteIncrementLine(out, "Displacement increment, plastic tol, bearing tol  ", p.DispInc, p.PlastTol, p.BearTol);
  kit::WriteStepsLine(out, p.Maxst, p.Maxit);
  WriteProperties(out);
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  sim.WriteScaleLine(out);
  sim.WriteVarFncLine(out);
  soil::WriteCorrelationTable(out, kProps, correlations);
}

void TForm1::ReadProgramLines(DataReader& r) {
  ReadLines(r);
  // The readers store into the record; the controls show it once at the end.
  ShowCells();
  ShowElType();
  plane_->ShowRecord();
  UpdateDependentControls();
}

bool TForm1::ReadLines(DataReader& r) {
  Col3dParams& p = params;
  soil::SimulationBlock& sim = simulation();
  bool planeRead = false;
  if (!ReadFieldPlotLine(r, planeRead)) return false;
  UpdateDependentControls();
  if (!ReadFlagLine(r, kit::kPillarTexts.normalizeEof, p.NormPill, nullptr) ||
      !ReadFlagLine(r, kit::kPillarTexts.samplesEof, p.Samples, nullptr) || !ReadElementCountLine(r, planeRead) ||
      !ReadRealTripleLine(r, kElementSizeMessages, p.XDimen, p.YDimen, p.ZDimen, {}) || !ReadElTypeLine(r) ||
      !kit::ReadIncrementLine(r, p.DispInc, p.PlastTol, p.BearTol) || !kit::ReadStepsLine(r, p.Maxst, p.Maxit))
    return false;
  return ReadProperties(r) && sim.ReadNsimLine(r) && sim.ReadGenSeedLine(r) && sim.ReadScaleLine(r) &&
         sim.ReadVarFncLine(r) && grid().Read(r);
}

// Line 5: the flag, realisation and property (the simulation block's
// reader), then the plane triple. The plane is parsed into a local and
// stored only when the line gives one; otherwise the record keeps its
// plane, and the element counts' line puts it at half the mesh.
bool TForm1::ReadFieldPlotLine(DataReader& r, bool& planeRead) {
  if (!simulation().ReadFieldPlotLine(r)) return false;
  const char* v = r.value();
  if (!v) return true;
  char flag[kDataLineSize] = "", code[kDataLineSize] = "";
  int32_t realization = 0;
  PlaneTriple t{};
  const int n = std::sscanf(v, "%255s %d %255s %d %d %d", flag, &realization, code, &t[0], &t[1], &t[2]);
  if (n == 4 || n == 5) {
    if (params.Sim.PltFld) r.message("Incomplete plot plane specification on line 5 of the data file. Using default.");
  } else if (n == 6) {
    planeRead = PlaneOf(t, params.PltFldIndex, params.PltFldPlane);
    if (!planeRead)
      r.message("Plot plane specification on line 5 does not have a non-zero component. Using default plot plane.");
  }
  return true;
}

// Line 8, "%d %d %d": one value sets all three counts, two give z the y
// value. A line that reads puts a plane the data file did not give at half
// the elements in x.
bool TForm1::ReadElementCountLine(DataReader& r, bool planeRead) {
  Col3dParams& p = params;
  if (!ReadIntTripleLine(r, kElementCountMessages, p.Nxe, p.Nye, p.Nze, {})) return false;
  int32_t first = 0;
  const char* v = r.value();
  if (!planeRead && v && std::sscanf(v, "%d", &first) == 1) {
    p.PltFldIndex = DefaultPlotIndex(p.Nxe);
    p.PltFldPlane = kXAxis;
  }
  return true;
}

bool TForm1::ReadElTypeLine(DataReader& r) {
  if (!r.next("Input file ends before 'number of nodes per element' entry. Using defaults for remainder of data."))
    return false;
  const char* v = r.value();
  if (!v) {
    r.message("Number of nodes per element not specified in input file. Using default.");
    return true;
  }
  int32_t nodes = 0;
  if (std::sscanf(v, "%d", &nodes) != 1) {
    r.message("Error reading number of nodes per element. Please check input file.");
    return true;
  }
  if (nodes == 8 || nodes == 20) {
    params.ElType = nodes;
    return true;
  }
  r.message(
      "The number of elements per node must be either 8 or 20. Please check input file. Using default value of 8 "
      "nodes per element.");
  params.ElType = 8;
  return true;
}

// ---- histograms: one quantity, its group hidden

std::optional<HistKindSpec> TForm1::HistKindSpecFor(int kind) const {
  if (kind != 0) return std::nullopt;
  return kit::PillarHistKind();
}

}  // namespace korvel::stcol3d
