// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stseep3d/gui/Mainform.h"

#include <cstdio>
#include <span>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "kit/checks.h"

namespace korvel::stseep3d {

namespace {

using R = SeepParams;
using kit::Check, kit::IntBox, kit::RealBox;
using kit::NotPositive;
auto Label = kit::Label<R>;
using namespace kit::seepage;

// The wall count group sits in its row; the element counts below it sit in
// the group box "Number of Elements", whose caption needs a taller step.
constexpr int kWallGroupWidth = 330, kWallGroupHeight = 37, kGroupRaise = 5;
constexpr int kWallRowStep = 30, kFirstCountStep = 58, kCountStep = 26, kBelowBoxStep = 36;
constexpr int kCountBoxLeft = kLabel - 8, kCountBoxWidth = kBox2 + 96 + 130 + 8 - kCountBoxLeft;
// The element sizes line up with the correlation lengths below them.
constexpr int kSizeW = 70, kYSize = 390, kZSize = 548;

const kit::Row<R> kFlowRows[] = {
    {.help = {"FlowHelpButton", "Output Flow Rate Flag", "HelpFlow.txt"},
     .cells = {Check<R>("OutputFlowCheckBox",
                        "Output flow rates, exit gradients (if walls), and uplift forces (if 2 walls)?", kLabel,
                        kCheckWidth + 80, &R::OutputFlow, "OutputFlow")}},
};

// The walls, the element counts and sizes of the block.
const kit::Row<R> kWallRows[] = {
    {.help = {"NumWallHelpButton", "Number of Walls", "HelpNumWall.txt"}, .step = kWallRowStep},
    {.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
     .cells = {IntBox<R>("nxeBox", kBox, &R::Nxe, "Nxe"), Label("nxeLabel", "in x-direction", kBox + 96, 130),
               IntBox<R>("nyeBox", kBox2, &R::Nye, "Nye"), Label("nyeLabel", "in y-direction", kBox2 + 96, 130)},
     .step = kFirstCountStep},
    {.cells = {IntBox<R>("nx2Box", kBox, &R::Nx2, "Nx2"), Label("nx2Label", "to right of wall", kBox + 96, 130),
               IntBox<R>("nc1Box", kBox2, &R::Nc1, "Nc1"), Label("nc1Label", "depth of wall", kBox2 + 96, 130)},
     .step = kCountStep},
    {.cells = {IntBox<R>("nx3Box", kBox, &R::Nx3, "Nx3"), Label("nx3Label", "to right of right wall", kBox + 96, 130),
               IntBox<R>("nc2Box", kBox2, &R::Nc2, "Nc2"), Label("nc2Label", "depth of right wall", kBox2 + 96, 130)},
     .step = kCountStep},
    {.cells = {IntBox<R>("nzeBox", kBox, &R::Nze, "Nze"), Label("nzeLabel", "in z-direction", kBox + 96, 130)},
     .step = kCountStep},
    {.help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
     .cells = {Label("ElSizeLabel", "Element dimensions:", kLabel, 170),
               RealBox<R>("XDimenBox", kBox, &R::XDimen, "XDimen", kSizeW),
               Label("XDimenLabel", "x-direction", kBox + kSizeW + 4, 80),
               RealBox<R>("YDimenBox", kYSize, &R::YDimen, "YDimen", kSizeW),
               Label("YDimenLabel", "y-direction", kYSize + kSizeW + 4, 80),
               RealBox<R>("ZDimenBox", kZSize, &R::ZDimen, "ZDimen", kSizeW),
               Label("ZDimenLabel", "z-direction", kZSize + kSizeW + 4, 80)},
     .step = kBelowBoxStep},
    {.help = {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, .block = kit::Block::Nsim},
    {.help = {"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, .block = kit::Block::GenSeed},
};

const kit::Row<R> kFieldRows[] = {
    {.help = {"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, .block = kit::Block::Scale},
    {.help = {"VarFncHelpButton", "Spatial Correlation Function", "HelpVarFnc.txt"}, .block = kit::Block::VarFnc},
    {.block = kit::Block::Spacer},
};

std::vector<kit::Row<R>> SeepRows() {
  std::vector<kit::Row<R>> rows;
  auto append = [&rows](std::span<const kit::Row<R>> more) { rows.insert(rows.end(), more.begin(), more.end()); };
  append(kFlowRows);
  append(kit::ConductivityOutputRows<R>());
  append(kWallRows);
  rows.push_back(kit::ConductivityRow<R>());
  append(kFieldRows);
  return rows;
}

const std::vector<kit::Row<R>> kRows = SeepRows();

std::vector<ResultAction> SeepResultActions() {
  return {results::ViewSummary, kit::FlowRateHistAction(), kit::ConductivityHistAction()};
}

}  // namespace

SeepParams DefaultSeepParams() { return SeepParams{}; }

TForm1::TForm1(Environment& env) : kit::Form(Program("gstseep3d"), env) {
  kit::CreateWallCountBox(*this);
  BuildRows<R>(params, kRows,
               {.sim = &params.Sim,
                .simLabels = &soil::kStseep3dSimLabels,
                .dims = soil::Dimensions::Three,
                .simMessages = &soil::kStsink2dSimMessages},
               {});
  auto& group = add<forms::RadioGroup>("NumWallGroup");
  group.setCaption("Number of Walls");
  group.setItems({kit::kNumWallItems[0], kit::kNumWallItems[1], kit::kNumWallItems[2]});
  group.setColumns(3);
  group.setGeometry(kLabel, 0, kWallGroupWidth, kWallGroupHeight);
  group.onClick = [this] { NumWallReadExecute(); };
  NameField("NumWall", "NumWallGroup");
  kit::AdoptWallCounts(*this, kCountBoxLeft, {"nzeBox", "nzeLabel"});
  // The x count is read on a click too.
  find("nxeBox")->onClick = [this] { find("nxeBox")->fireExit(); };
  InitForm(SeepResultActions());
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  params = DefaultSeepParams();
  ShowRecord();
}

// The labels and enabled boxes follow the record's wall count, whatever
// the group showed before (New and Open after a file with walls).
void TForm1::UpdateDependentControls() {
  get<forms::RadioGroup>("NumWallGroup").setItemIndex(params.NumWall);
  kit::ShowWallControls(*this, params.NumWall);
}

void TForm1::LayoutRows() {
  kit::Form::LayoutRows();
  get<forms::RadioGroup>("NumWallGroup").setTop(find("NumWallHelpButton")->top() - kGroupRaise);
  kit::PlaceWallCounts(*this, kCountBoxLeft, kCountBoxWidth, "nzeBox", {"nzeBox", "nzeLabel"});
}

void TForm1::NumWallReadExecute() {
  const int selected = get<forms::RadioGroup>("NumWallGroup").itemIndex();
  if (selected < 0 || selected == params.NumWall) return;
  params.NumWall = selected;
  FormChanged = true;
  kit::ResetWallCounts(params, kWallResets);
  for (const char* name : {"nxeBox", "nx2Box", "nx3Box"}) ShowCell(name);
  kit::ShowWallControls(*this, params.NumWall);
}

void TForm1::ReadProgramEdits() {
  const SeepParams& p = params;
  auto read = [this](std::initializer_list<const char*> names) {
    for (const char* name : names) find(name)->fireExit();
  };
  read({"nxeBox", "nyeBox", "nzeBox"});
  if (p.NumWall > 0) read({"nx2Box", "nc1Box"});
  if (p.NumWall == 2) read({"nx3Box", "nc2Box"});
  read({"XDimenBox", "YDimenBox", "ZDimenBox", "NsimBox", "GenSeedBox", "CondMeanBox", "CondSDBox", "XScaleBox",
        "YScaleBox", "ZScaleBox", "VarFncBox"});
}

// ---- checks before a run

bool TForm1::CheckBeforeRun() {
  const SeepParams& p = params;
  return simulation().CheckVarFnc() ||
         ((NotPositive(p.XDimen) || NotPositive(p.YDimen) || NotPositive(p.ZDimen)) &&
          Ask("You have specified a non-positive element size. Do you wish to revise this?")) ||
         simulation().CheckScale() || kit::CheckConductivity(p, env().dialogs) ||
         (p.Nye <= 0 && Ask("The number of elements in the vertical direction must be greater than zero. Do you "
                            "wish to revise your entry?")) ||
         (p.Nze <= 0 && Ask("The number of elements in the z-direction (parallel to the walls, if any) must be "
                            "greater than zero. Do you wish to revise your entry?")) ||
         kit::CheckWallCounts(p, env().dialogs,
                              "The number of elements in the horizontal x-direction must be greater than zero. Do "
                              "you wish to revise your entry?");
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  const SeepParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  appendf(out, "Output flow, grads, uplifts (t/f)? . . . . . . .  %c\n", FlagChar(p.OutputFlow));
  kit::WriteConductivityOutputLines(out, p);
  kit::WriteWallCountLine(out, p);
  kit::WriteWallElementLines(out, p);
  appendf(out, "Number of elements in the Z direction  . . . . .  %d\n", p.Nze);
  WriteRealTripleLine(out, "Element size . . . . . . . . . . . . . . . . . .  %f %f %f\n", p.XDimen, p.YDimen,
                      p.ZDimen);
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  kit::WriteConductivityMeanLine(out, p);
  kit::WriteConductivitySDLine(out, p);
  sim.WriteScaleLine(out);
  sim.WriteVarFncLine(out);
}

void TForm1::ReadProgramLines(DataReader& r) {
  ReadLines(r);
  // The readers store into the record; the controls show it once at the end.
  ShowCells();
  UpdateDependentControls();
}

bool TForm1::ReadLines(DataReader& r) {
  SeepParams& p = params;
  soil::SimulationBlock& sim = simulation();
  constexpr const char* kFlowEof =
      "Input file ends before 'output flow rates' flag. Using defaults for remainder of data.";
  // A line too short to hold the flag ends the reading as the end of the
  // file does.
  if (!r.next(kFlowEof)) return false;
  const char* v = r.value();
  if (!v) {
    r.stop(kFlowEof);
    return false;
  }
  ParseFlag(v, p.OutputFlow);
  if (!kit::ReadConductivityOutputLines(
          r, p, "Input file ends before 'uniform conductivity' flag. Using defaults for remainder of data."))
    return false;
  if (!kit::ReadWallCountLine(r, p, kWallResets)) return false;
  if (!kit::ReadWallElementLines(r, p, "Input file missing number of elements in the y-direction. Using defaults."))
    return false;
  if (!ReadIntLine(r,
                   {"Input file ends before number of elements in z-direction. Using defaults for remainder of data.",
                    "Input file missing number of elements in the z-direction. Using default.",
                    "Error reading number of elements in z-direction. Please check input data file."},
                   p.Nze, nullptr))
    return false;
  if (!ReadRealTripleLine(r,
                          {"Input file ended before element dimensions. Using defaults for remainder of data.",
                           "Element size not specified in input file. Using defaults.",
                           "Error reading element size from input file. Please check input file."},
                          p.XDimen, p.YDimen, p.ZDimen, {}))
    return false;
  if (!sim.ReadNsimLine(r) || !sim.ReadGenSeedLine(r)) return false;
  if (!kit::ReadConductivityMeanLine(r, p) || !kit::ReadConductivitySDLine(r, p)) return false;
  if (!sim.ReadScaleLine(r) || !sim.ReadVarFncLine(r)) return false;
  r.stop();
  return false;
}

// ---- histograms

const HistKindSpec* TForm1::HistKindSpecFor(int kind) const {
  switch (kind) {
    case 0:
      histSpec_ = kit::FlowRateHistKind(params.NumWall);
      break;
    case 1:
      histSpec_ = kit::ConductivityHistKind(params);
      break;
    default:
      return nullptr;
  }
  return &histSpec_;
}

}  // namespace korvel::stseep3d
