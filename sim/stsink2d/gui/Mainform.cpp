// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stsink2d/gui/Mainform.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "core/dataline.h"
#include "core/lineshapes.h"

namespace korvel::stsink2d {

namespace {

using R = SinkParams;
using namespace kit::settlement;
using kit::IntBox, kit::RealBox;
// Label, BlockRow and Text are the kit templates fixed to SinkParams, so the rows below can build
// their cells without naming the record type each time.
auto Label = kit::Label<R>;
auto BlockRow = kit::BlockRow<R>;
auto Text = kit::TextBox<R>;

// setLoadBoxes places the load groups below the rows; the first group's Help
// button is this far below the last row.
constexpr int kLoadHelpStep = 28;
// The distributed-load and line-load boxes lie further below their Help
// buttons than the footing box; a hidden box is followed by the next Help
// button after these gaps.
constexpr int kFootingBoxStep = 24, kLoadBoxStep = 28, kHiddenFootingGap = 8, kHiddenLoadGap = 4;
// The bottom spacer panel is placed this far below the bottom that the line-load group reports in
// setLoadBoxes.
constexpr int kSpacerGap = 4;

// The rows of the table that are this program's own.
const kit::Row<R> kKGsriRow{.help = {"KGsriHelpButton", "Set KG Selective Reduced Integration", "HelpKGsri.txt"},
                            .cells = {kit::Check<R>("KGsriCheckBox", "Use K-G selective reduced integration?", kLabel,
                                                    kCheckWidth, &R::KGsri, "KGsri")}};
// Nxe sets the surface nodes as 1 to Nxe + 1, which CheckLoads uses as the range for every load
// node. Each label starts 96 right of the left edge of its box.
const kit::Row<R> kNumElRow{
    .help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
    .cells = {Label("NumElLabel", "Number of elements:", kLabel, 170), IntBox<R>("NxeBox", kBox, &R::Nxe, "Nxe"),
              Label("NxeLabel", "in x-direction", kBox + 96, 120), IntBox<R>("NyeBox", kBox2, &R::Nye, "Nye"),
              Label("NyeLabel", "in y-direction", kBox2 + 96, 120)}};
// Both sizes are written as one pair line and read back by ReadRealPairLine, so these two boxes
// always change together in the data file.
const kit::Row<R> kElSizeRow{
    .help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
    .cells = {Label("ElSizeLabel", "Element size:", kLabel, 170), RealBox<R>("XDimenBox", kBox, &R::XDimen, "XDimen"),
              Label("XDimenLabel", "in x-direction", kBox + 96, 120),
              RealBox<R>("YDimenBox", kBox2, &R::YDimen, "YDimen"),
              Label("YDimenLabel", "in y-direction", kBox2 + 96, 120)}};
// This box is read by SetNodeListReadExecute rather than as a plain cell, because its text is a
// list parsed into SetNodes and NumSetNodes.
const kit::Row<R> kSetNodeRow{
    .help = {"SetNodeHelpButton", "Settlement Node List for Statistics", "HelpSetNode.txt"},
    .cells = {Label("SetNodeLabel", "Settlement node list:", kLabel, 226),
              Text("SetNodeBox", kIndentBox, 330, "SetNodes").readBy(kit::Calls<&TForm1::SetNodeListReadExecute>)}};
// Read by DifNodeListReadExecute into DifNodePairs and NumDifPairs, as the settlement list is read
// by its own method.
const kit::Row<R> kDifNodeRow{
    .help = {"DifNodeHelpButton", "Differential Settlement Node Pair List for Statistics", "HelpDifNode.txt"},
    .cells = {Label("DifNodeLabel", "Differential Settlement node pair list:", kLabel, 226),
              Text("DifNodeBox", kIndentBox, 330, "DifNodePairs").readBy(kit::Calls<&TForm1::DifNodeListReadExecute>)}};

// The rows go to BuildRows in this order. The node-list rows are the last before the spacer, and
// LayoutRows hangs the load groups below the differential-node Help button.
std::vector<kit::Row<R>> SinkRows() {
  std::vector<kit::Row<R>> rows = {kit::LogModulusFieldRow<R>(), kit::DisplacedMeshRow<R>()};
  // Copies a shared group of kit rows onto the end of the table, keeping that group's own order.
  auto append = [&rows](const std::vector<kit::Row<R>>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
  append(kit::MeshPlotOptionRows<R>());
  rows.push_back(kKGsriRow);
  append(kit::SettlementOutputRows<R>());
  rows.push_back(kNumElRow);
  rows.push_back(kElSizeRow);
  rows.push_back(BlockRow({"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, kit::Block::Nsim));
  rows.push_back(BlockRow({"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, kit::Block::GenSeed));
  append(kit::ModulusRows<R>(kit::EModMeanRead<TForm1>));
  rows.push_back(BlockRow({"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, kit::Block::Scale));
  rows.push_back(BlockRow({"VarFncHelpButton", "Spatial Covariance Function", "HelpVarFnc.txt"}, kit::Block::VarFnc));
  rows.push_back(kSetNodeRow);
  rows.push_back(kDifNodeRow);
  rows.push_back(BlockRow({}, kit::Block::Spacer));
  return rows;
}

// Built once, before any form exists; every TForm1 hands the same table to BuildRows.
const std::vector<kit::Row<R>> kRows = SinkRows();

// ReadAllEdits reads these boxes, then the load groups.
const std::vector<const char*> kReadOrder = {"XMagBox",     "YMagBox",   "PlotWidthBox", "NxeBox",     "NyeBox",
                                             "XDimenBox",   "YDimenBox", "NsimBox",      "GenSeedBox", "PoissonBox",
                                             "EModMeanBox", "EModSDBox", "XScaleBox",    "YScaleBox",  "VarFncBox",
                                             "SetNodeBox",  "DifNodeBox"};

// ---- the load groups

// Columns of the load rows inside their group boxes, the same in every kind.
constexpr int kFirstLabel = 10, kFirstLabelW = 84, kFirstBox = 96;
// The right-node label ends at 168 + 66 = 234, just left of its box at 236. The load label
// likewise ends at 310 + 34 = 344, before the load box at 346.
constexpr int kSecondLabel = 168, kSecondLabelW = 66, kSecondBox = 236;
constexpr int kNodeBoxW = 60;
constexpr int kLoadLabel = 310, kLoadLabelW = 34, kLoadBox = 346, kLoadBoxW = 80;
constexpr int kRoughLeft = 442, kRoughW = 124;

// The first field of a load row. Its caption takes the row number through "%d)", and the field
// name is passed in because line loads use "Node" where the strip loads use "Left".
template <class Entry>
kit::LoadField<Entry> FirstNode(const char* label, const char* caption, const char* control, const char* field,
                                int32_t Entry::*member) {
  return {.label = label,
          .caption = caption,
          .control = control,
          .field = field,
          .member = member,
          .labelLeft = kFirstLabel,
          .labelWidth = kFirstLabelW,
          .left = kFirstBox,
          .width = kNodeBoxW};
}
// The right-node field of the two strip kinds. Its caption and field name are the same for both.
template <class Entry>
kit::LoadField<Entry> RightNode(const char* label, const char* control, int32_t Entry::*member) {
  return {.label = label,
          .caption = "right node:",
          .control = control,
          .field = "Right",
          .member = member,
          .labelLeft = kSecondLabel,
          .labelWidth = kSecondLabelW,
          .left = kSecondBox,
          .width = kNodeBoxW};
}
// The load field of every kind, always in the same column. A line load, which has no right node,
// therefore leaves the middle column empty.
template <class Entry>
kit::LoadField<Entry> LoadValue(const char* label, const char* control, float Entry::*member) {
  return {.label = label,
          .caption = "load:",
          .control = control,
          .field = "Load",
          .member = member,
          .labelLeft = kLoadLabel,
          .labelWidth = kLoadLabelW,
          .left = kLoadBox,
          .width = kLoadBoxW};
}

// The footing kind is given to the footing LoadTable. Its help topic is also among the load topics
// passed to InitForm.
const kit::LoadKind kFootingKind{"RGD",
                                 {"NumRGDHelpButton", "Rigid Load Specifications", "HelpNumRGD.txt"},
                                 "NumRGDGroup",
                                 "Number of rigid footings:",
                                 "NumRGD",
                                 "RGDSpecs",
                                 "Rigid Footing Loads: Location, Value, and Roughness"};
// Footings have a fourth field: a check box on Rough with no label, in the roughness column at
// 442.
const kit::LoadField<RigidFooting> kFootingFields[] = {
    FirstNode<RigidFooting>("RGDStartNodeLabel", "%d) left node:", "RGDStartNodeBox", "Left", &RigidFooting::Left),
    RightNode<RigidFooting>("RGDStopNodeLabel", "RGDStopNodeBox", &RigidFooting::Right),
    LoadValue<RigidFooting>("RGDLoadLabel", "RGDLoadBox", &RigidFooting::Load),
    {.label = nullptr,
     .caption = nullptr,
     .control = "RGDRoughCheckBox",
     .field = "Rough",
     .member = &RigidFooting::Rough,
     .check = "rough interface?",
     .left = kRoughLeft,
     .width = kRoughW},
};
// A footing newly in use: nodes 0 and 0, load 0, a rough interface.
constexpr RigidFooting kNewFooting{0, 0, 0.0f, 1};

// The distributed-load kind is set out like the footing kind, but without roughness.
const kit::LoadKind kDistributedKind{
    "UDL",
    {"NumUDLHelpButton", "Uniformly Distributed Load Specifications", "HelpNumUDL.txt"},
    "NumUDLGroup",
    "Number of uniformly distributed loads:",
    "NumUDL",
    "UDLSpecs",
    "Uniformly Distributed Loads: Location and Value"};
const kit::LoadField<DistributedLoad> kDistributedFields[] = {
    FirstNode<DistributedLoad>("UDLStartNodeLabel", "%d) left node:", "UDLStartNodeBox", "Left",
                               &DistributedLoad::Left),
    RightNode<DistributedLoad>("UDLStopNodeLabel", "UDLStopNodeBox", &DistributedLoad::Right),
    LoadValue<DistributedLoad>("UDLLoadLabel", "UDLLoadBox", &DistributedLoad::Load),
};

const kit::LoadKind kLineKind{"LLD",
                              {"NumLLDHelpButton", "Line Load Specifications", "HelpNumLLD.txt"},
                              "NumLLDGroup",
                              "Number of Line Loads:",
                              "NumLLD",
                              "LLDSpecs",
                              "Line Loads: Location and Value"};
// A line load has only a node and a load, so its rows have two boxes.
const kit::LoadField<LineLoad> kLineFields[] = {
    FirstNode<LineLoad>("LLDNodeLabel", "%d) node:", "LLDNodeBox", "Node", &LineLoad::Node),
    LoadValue<LineLoad>("LLDLoadLabel", "LLDLoadBox", &LineLoad::Load),
};

// ---- reader messages

constexpr LineMessages kNxeMessages{
    "Input file ends before number of elements in x-direction entry. Using defaults for remainder of data.",
    "Number of elements in x-direction not specified in data file. Using default.",
    "Error reading number of elements in x-direction. Please check input data file."};
// As with kNxeMessages, the three texts are for a file that ends before the entry, an entry with
// no value, and a value that cannot be read.
constexpr LineMessages kNyeMessages{
    "Input file ends before number of elements in y-direction entry. Using defaults for remainder of data.",
    "Number of elements in y-direction not specified in data file. Using default.",
    "Error reading number of elements in y-direction. Please check input data file."};
constexpr LineMessages kSizeMessages{
    "Input file ended before element dimensions entry. Using defaults for remainder of data.",
    "Element size not specified in input file. Using defaults.",
    "Error reading element size from input file. Please check input file."};
// The end-of-file message for a load count line, used only while no load of an earlier kind has
// been read (see ReadLoadSection).
constexpr const char* kNoLoads = "No loads specified in input file! Abandoning input file.";
// Given to r.next when the file ends inside the footing rows; the UDL and LLD texts below serve
// their own rows the same way.
constexpr const char* kFootingMissing = "Input file missing complete rigid footing info. Please check input data file.";
constexpr const char* kUDLMissing = "Input file missing complete UDL info. Please check input data file.";
constexpr const char* kLLDMissing = "Input file missing complete LLD info. Please check input data file.";

// The number of values a load line gives from the value column (0 for a
// line without one).
template <class... T>
int LoadValues(const DataReader& r, const char* format, T*... values) {
  // A line without a value column counts as 0 values. sscanf returns its number of conversions, or
  // EOF (negative) on an empty value, so either way callers see fewer values than they need.
  const char* v = r.value();
  return v ? std::sscanf(v, format, values...) : 0;
}

// The entries in use of a list or a load kind.
template <class T, std::size_t N>
std::span<T> InUse(std::array<T, N>& entries, int32_t count) {
  // The count is clamped to 0..N, so a negative count gives an empty span and too large a count
  // gives the whole array. For example, N = 5 and count = 7 gives 5 entries; count = -1 gives
  // none.
  return std::span(entries).first(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(N))));
}
// The same clamp, for the const record used by the checks, the writer and the histograms.
template <class T, std::size_t N>
std::span<const T> InUse(const std::array<T, N>& entries, int32_t count) {
  return std::span(entries).first(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(N))));
}

// A list box's text for the record's list: the entries without the leading
// blank the data file has.
std::string ListBoxText(const std::string& fileText) { return fileText.empty() ? fileText : fileText.substr(1); }

}  // namespace

// The default record is a SinkParams built from its member initialisers.
SinkParams DefaultSinkParams() { return SinkParams{}; }

// The rows are built first. Then each load kind gets a LoadTable over the record's array and count
// for that kind, with the entry a newly used row starts from; only footings start with a rough
// interface.
TForm1::TForm1(Environment& env) : kit::Form(Info(), env) {
  BuildRows<R>(params, kRows,
               {.sim = &params.Sim, .simLabels = &soil::kStsink2dSimLabels, .simMessages = &soil::kStsink2dSimMessages},
               kReadOrder);

  footings_ = std::make_unique<kit::LoadTable<RigidFooting>>(context(), kFootingKind, kFootingFields, params.Footings,
                                                             params.NumRGD, kNewFooting);
  udls_ = std::make_unique<kit::LoadTable<DistributedLoad>>(context(), kDistributedKind, kDistributedFields,
                                                            params.UDLs, params.NumUDL, DistributedLoad{});
  llds_ = std::make_unique<kit::LoadTable<LineLoad>>(context(), kLineKind, kLineFields, params.LLDs, params.NumLLD,
                                                     LineLoad{});
  // The three tables share one callback. A count change in any kind moves every group below it,
  // because setLoadBoxes places each group from the bottom of the one before.
  footings_->onCountChanged = udls_->onCountChanged = llds_->onCountChanged = [this] { setLoadBoxes(); };
  for (const auto& fields : {footings_->NamedFields(), udls_->NamedFields(), llds_->NamedFields()})
    for (const kit::FieldControl& f : fields) NameField(f.field, f.control);

  // The help topics of the three load groups go to InitForm together with the settlement result
  // actions.
  const HelpTopic loadTopics[] = {kFootingKind.help, kDistributedKind.help, kLineKind.help};
  InitForm(kit::SettlementResultActions(), loadTopics);
}

TForm1::~TForm1() = default;

// The list boxes are filled here because they are not plain cells. ListBoxText drops the leading
// blank that the file's list text carries; an empty list stays empty.
void TForm1::SetRecordDefaults() {
  params = DefaultSinkParams();
  ShowRecord();
  get<forms::Edit>("SetNodeBox").setText(ListBoxText(kit::NodeListText(InUse(params.SetNodes, params.NumSetNodes))));
  get<forms::Edit>("DifNodeBox")
      .setText(ListBoxText(kit::NodePairListText(InUse(params.DifNodePairs, params.NumDifPairs))));
}

// Only the mesh plot controls depend on other values in this form.
void TForm1::UpdateDependentControls() { kit::EnableMeshPlotControls(*this); }

// The base layout must run first, since the footing Help button is placed kLoadHelpStep (28) below
// the differential-node Help button. setLoadBoxes then reads that position to place every load
// group.
void TForm1::LayoutRows() {
  kit::Form::LayoutRows();
  footings_->helpButton().setTop(get<forms::Button>("DifNodeHelpButton").top() + kLoadHelpStep);
  setLoadBoxes();
}

// Each Place call gets a Help top and a box top, shows the box only when that kind's count is
// positive, and returns its bottom. With the footing Help button at 400, the footing box goes at
// 424; the UDL and LLD boxes sit 28 below their own Help buttons.
void TForm1::setLoadBoxes() {
  const SinkParams& p = params;
  int help = footings_->helpButton().top();
  int bottom = footings_->Place(help, help + kFootingBoxStep, p.NumRGD > 0);
  // A shown group is followed by the next Help button at kLoadRowStep - 4 below its bottom. A
  // hidden footing group leaves an 8-unit gap, and a hidden UDL group leaves 4.
  help = bottom + (p.NumRGD > 0 ? kit::kLoadRowStep - 4 : kHiddenFootingGap);
  bottom = udls_->Place(help, help + kLoadBoxStep, p.NumUDL > 0);
  help = bottom + (p.NumUDL > 0 ? kit::kLoadRowStep - 4 : kHiddenLoadGap);
  bottom = llds_->Place(help, help + kLoadBoxStep, p.NumLLD > 0);
  get<forms::Panel>("BottomSpacerPanel").setTop(bottom + kSpacerGap);
}

// The boxes in kReadOrder, including the two node lists, are read first. Then each kind's count is
// read before its specs, in the order the groups are laid out.
void TForm1::ReadProgramEdits() {
  kit::Form::ReadProgramEdits();
  footings_->CountReadExecute();
  footings_->SpecsReadExecute();
  udls_->CountReadExecute();
  udls_->SpecsReadExecute();
  llds_->CountReadExecute();
  llds_->SpecsReadExecute();
}

// True only while a read pass is active and has failed. The list readers then return at once,
// leaving the record and their boxes as they are.
bool TForm1::ReadingStopped() {
  const FormContext& ctx = context();
  return ctx.pass && ctx.pass->active && ctx.pass->failed;
}

// ---- the node lists

void TForm1::SetNodeListReadExecute() {
  if (ReadingStopped()) return;
  auto& box = get<forms::Edit>("SetNodeBox");
  // The count is stored before the error check, so a bad list still leaves scan.count entries in
  // use.
  const kit::ListScan scan = kit::ScanNodeList(box.text().c_str(), params.SetNodes);
  params.NumSetNodes = scan.count;
  if (scan.bad) {
    ShowError("Error reading settlement node list. Please check form.");
    return;
  }
  // FormChanged only ever turns on here. The box's modified flag is then cleared, so the same edit
  // is not counted again; on an error neither happens.
  FormChanged = FormChanged || box.modified();
  box.setModified(false);
}

void TForm1::DifNodeListReadExecute() {
  if (ReadingStopped()) return;
  auto& box = get<forms::Edit>("DifNodeBox");
  const kit::ListScan scan = kit::ScanNodePairList(box.text().c_str(), params.DifNodePairs);
  params.NumDifPairs = scan.count;
  if (scan.bad) {
    ShowError("Error reading differential settlement node list. Please check form.");
    return;
  }
  FormChanged = FormChanged || box.modified();
  box.setModified(false);
}

// ---- checks before a run

bool TForm1::CheckBeforeRun() {
  // A true result means the user wants to revise. The load checks run only when the general
  // settlement checks let the run go on.
  const SinkParams& p = params;
  return kit::CheckSettlementInput(simulation(), {p.XDimen, p.YDimen}, p.Poisson, p.EModMean, p.EModSD, {p.Nxe, p.Nye},
                                   env().dialogs) ||
         CheckLoads();
}

bool TForm1::CheckLoads() {
  const SinkParams& p = params;
  // The first matching count case asks; answering no makes counts false, and the node checks still
  // run. The last case uses &&, so when NumLLD is within kMaxLoads counts is false without a
  // question.
  const bool counts =
      p.NumRGD + p.NumUDL + p.NumLLD <= 0 ? Ask("You have not specified any loads. Do you wish to revise this?")
      : p.NumRGD > kMaxLoads ? Ask("You have specified too many rigid footing loads. Do you wish to revise this?")
      : p.NumUDL > kMaxLoads
          ? Ask("You have specified too many uniformly distributed loads. Do you wish to revise this?")
          : p.NumLLD > kMaxLoads && Ask("You have specified too many line loads. Do you wish to revise this?");
  if (counts) return true;

  // Surface nodes run from 1 to Nxe + 1; with Nxe = 40, node 41 is the last. The sum is taken in
  // int64_t, so Nxe + 1 cannot overflow.
  const int64_t lastNode = int64_t{p.Nxe} + 1;
  auto outside = [lastNode](int32_t node) { return node < 1 || node > lastNode; };
  // A left and right node: the order first, then the range.
  auto span = [&](int32_t left, int32_t right, const char* order, const char* range, int k) {
    // A load whose right node is at or left of its left node asks only the order question.
    // Whatever the answer, its range is not checked.
    if (right <= left) return Ask(strformat(order, k));
    return (outside(left) || outside(right)) && Ask(strformat(range, k));
  };
  // k numbers the entries from 1 in the messages, and k++ advances it on every entry, whether or
  // not a question was asked.
  int k = 1;
  for (const RigidFooting& f : InUse(p.Footings, p.NumRGD))
    if (span(f.Left, f.Right,
             "Rigid footing #%d: right node is at or to the left of the left node. Do you wish to revise this?",
             "Rigid footing #%d: one or more of left or right node numbers are out of range. Do you wish to revise "
             "this?",
             k++))
      return true;
  k = 1;
  for (const DistributedLoad& u : InUse(p.UDLs, p.NumUDL))
    if (span(u.Left, u.Right, "UDL #%d: right node is at or to the left of the left node. Do you wish to revise this?",
             "UDL #%d: one or more of left or right node numbers are out of range. Do you wish to revise this?", k++))
      return true;
  k = 1;
  // Here k is advanced in its own statement, because its only use sits in an Ask that
  // short-circuiting may skip.
  for (const LineLoad& l : InUse(p.LLDs, p.NumLLD)) {
    if (outside(l.Node) &&
        Ask(strformat("Line load #%d: the node number is out of range. Do you wish to revise this?", k)))
      return true;
    ++k;
  }
  // No load question was answered yes, so the run may go on.
  return false;
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  // The lines are written in the same order ReadLines consumes them: flags, mesh, simulation,
  // soil, node lists, loads, then plotting. Changing one order without the other shifts every
  // later value.
  const SinkParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  writef(out, "Display first log-E field (t/f)? . . . . . . . .  %c\n", FlagChar(p.PltFld));
  writef(out, "Display first displaced FE mesh (t/f)? . . . . .  %c\n", FlagChar(p.PltMesh));
  writef(out, "Use K-G Selective Reduced Integration (t/f)? . .  %c\n", FlagChar(p.KGsri));
  kit::WriteOutputFlagLines(out, p);
  writef(out, "Number of elements in the X direction  . . . . .  %d\n", p.Nxe);
  writef(out, "Number of elements in the Y direction  . . . . .  %d\n", p.Nye);
  // The float sizes are cast to double to match %f.
  writef(out, "Element size . . . . . . . . . . . . . . . . . .  %f %f\n", static_cast<double>(p.XDimen),
          static_cast<double>(p.YDimen));
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  kit::WritePoissonLine(out, p.Poisson);
  kit::WriteModulusLine(out, p.EModMean, p.EModSD);
  sim.WriteScaleLine(out);
  sim.WriteVarFncLine(out);
  // NodeListText gives the list with the leading blank that ListBoxText strips for the box.
  out +=
      "Settlement stats node list . . . . . . . . . . .  " + kit::NodeListText(InUse(p.SetNodes, p.NumSetNodes)) + "\n";
  out += "Diff. sett. stats node pair list . . . . . . . .  " +
         kit::NodePairListText(InUse(p.DifNodePairs, p.NumDifPairs)) + "\n";
  kit::WriteLoadingHeading(out);
  WriteLoadSection(out);
  kit::WritePlottingSection(out, p);
}

// Each kind writes its count line, then one line per entry in use, numbered from 1. Roughness is
// written as 1 or 0.
void TForm1::WriteLoadSection(std::string& out) const {
  const SinkParams& p = params;
  int k = 1;
  writef(out, "Number of rigid footings (max 5) . . . . . . . .  %d\n", p.NumRGD);
  for (const RigidFooting& f : InUse(p.Footings, p.NumRGD))
    writef(out, "Footing #%d: left, right nodes, value, type . . .  %d %d %f %d\n", k++, f.Left, f.Right,
            static_cast<double>(f.Load), f.Rough ? 1 : 0);
  k = 1;
  writef(out, "Number of uniformly distributed loads (max 5). .  %d\n", p.NumUDL);
  for (const DistributedLoad& u : InUse(p.UDLs, p.NumUDL))
    writef(out, "UDL #%d: left, right nodes, value . . . . . . . .  %d %d %f\n", k++, u.Left, u.Right,
            static_cast<double>(u.Load));
  k = 1;
  writef(out, "Number of line loads (max 5) . . . . . . . . . .  %d\n", p.NumLLD);
  for (const LineLoad& l : InUse(p.LLDs, p.NumLLD)) {
    // The label and the values of a line load go out in two writef calls onto one line.
    writef(out, "LLD #%d: node, value  . . . . . . . . . . . . . .  ", k++);
    writef(out, "%d %f\n", l.Node, static_cast<double>(l.Load));
  }
}

void TForm1::ReadProgramLines(DataReader& r) {
  ReadLines(r);
  // The readers store into the record; the boxes show it once at the end.
  // The load groups are placed and filled on every way out of the reading,
  // so that their counts and rows always show the record.
  ShowCells();
  UpdateDependentControls();
  setLoadBoxes();
}

// Each group of readers stops at the first one that returns false; the readers after it are not
// called.
bool TForm1::ReadLines(DataReader& r) {
  SinkParams& p = params;
  soil::SimulationBlock& sim = simulation();
  if (!ReadFlagLine(r, "Input file ends before 'display log-modulus' flag. Using defaults for remainder of data.",
                    p.PltFld, &get<forms::CheckBox>("PltFldCheckBox")) ||
      !ReadFlagLine(r, "Input file ends before 'display displaced mesh' flag. Using defaults for remainder of data.",
                    p.PltMesh, &get<forms::CheckBox>("PltMeshCheckBox")))
    return false;
  // The two plot flags just read are the ones the mesh plot controls depend on, so they are
  // updated before the rest of the reading.
  UpdateDependentControls();
  if (!kit::ReadRequiredFlagLine(r,
                                 "Input file ends before 'K-G Selected Reduced Integration' flag. Using defaults for "
                                 "remainder of data.",
                                 p.KGsri, nullptr) ||
      !kit::ReadOutputFlagLines(r, p))
    return false;
  // No boxes are passed, so these values go only into the record. ReadProgramLines shows them
  // afterwards through ShowCells.
  if (!ReadIntLine(r, kNxeMessages, p.Nxe, nullptr) || !ReadIntLine(r, kNyeMessages, p.Nye, nullptr) ||
      !ReadRealPairLine(r, kSizeMessages, p.XDimen, p.YDimen, nullptr, nullptr) || !sim.ReadNsimLine(r) ||
      !sim.ReadGenSeedLine(r) || !kit::ReadPoissonLine(r, p.Poisson) ||
      !kit::ReadModulusLine(r, p.EModMean, p.EModSD) || !sim.ReadScaleLine(r) || !sim.ReadVarFncLine(r))
    return false;
  return ReadNodeLists(r) && kit::SkipHeading(r) && ReadLoadSection(r) && kit::ReadPlottingSection(r, p);
}

bool TForm1::ReadNodeLists(DataReader& r) {
  SinkParams& p = params;
  // r.next returns false when the file ends, after giving its message.
  if (!r.next("Input file ends before settlement stats node list. Using defaults for remainder of data.")) return false;
  // A line without a value column leaves the list and its box as they were.
  if (const char* v = r.value()) {
    const kit::ListScan scan = kit::ScanNodeList(v, p.SetNodes);
    p.NumSetNodes = scan.count;
    // scan.more means the line held more entries than fit. Only the first kMaxListNodes are kept,
    // and the file reading goes on.
    if (scan.more)
      r.message(strformat("Too many settlement statistic nodes specified (line 21). Using the default maximum (%d)\n",
                          kMaxListNodes));
    get<forms::Edit>("SetNodeBox").setText(kit::NodeListText(InUse(p.SetNodes, p.NumSetNodes)));
  }
  if (!r.next("Input file ends before differential settlement stats node pair list. Using defaults for remainder of "
              "data."))
    return false;
  if (const char* v = r.value()) {
    const kit::ListScan scan = kit::ScanNodePairList(v, p.DifNodePairs);
    p.NumDifPairs = scan.count;
    if (scan.more)
      r.message(
          strformat("Too many differential settlement statistic node pairs specified (line 22). Using the "
                    "default maximum (%d)\n",
                    kMaxListNodes));
    get<forms::Edit>("DifNodeBox").setText(kit::NodePairListText(InUse(p.DifNodePairs, p.NumDifPairs)));
  }
  return true;
}

bool TForm1::ReadLoadSection(DataReader& r) {
  SinkParams& p = params;
  if (!kit::ReadLoadCountLine(r, kNoLoads, "Error reading number of rigid footings. Please check input data file.",
                              p.NumRGD))
    return false;
  // Each row is read into a copy and written back only when at least three values were read, so a
  // short line leaves the entry unchanged. A line "3 7 100" sets the nodes and load.
  for (RigidFooting& f : InUse(p.Footings, p.NumRGD)) {
    if (!r.next(kFootingMissing)) return false;
    RigidFooting read = f;
    // Three values keep the roughness.
    if (LoadValues(r, "%d %d %f %d", &read.Left, &read.Right, &read.Load, &read.Rough) < 3) {
      r.stop("Input file missing complete rigid footing info. Please check.");
      return false;
    }
    f = read;
  }

  // The end of the file after loads of another kind ends the reading quietly.
  if (!kit::ReadLoadCountLine(r, p.NumRGD != 0 ? nullptr : kNoLoads,
                              "Error reading number of uniformly distributed loads. Please check input data file.",
                              p.NumUDL))
    return false;
  for (DistributedLoad& u : InUse(p.UDLs, p.NumUDL)) {
    if (!r.next(kUDLMissing)) return false;
    // An empty UDL line stops the reading with kUDLMissing before any scan.
    if (r.length() == 0) {
      r.stop(kUDLMissing);
      return false;
    }
    DistributedLoad read = u;
    if (LoadValues(r, "%d %d %f", &read.Left, &read.Right, &read.Load) < 3) {
      r.stop("Input file missing complete UDL info. Please check.");
      return false;
    }
    u = read;
  }

  if (!kit::ReadLoadCountLine(r, p.NumRGD + p.NumUDL != 0 ? nullptr : kNoLoads,
                              "Error reading number of line loads. Please check input data file.", p.NumLLD))
    return false;
  // A line-load row needs both its node and its load; with fewer, the reading stops and the entry
  // keeps its old values.
  for (LineLoad& l : InUse(p.LLDs, p.NumLLD)) {
    if (!r.next(kLLDMissing)) return false;
    if (r.length() == 0) {
      r.stop(kLLDMissing);
      return false;
    }
    LineLoad read = l;
    if (LoadValues(r, "%d %f", &read.Node, &read.Load) < 2) {
      r.stop("Input file missing complete LLD info. Please check.");
      return false;
    }
    l = read;
  }
  return true;
}

// ---- histograms

std::optional<HistKindSpec> TForm1::HistKindSpecFor(int kind) const {
  // Kind 0 plots settlement per node and kind 1 per node pair; kind 2 comes from ModulusHistKind.
  // Any other kind gives no spec.
  HistKindSpec hist;
  const SinkParams& p = params;
  const std::span<const int32_t> nodes = InUse(p.SetNodes, p.NumSetNodes);
  switch (kind) {
    case 0:
      hist = {.kind = 0,
              .action = "ViewSetHist",
              .heading = "Settlement Histogram Options",
              .groupCaption = "Settlement Node to Plot:",
              .items = kit::NumberedItems("%d", nodes),
              .extension = ".set",
              .quantities = kit::NumberedItems("Settlement at node %d", nodes)};
      break;
    case 1:
      hist = {.kind = 1,
              .action = "ViewDifHist",
              .heading = "Differential Settlement Histogram Options",
              .groupCaption = "Diff Settlement Node Pair to Plot:",
              .items = kit::PairItems(InUse(p.DifNodePairs, p.NumDifPairs)),
              .extension = ".dif",
              .quantities = kit::PairItems(InUse(p.DifNodePairs, p.NumDifPairs), "Differential settlement %d-%d")};
      break;
    case 2:
      hist = kit::ModulusHistKind(
          p, kit::NumberedItems("E_eff,%d", nodes),
          "Effective Elastic Modulus Node or Average type to plot:", "Effective Elastic Modulus Node to plot:");
      // Kind 2 returns at once, so its groupEnabled is left as ModulusHistKind set it.
      return hist;
    default:
      return std::nullopt;
  }
  // The item group is enabled only when there is something to pick; with no settlement nodes in
  // use, kind 0 gives a disabled group.
  hist.groupEnabled = !hist.items.empty();
  return hist;
}

}  // namespace korvel::stsink2d
