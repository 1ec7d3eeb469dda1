// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stlevee2d/gui/Mainform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <span>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "core/numconv.h"
#include "kit/checks.h"

namespace korvel::stlevee2d {

namespace {

using R = LeveeParams;
using kit::Check, kit::IntBox, kit::RealBox;
using kit::NotPositive;
// These are shorthands for the kit's Label and TextBox makers bound to this record, used in the
// row tables below.
auto Label = kit::Label<R>;
auto Text = kit::TextBox<R>;
using namespace kit::seepage;

// The spacing row's radio group is taller than a row: it rises a little
// above its row, and the row below keeps clear of its foot.
constexpr int kSpacingGroupLeft = 240, kSpacingGroupWidth = 330, kGroupHeight = 37, kGroupRaise = 5;
// kSpacingStep is the spacing row's step; kBelowGroupStep is the next row's, large enough to clear
// the group's foot.
constexpr int kSpacingStep = 28, kBelowGroupStep = 38;

// This message is given when the constructor's debug code rows refuse a code outside the group.
constexpr const char* kBadDebugCode = "Error reading debug code. Please check input data file.";

// The program's own rows, in four runs between the shared ones (kit/seepage.h).
// They are plain arrays: GCC 12 fails on a braced list of rows that leaves
// out .cells when it becomes a vector.
// The flownet's lines and mesh.
const kit::Row<R> kFlownetRows[] = {
    {.help = {"StreamLinesHelpButton", "Show Streamlines on Flownet Flag", "HelpStreamlines.txt"},
     .cells = {Check<R>("StreamLinesCheckBox", "Show streamlines on flownet?", kLabelIndent, 210, &R::StreamLines,
                        "StreamLines"),
               Check<R>("ShowEqDropsCheckBox", "Show equipotential drops?", kLabel2 + 24, 200, &R::ShowEqDrops,
                        "ShowEqDrops")},
     .indented = true},
    {.cells = {Label("NumEqDropsLabel", "Number of equipotential drops:", kLabel2 + 40, 170),
               IntBox<R>("NumEqDropsBox", kBox2 + 80, &R::NumEqDrops, "NumEqDrops", 60)},
     .indented = true},
    {.help = {"ShowMeshHelpButton", "Show Finite Element Mesh on Flownet Flag", "HelpShowMesh.txt"},
     .cells = {Check<R>("ShowMeshCheckBox", "Show finite element mesh on flownet?", kLabelIndent, 400, &R::ShowMesh,
                        "ShowMesh")},
     .indented = true},
};

// Gradient fields and nodes, flow rates.
const kit::Row<R> kOutputRows[] = {
    {.help = {"GradStatsHelpButton", "Output Gradient Statistics Fields Flag", "HelpGradStats.txt"},
     .cells = {Check<R>("GradStatsCheckBox", "Output gradient mean and sd fields?", kLabel, 400, &R::GradStats,
                        "GradStats")}},
    {.help = {"GradNodesHelpButton", "Nodes for Gradient Output", "HelpGradNodes.txt"},
     .cells = {Label("GradNodesLabel", "Output gradient at node numbers:", kLabel, 200),
               Text("GradNodesBox", kBox + 56, 300, "GradNodes").readBy(kit::Calls<&TForm1::GradNodesReadExecute>)}},
    {.help = {"FlowHelpButton", "Output Flow Rate Flag", "HelpFlow.txt"},
     .cells = {Check<R>("OutputFlowCheckBox", "Output flow rates and downstream free surface elevation?", kLabel,
                        kCheckWidth, &R::OutputFlow, "OutputFlow")}},
};

// The mesh, the drain, the dam, the realisations and iterations.
const kit::Row<R> kDamRows[] = {
    {.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
     .cells = {Label("NumElLabel", "Number of elements:", kLabel, 170), IntBox<R>("NxeBox", kBox, &R::Nxe, "Nxe"),
               Label("NxeLabel", "in x-direction", kBox + 96, 120), IntBox<R>("NyeBox", kBox2, &R::Nye, "Nye"),
               Label("NyeLabel", "in y-direction", kBox2 + 96, 120)}},
    {.help = {"DrainSizeHelpButton", "Drain Dimensions and Conductivity", "HelpDrainSize.txt"},
     .cells = {Check<R>("DrainCheckBox", "Is a drain present along dam base on downstream side?", kLabel, kCheckWidth,
                        &R::Drain, "Drain")}},
    {.cells = {Label("XDrainSizeLabel", "Drain x-dimension:", kLabelIndent, 108),
               RealBox<R>("XDrainSizeBox", kBox - 8, &R::XDrainSize, "XDrainSize", 64),
               Label("YDrainSizeLabel", "y-dimension:", kBox + 64, 70),
               RealBox<R>("YDrainSizeBox", kBox + 136, &R::YDrainSize, "YDrainSize", 64),
               Label("DrainCondLabel", "Drain conductivity:", kBox + 212, 112),
               RealBox<R>("DrainCondBox", kBox + 326, &R::DrainCond, "DrainCond", 72)
                   .readBy(kit::Calls<&TForm1::DrainCondReadExecute>)},
     .indented = true},
    {.help = {"DamSizeHelpButton", "Earth Dam Dimensions", "HelpDamSize.txt"},
     .cells = {Label("DamTopLabel", "Dam dimensions:  top:", kLabel, 140),
               RealBox<R>("DamTopBox", kBox - 32, &R::DamTop, "DamTop", 64),
               Label("DamBotLabel", "base:", kBox + 44, 36),
               RealBox<R>("DamBotBox", kBox + 82, &R::DamBot, "DamBot", 64),
               Label("DamHeightLabel", "height:", kBox + 158, 44),
               RealBox<R>("DamHeightBox", kBox + 204, &R::DamHeight, "DamHeight", 64)}},
    {.help = {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, .block = kit::Block::Nsim},
    {.help = {"MaxitHelpButton", "Maximum Iterations and Convergence", "HelpMaxit.txt"},
     .cells = {Label("MaxitLabel", "Max number of iterations:", kLabel, 170),
               IntBox<R>("MaxitBox", kBox, &R::Maxit, "Maxit"),
               Label("TolLabel", "Convergence tolerance:", kLabel2, 130),
               RealBox<R>("TolBox", kBox2, &R::Tol, "Tol").readBy(kit::Calls<&TForm1::TolReadExecute>)}},
    {.help = {"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, .block = kit::Block::GenSeed},
    {.help = {"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, .block = kit::Block::Scale},
};

// The covariance function, the free-surface search options, and the strip
// below the last row.
const kit::Row<R> kSpacingRows[] = {
    {.help = {"VarFncHelpButton", "Spatial Covariance Function", "HelpVarFnc.txt"}, .block = kit::Block::VarFnc},
    {.help = {"SpacingHelpButton", "Modified Spacing Algorithms", "HelpSpacing.txt"},
     .cells = {Check<R>("SpacingCheckBox", "Modify horizontal spacing?", kLabel, kSpacingGroupLeft - kLabel - 8,
                        &R::Spacing, "Spacing")
                   .readBy(kit::Calls<&TForm1::SpacingReadExecute>)},
     .step = kSpacingStep},
    {.help = {"AltSpacingHelpButton", "Alternative Spacing Flag", "HelpAltSpacing.txt"},
     .cells = {Check<R>("AltSpacingCheckBox", "Use alternative spacing algorithm if first choice fails?", kLabelIndent,
                        400, &R::AltSpacing, "AltSpacing")},
     .indented = true,
     .step = kBelowGroupStep},
    {.help = {"FreeSurfaceHelpButton", "Non-increasing Free Surface Flag", "HelpFreeSurface.txt"},
     .cells = {Check<R>("FreeSurfaceCheckBox", "Restrain free-surface to be non-increasing downstream?", kLabel,
                        kCheckWidth, &R::FreeSurface, "FreeSurface")}},
    {.help = {"DampingHelpButton", "Damp Free Surface Iterations Flag", "HelpDamping.txt"},
     .cells = {Check<R>("DampingCheckBox", "Damp free-surface oscillations during iterations?", kLabel, kCheckWidth,
                        &R::Damping, "Damping")}},
    {.block = kit::Block::Spacer},
};

// The rows top to bottom, below the head's centroids row.
std::vector<kit::Row<R>> LeveeRows() {
  // The runs are joined in display order, so moving a line here moves its controls on the form:
  // the field and flownet rows come first, and the conductivity row sits between the dam rows and
  // the spacing rows.
  std::vector<kit::Row<R>> rows = {kit::LogConductivityFieldRow<R>(), kit::FlownetRow<R>()};
  // This copies a run onto the end of rows; the runs are arrays, so they pass as spans.
  auto append = [&rows](std::span<const kit::Row<R>> more) { rows.insert(rows.end(), more.begin(), more.end()); };
  append(kFlownetRows);
  append(kit::FlownetLookRows<R>("Show earth dam dimensions on the flownet?", true));
  append(kOutputRows);
  append(kit::ConductivityOutputRows<R>());
  append(kDamRows);
  rows.push_back(kit::ConductivityRow<R>());
  append(kSpacingRows);
  return rows;
}

// The rows are built once, at static initialisation, and each form's constructor builds its
// controls from them.
const std::vector<kit::Row<R>> kRows = LeveeRows();

// The last action names .grd and kind 2, which HistKindSpecFor answers with the nodal options.
std::vector<ResultAction> LeveeResultActions() {
  return {results::ViewFlownet,
          results::ViewField,
          results::ViewSummary,
          results::ViewGradMNFld,
          results::ViewGradSDFld,
          results::ViewFluxMNFld,
          results::ViewFluxSDFld,
          results::ViewPotMNFld,
          results::ViewPotSDFld,
          kit::FlowRateHistAction(),
          kit::ConductivityHistAction(),
          HistogramAction("ViewGradHist", "&Nodal Gradients",
                          "View histogram of nodal gradients, fluxes and potentials", ".grd", 2)};
}

// The controls in use only with the flownet plot, and those in use only when
// its streamlines are shown too.
constexpr const char* kFlownetControls[] = {"StreamLinesCheckBox", "ShowMeshCheckBox",   "ShowLogCndCheckBox",
                                            "ShowDimenCheckBox",   "ShowTitlesCheckBox", "FlownetWidthLabel",
                                            "FlownetWidthBox"};
// These are enabled only when both the flownet and its streamlines are on.
constexpr const char* kDropsControls[] = {"NumEqDropsLabel", "NumEqDropsBox", "ShowEqDropsCheckBox"};
constexpr const char* kDrainControls[] = {"XDrainSizeLabel", "XDrainSizeBox",  "YDrainSizeLabel",
                                          "YDrainSizeBox",   "DrainCondLabel", "DrainCondBox"};

// Whether the current reading of all boxes has already failed: then no box
// is read any more.
bool PassFailed(const FormContext& ctx) { return ctx.pass && ctx.pass->active && ctx.pass->failed; }

}  // namespace

// Value-initialised: every field takes its member initialiser's default.
LeveeParams DefaultLeveeParams() { return LeveeParams{}; }

TForm1::TForm1(Environment& env) : kit::Form(Info(), env) {
  // This makes the controls of every row, bound to params, with this program's simulation labels
  // and messages.
  BuildRows<R>(
      params, kRows,
      {.sim = &params.Sim, .simLabels = &soil::kStlevee2dSimLabels, .simMessages = &soil::kStlevee2dSimMessages}, {});
  // The group belongs to no row: it starts at top 0, and LayoutRows places it beside the spacing
  // check box.
  auto& group = add<forms::RadioGroup>("SpacingCodeGroup");
  group.setCaption("Horizontal Spacing Algorithm");
  group.setItems({"geometric", "linear", "proportional"});
  group.setColumns(3);
  group.setGeometry(kSpacingGroupLeft, 0, kSpacingGroupWidth, kGroupHeight);
  group.onClick = [this] { SpacingCodeReadExecute(); };
  NameField("SpacingCode", "SpacingCodeGroup", 1);

  // Debug codes outside the debug code group are refused with kBadDebugCode.
  debugCodeRows()->RefuseCodesOutsideGroup(kBadDebugCode);
  InitForm(LeveeResultActions());
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  // ShowRecord shows the row-bound fields; the node list and the spacing group have their own show
  // methods, called here too.
  params = DefaultLeveeParams();
  ShowRecord();
  ShowGradNodes();
  ShowSpacingCode();
}

void TForm1::UpdateDependentControls() {
  const LeveeParams& p = params;
  // Enabling follows the record, so this must run after the record changes, as SpacingReadExecute
  // and ReadProgramLines do.
  for (const char* name : kFlownetControls) find(name)->setEnabled(p.PltNet != 0);
  for (const char* name : kDropsControls) find(name)->setEnabled(p.PltNet && p.StreamLines);
  for (const char* name : kDrainControls) find(name)->setEnabled(p.Drain != 0);
  for (const char* name : {"SpacingCodeGroup", "AltSpacingCheckBox"}) find(name)->setEnabled(p.Spacing != 0);
}

void TForm1::LayoutRows() {
  kit::Form::LayoutRows();
  // After the base layout, the 37-high group spans from 5 above the check box's top to 32 below
  // it.
  get<forms::RadioGroup>("SpacingCodeGroup").setTop(find("SpacingCheckBox")->top() - kGroupRaise);
}

// ---- the program's own handlers

constexpr const char* kGradNodesBoxError = "Error reading gradient node list. Please check form.";
constexpr const char* kTooManyGradNodes =
    "Too many gradient nodes specified (the maximum is 6). Please check form.";

// Each number is preceded by a space: nodes 12 and 40 show as " 12 40", and an empty list leaves
// the box empty.
void TForm1::ShowGradNodes() {
  std::string text;
  for (int k = 0; k < params.NumGradNodes; ++k) writef(text, " %d", params.GradNodes[static_cast<std::size_t>(k)]);
  get<forms::Edit>("GradNodesBox").setText(text);
}

// The box holds up to six node numbers. A word that is not a whole number,
// or a seventh node, is refused: the list keeps its nodes and an operation
// reading every box stops, so that nothing typed is lost without a word.
void TForm1::GradNodesReadExecute() {
  // A pass counts only while active; outside one, an error is shown and nothing more is stopped.
  ReadPass* pass = context().pass && context().pass->active ? context().pass : nullptr;
  // Once the pass has failed, later boxes are not read, so only the first error is shown.
  if (pass && pass->failed) return;
  // Numbers are gathered here and copied to params only when the whole text is accepted, so a
  // refused text leaves the list as it was.
  std::array<int32_t, kMaxGradNodes> nodes{};
  const std::string text = get<forms::Edit>("GradNodesBox").text();
  const char* p = text.c_str();
  int n = 0;
  const char* refusal = nullptr;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) break;
    char* end = nullptr;
    errno = 0;
    const long node = std::strtol(p, &end, 10);
    // A word is refused when it has no digits, runs straight into anything but a blank ("12a",
    // "3,4"), or lies outside the int32_t range: "5 12x" is refused at its second word.
    if (end == p || (*end && *end != ' ' && *end != '\t') || errno == ERANGE || node < INT32_MIN ||
        node > INT32_MAX) {
      refusal = kGradNodesBoxError;
      break;
    }
    // The check comes before storing, so kMaxGradNodes numbers are accepted and one more is
    // refused.
    if (n == kMaxGradNodes) {
      refusal = kTooManyGradNodes;
      break;
    }
    nodes[static_cast<std::size_t>(n++)] = static_cast<int32_t>(node);
    p = end;
  }
  if (refusal) {
    ShowError(refusal);
    // Marking the pass failed stops an operation reading every box.
    if (pass) pass->failed = true;
    return;
  }
  // Retyping the same list with other spacing is no change.
  if (n != params.NumGradNodes || !std::equal(nodes.begin(), nodes.begin() + n, params.GradNodes.begin()))
    FormChanged = true;
  params.NumGradNodes = n;
  std::copy(nodes.begin(), nodes.begin() + n, params.GradNodes.begin());
}

// An empty box stands for a default other than 0: the drain is a hundred
// times as conductive as the dam, and the tolerance is the usual one.
void TForm1::DrainCondReadExecute() {
  const auto& box = get<forms::Edit>("DrainCondBox");
  if (!box.text().empty()) {
    ReadRealBox(context(), box, params.DrainCond);
  } else if (!PassFailed(context())) {
    // With a conductivity mean of 0.5 an empty box gives 50; after a failed pass nothing is set.
    const float cond = 100 * params.CondMean;
    if (RealChanged(params.DrainCond, cond)) FormChanged = true;
    params.DrainCond = cond;
  }
}

void TForm1::TolReadExecute() {
  const auto& box = get<forms::Edit>("TolBox");
  if (!box.text().empty()) {
    ReadRealBox(context(), box, params.Tol);
  } else if (!PassFailed(context())) {
    if (RealChanged(params.Tol, 0.005f)) FormChanged = true;
    params.Tol = 0.005f;
  }
}

void TForm1::ShowSpacingCode() {
  // Codes 1 to 3 select items 0 to 2; code 0 (spacing off) and lower codes show the first item.
  get<forms::RadioGroup>("SpacingCodeGroup").setItemIndex(std::max(params.SpacingCode, 1) - 1);
}

// Turning spacing on takes the algorithm the group shows, so that the file
// says what the form shows (a file's code 0 leaves the group on its first
// item).
void TForm1::SpacingReadExecute() {
  ReadCheckBox(context(), get<forms::CheckBox>("SpacingCheckBox"), params.Spacing);
  // With no item selected (-1) code 1 is taken. Turning spacing off keeps the code, and
  // WriteProgramLines then writes 0.
  if (params.Spacing) params.SpacingCode = std::max(get<forms::RadioGroup>("SpacingCodeGroup").itemIndex(), 0) + 1;
  UpdateDependentControls();
}

void TForm1::SpacingCodeReadExecute() {
  const int item = get<forms::RadioGroup>("SpacingCodeGroup").itemIndex();
  // Having no item selected changes nothing.
  if (item < 0) return;
  if (item + 1 != params.SpacingCode) FormChanged = true;
  params.SpacingCode = item + 1;
}

// Each box is read through its exit handler, the same path as leaving it. Flownet and drain boxes
// are read only while their feature is on.
void TForm1::ReadProgramEdits() {
  const LeveeParams& p = params;
  auto read = [this](std::initializer_list<const char*> names) {
    for (const char* name : names) find(name)->fireExit();
  };
  if (p.PltNet) read({"NumEqDropsBox", "FlownetWidthBox"});
  read({"GradNodesBox", "NxeBox", "NyeBox"});
  if (p.Drain) read({"XDrainSizeBox", "YDrainSizeBox", "DrainCondBox"});
  read({"DamTopBox", "DamBotBox", "DamHeightBox", "NsimBox", "MaxitBox", "TolBox", "GenSeedBox", "CondMeanBox",
        "CondSDBox", "XScaleBox", "YScaleBox", "VarFncBox"});
}

// ---- checks before a run

// Nodes in order; the first one out of range asks, and after a No the
// others are not looked at.
bool TForm1::CheckGradNodes() {
  // This is the engine's node count, worked in 64 bits so large element counts cannot overflow: 16
  // by 8 elements give 153 nodes.
  const int64_t nodes = int64_t{params.Nxe + int64_t{1}} * (params.Nye + int64_t{1});
  for (int k = 0; k < params.NumGradNodes; ++k) {
    const int32_t node = params.GradNodes[static_cast<std::size_t>(k)];
    if (node < 1 || node > nodes)
      return Ask("You have specified an out-of-range node number for gradient output. Do you wish to revise this?");
  }
  // false: every node is in range.
  return false;
}

bool TForm1::CheckBeforeRun() {
  const LeveeParams& p = params;
  // Ask runs only for a fault; the third argument marks the unusual but allowed cases as warnings.
  auto ask = [this](bool fault, const char* text, bool warning = false) { return fault && Ask(text, warning); };
  const bool drain = p.Drain != 0;
  // The checks run in this order, and || stops at the first that returns true, which is returned.
  // The drain checks apply only with a drain.
  return simulation().CheckVarFnc() || simulation().CheckNsim() || CheckGradNodes() || simulation().CheckScale() ||
         kit::CheckConductivity(p, env().dialogs) ||
         ask(p.Nxe <= 0,
             "The number of elements in the horizontal direction must be greater than zero. Do you wish to revise "
             "your entry?") ||
         ask(p.Nye <= 0,
             "The number of elements in the vertical direction must be greater than zero. Do you wish to revise your "
             "entry?") ||
         ask(drain && NotPositive(p.XDrainSize),
             "The drain dimension in the horizontal direction must be greater than zero for drain to exist. Do you "
             "wish to revise your entry?",
             true) ||
         ask(drain && NotPositive(p.YDrainSize),
             "The drain dimension in the vertical direction must be greater than zero for drain to exist. Do you wish "
             "to revise your entry?",
             true) ||
         ask(drain && p.XDrainSize < p.YDrainSize,
             "The drain dimension in the horizontal direction is less than the vertical direction, which seems "
             "unusual. Do you wish to revise your entry?",
             true) ||
         ask(NotPositive(p.DamTop),
             "The width of the top of the dam must be greater than zero (and too small will lead to numerical "
             "difficulties). Do you wish to revise your entry?") ||
         ask(NotPositive(p.DamBot),
             "The width of the bottom of the dam must be greater than zero (and too small will lead to numerical "
             "difficulties). Do you wish to revise your entry?") ||
         ask(p.DamTop > p.DamBot,
             "The width of the top of the dam is greater than the bottom, which is unusual. Do you wish to revise "
             "your entry?",
             true) ||
         ask(NotPositive(p.DamHeight),
             "The height of the dam must be greater than zero (and too small a value will lead to numerical "
             "difficulties). Do you wish to revise your entry?");
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  const LeveeParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  auto real = [](float v) { return static_cast<double>(v); };
  // The lines go out in the order ReadLines and ReadTailLines read them; changing one side alone
  // shifts every later line.
  writef(out, "Display first log-conductivity field (t/f)?. . .  %c\n", FlagChar(p.PltFld));
  writef(out, "Plot first stochastic flownet (t/f)? . . . . . .  %c\n", FlagChar(p.PltNet));
  writef(out, "Plot gradient statistics fields (t/f)? . . . . .  %c\n", FlagChar(p.GradStats));
  writef(out, "Output flow rates and free surface pos (t/f)?  .  %c\n", FlagChar(p.OutputFlow));
  kit::WriteConductivityOutputLines(out, p);
  writef(out, "Number of mesh elements in X, Y directions . . .  %d %d\n", p.Nxe, p.Nye);
  out += "Node numbers for gradient realizations . . . . . ";
  for (int k = 0; k < p.NumGradNodes; ++k) writef(out, " %d", p.GradNodes[static_cast<std::size_t>(k)]);
  out += "\n";
  // Without a drain its dimensions are written as 0: a drain of no size is
  // none.
  const bool drain = p.Drain != 0;
  // With no drain and conductivity 100 this writes 0.000000 0.000000 100.000000, which
  // ReadDrainLine reads back as no drain.
  writef(out, "Drain X, Y dimensions [conductivity] . . . . . .  %f %f %f\n", drain ? real(p.XDrainSize) : 0.0,
          drain ? real(p.YDrainSize) : 0.0, real(p.DrainCond));
  writef(out, "Width of top of dam  . . . . . . . . . . . . . .  %f\n", real(p.DamTop));
  writef(out, "Width of base of dam . . . . . . . . . . . . . .  %f\n", real(p.DamBot));
  writef(out, "Height of dam  . . . . . . . . . . . . . . . . .  %f\n", real(p.DamHeight));
  // Realisations, iteration limit and tolerance share a line, which ReadNsimLine reads back.
  writef(out, "Number of realizations [max iter., tol]. . . . .  %d %d %f\n", p.Sim.Nsim, p.Maxit, real(p.Tol));
  sim.WriteGenSeedLine(out);
  sim.WriteScaleLine(out);
  kit::WriteConductivityMeanLine(out, p);
  kit::WriteConductivitySDLine(out, p);
  sim.WriteVarFncLine(out);
  writef(out, "Number of equipotential drops on flownet . . . .  %d\n", p.NumEqDrops);
  writef(out, "Show equipotential drops on flownet (t/f?. . . .  %c\n", FlagChar(p.ShowEqDrops));
  writef(out, "Show streamlines on flownet (t/f)? . . . . . . .  %c\n", FlagChar(p.StreamLines));
  writef(out, "Show element mesh on flownet (t/f)?. . . . . . .  %c\n", FlagChar(p.ShowMesh));
  kit::WriteFlownetLookLines(out, p);
  // Spacing off is code 0.
  writef(out, "Proportionate spacing code (off/geom/lin/prop) .  %d\n", p.Spacing ? p.SpacingCode : 0);
  writef(out, "Use alternative spacing if first fails (t/f)?. .  %c\n", FlagChar(p.AltSpacing));
  writef(out, "Ensure free surface is non-increasing (t/f)? . .  %c\n", FlagChar(p.FreeSurface));
  writef(out, "Employ free surface damping (t/f)? . . . . . . .  %c\n", FlagChar(p.Damping));
  writef(out, "Show centroids on debug mesh plots (2,3 only)? .  %c\n", FlagChar(DebugCentroids));
}

void TForm1::ReadProgramLines(DataReader& r) {
  // The result of ReadLines is not used: whether it read every line or stopped early, the record
  // is shown as it stands.
  ReadLines(r);
  // The readers store into the record; the controls show it once at the end.
  ShowCells();
  ShowGradNodes();
  ShowSpacingCode();
  // The debug centroids check box is shown separately from the other controls.
  ShowFlag(debugCodeRows()->centroidsBox(), DebugCentroids);
  UpdateDependentControls();
}

bool TForm1::ReadLines(DataReader& r) {
  LeveeParams& p = params;
  soil::SimulationBlock& sim = simulation();
  // Each reader returns false when the reading is to end, and the fields not reached keep their
  // values.
  if (!ReadFlagLines(r, {{"'display first random field' flag", p.PltFld},
                         {"'display first flownet' flag", p.PltNet},
                         {"'plot gradient stats fields' flag", p.GradStats},
                         {"'output flow rates' flag", p.OutputFlow}}) ||
      !kit::ReadConductivityOutputLines(r, p, EndsBefore("'uniform fields' flag").c_str()))
    return false;

  if (!ReadIntPairLine(r,
                       {"Input file ends before 'number of mesh elements'. Using defaults for remainder of data.",
                        "Number of elements not specified in input file. Using defaults.",
                        "Error reading number of elements from input file. Please check input data file."},
                       p.Nxe, p.Nye, nullptr, nullptr))
    return false;

  if (!r.next("Input file ends before gradient nodes specification. Using defaults for remainder of data."))
    return false;
  // A line with no value leaves the node list as it was.
  if (const char* v = r.value()) {
    std::array<int32_t, kMaxGradNodes> nodes{};
    // sscanf stops at the first word that is not a number and returns EOF for a blank value, which
    // max turns into 0: "4 9 x 12" gives two nodes.
    p.NumGradNodes = std::max(
        0, std::sscanf(v, "%d %d %d %d %d %d", &nodes[0], &nodes[1], &nodes[2], &nodes[3], &nodes[4], &nodes[5]));
    std::copy(nodes.begin(), nodes.begin() + p.NumGradNodes, p.GradNodes.begin());
  }

  // Whether the drain line gave a conductivity matters only after the mean, which comes later in
  // the file.
  bool condGiven = false;
  if (!ReadDrainLine(r, condGiven)) return false;

  // Each dam line's messages are paired with its field, so one loop reads top, base and height in
  // file order.
  struct DamLine {
    LineMessages messages;
    float& value;
  };
  const DamLine dam[] = {
      {{"Input file ends before dam top width specification. Using defaults for remainder of data.",
        "Dam top width not specified in input file. Using default.",
        "Unable to read width of top of dam. Please check input data file."},
       p.DamTop},
      {{"Input file ends before dam base width specification. Using defaults for remainder of data.",
        "Dam base width not specified in input file. Using default.",
        "Unable to read width of base of dam. Please check input data file."},
       p.DamBot},
      {{"Input file ends before dam height specification. Using defaults for remainder of data.",
        "Dam height not specified in input file. Using default.",
        "Unable to read height of dam. Please check input data file."},
       p.DamHeight},
  };
  for (const DamLine& line : dam)
    if (!ReadRealLine(r, line.messages, line.value, nullptr)) return false;

  if (!ReadNsimLine(r) || !sim.ReadGenSeedLine(r) || !sim.ReadScaleLine(r)) return false;
  bool meanRead = false;
  // The mean line reports whether it read a mean: with a mean of 2 and no conductivity on the
  // drain line, the drain's conductivity becomes 200.
  if (!kit::ReadConductivityMeanLine(r, p, &meanRead)) return false;
  // A drain whose conductivity the file does not give is a hundred times as
  // conductive as the dam.
  if (meanRead && !condGiven) p.DrainCond = 100 * p.CondMean;
  if (!kit::ReadConductivitySDLine(r, p) || !sim.ReadVarFncLine(r)) return false;
  // ReadTailLines reads the lines after the covariance function, and its false return ends
  // ReadLines.
  return ReadTailLines(r);
}

// "%f %f %f": the drain's width, thickness and conductivity. A drain is
// there when both dimensions are above 0.
bool TForm1::ReadDrainLine(DataReader& r, bool& condGiven) {
  LeveeParams& p = params;
  if (!r.next("Input file ends before drain dimension specification. Using defaults for remainder of data."))
    return false;
  if (const char* v = r.value()) {
    float x = 0, y = 0, cond = 0;
    const int n = std::sscanf(v, "%f %f %f", &x, &y, &cond);
    // A lone positive width, with no thickness, means no drain and sets both sizes to 0; a lone
    // width of 0 or below is kept, which also leaves the drain off.
    if (n == 1) {
      p.XDrainSize = x;
      if (x > 0) {
        r.message("Drain x-dimension set in input file but not y-dimension. Drain will be assumed to not exist.");
        p.XDrainSize = p.YDrainSize = 0;
      }
    }
    // "1.5 0.3" sets both sizes and keeps the conductivity and condGiven; "1.5 0.3 40" also sets
    // the conductivity to 40.
    if (n >= 2) {
      p.XDrainSize = x;
      p.YDrainSize = y;
    }
    if (n >= 3) {
      p.DrainCond = cond;
      condGiven = true;
    }
  } else {
    r.message("Drain dimensions not specified in input file. Assuming drain does not exist.");
  }
  // Drain is derived from the sizes and not stored in the file; a line with no number leaves the
  // earlier sizes to decide it.
  p.Drain = p.XDrainSize > 0 && p.YDrainSize > 0;
  return true;
}

// "%d %d %f": the realisations, then the iteration limit and the tolerance.
bool TForm1::ReadNsimLine(DataReader& r) {
  const LineMessages& m = soil::kStlevee2dSimMessages.nsim;
  if (!r.next(m.eof)) return false;
  const char* v = r.value();
  // A line without a value, or with no leading number, gives a message but lets the reading go on.
  if (!v) {
    r.message(m.noValue);
    return true;
  }
  int32_t nsim = 0, maxit = 0;
  float tol = 0;
  const int n = std::sscanf(v, "%d %d %f", &nsim, &maxit, &tol);
  if (n < 1) {
    r.message(m.error);
    return true;
  }
  params.Sim.Nsim = nsim;
  ShowInt(get<forms::Edit>("NsimBox"), nsim);
  // Missing values keep their fields: "500" sets only Nsim, and "500 100" keeps the tolerance.
  if (n >= 2) params.Maxit = maxit;
  if (n >= 3) params.Tol = tol;
  return true;
}

// Lines 24 on: the end of the file at any of them ends the reading without a
// message, and a line without a value leaves its field.
bool TForm1::ReadTailLines(DataReader& r) {
  LeveeParams& p = params;
  // A null message lets the end of the file end the reading silently; only a bad value is
  // reported.
  if (!ReadIntLine(r, {nullptr, nullptr, "Error reading number of equipotential drops. Please check input data file."},
                   p.NumEqDrops, nullptr))
    return false;
  for (uint8_t* flag : {&p.ShowEqDrops, &p.StreamLines, &p.ShowMesh})
    if (!ReadFlagLine(r, nullptr, *flag, nullptr)) return false;
  if (!kit::ReadFlownetLookLines(r, p)) return false;

  if (!r.next(nullptr)) return false;
  if (const char* v = r.value()) {
    int32_t code = 0;
    if (std::sscanf(v, "%d", &code) < 1) {
      r.message("Error reading proportional spacing code. Please check input data file.");
    } else {
      // A code above 0 turns spacing on; 0 or below turns it off and is stored as read.
      p.SpacingCode = code;
      p.Spacing = code > 0;
    }
  }
  for (uint8_t* flag : {&p.AltSpacing, &p.FreeSurface, &p.Damping, &DebugCentroids})
    if (!ReadFlagLine(r, nullptr, *flag, nullptr)) return false;
  // Every path here returns false: after the last flag the reader is stopped.
  r.stop();
  return false;
}

// ---- histograms

std::optional<HistKindSpec> TForm1::HistKindSpecFor(int kind) const {
  HistKindSpec hist;
  switch (kind) {
    case 0:
      // The two items are the two .flo columns, flow rate then exit elevation.
      hist = {.kind = 0,
              .action = "ViewFlowHist",
              .heading = kit::kFlowRateHeading,
              .groupCaption = "Quantity to Plot:",
              .items = {"Flow Rate", "Free Surface"},
              .extension = ".flo"};
      break;
    case 1:
      hist = kit::ConductivityHistKind(params);
      break;
    case 2:
      // Its items follow each node's .grd columns: gradient, flux, potential.
      hist = {.kind = 2,
              .action = "ViewGradHist",
              .heading = "Nodal Gradient/Flux/Potential Histogram Options",
              .groupCaption = "Histogram Plot Quantity:",
              .items = {"Gradient", "Flux", "Potential"},
              .extension = ".grd"};
      // Nodes 12 and 40 give the entries "12" and "40".
      for (int k = 0; k < params.NumGradNodes; ++k)
        hist.nodes.push_back(strformat("%d", params.GradNodes[static_cast<std::size_t>(k)]));
      break;
    default:
      // No other kind has a histogram here.
      return std::nullopt;
  }
  return hist;
}

}  // namespace korvel::stlevee2d
