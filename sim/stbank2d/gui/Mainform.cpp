// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stbank2d/gui/Mainform.h"

#include <cstdio>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "kit/capacity2d.h"
#include "kit/checks.h"
#include "kit/meshlines.h"
#include "stbank2d/gui/redfactors.h"

namespace korvel::stbank2d {

namespace {

using R = BankParams;
using kit::IntBox, kit::RealBox;
using namespace kit::capacity;
// This binds kit::Label to the record type, so the row table can name it without the template
// argument.
auto Label = kit::Label<R>;

// The simulation block builds this row's controls. Only its help button is given here.
const kit::Row<R> kFieldPlotRow{.help = {"PltFldHelpButton", "Display Random Field Flag", "HelpPltFld.txt"},
                                .block = kit::Block::FieldPlot};

// Rows are listed in the form's order, which follows the data file's line order. The simulation
// rows come from SimulationBlock. The factor box has no bound field: RedFactorReadExecute parses
// its text into the list.
const std::vector<kit::Row<R>> kRows = kit::Rows<R>({
    {kFieldPlotRow},
    kit::MeshPlotRows<R>(),
    {
        {.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
         .cells = {Label("NumElLabel", "Number of elements:", kLabel, 170), IntBox("Nx1Box", kBox, &R::Nx1, "Nx1"),
                   Label("Nx1Label", "left of embankment", kBox + 96, 140), IntBox("Nx2Box", kBox2, &R::Nx2, "Nx2"),
                   Label("Nx2Label", "right of embankment", kBox2 + 96, 140)}},
        // The embankment's and the foundation's depths, under the first pair.
        {.cells = {IntBox("Ny1Box", kBox, &R::Ny1, "Ny1"), Label("Ny1Label", "in embankment", kBox + 96, 140),
                   IntBox("Ny2Box", kBox2, &R::Ny2, "Ny2"), Label("Ny2Label", "in foundation", kBox2 + 96, 140)}},
        {.help = {"GradientHelpButton", "Embankment Gradient", "HelpGradient.txt"},
         .cells = {Label("GradientLabel", "Slope gradient (x/y):", kLabel, 170),
                   RealBox("GradientBox", kBox, &R::Gradient, "Gradient")}},
        {.help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
         .cells = {Label("ElSizeLabel", "Element size:", kLabel, 170), RealBox("XDimenBox", kBox, &R::XDimen, "XDimen"),
                   Label("XDimenLabel", "in x-direction", kBox + 96, 120),
                   RealBox("YDimenBox", kBox2, &R::YDimen, "YDimen"),
                   Label("YDimenLabel", "in y-direction", kBox2 + 96, 120)}},
        {.help = {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, .block = kit::Block::Nsim},
        {.help = {"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, .block = kit::Block::GenSeed},
        {.help = {"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, .block = kit::Block::Scale},
        {.help = {"VarFncHelpButton", "Spatial Covariance Function", "HelpVarFnc.txt"}, .block = kit::Block::VarFnc},
        {.help = {"ConvergenceHelpButton", "Iteration Convergence", "HelpConvergence.txt"},
         .cells = {Label("TolItLabel", "Convergence tolerance:", kLabel, 170),
                   RealBox("TolItBox", kBox, &R::TolIt, "TolIt"),
                   Label("MaxitLabel", "Max number of iterations:", kLabel2, 130),
                   IntBox("MaxitBox", kBox2, &R::MaxIt, "MaxIt")}},
        {.help = {"RedFactorHelpButton", "Deterministic Strength Reduction Factors", "HelpRedFact.txt"},
         .cells = {Label("RedFactorLabel", "Strength reduction factors:", kLabel, 170),
                   kit::TextBox<R>("RedFactorBox", kBox, 330, "RedFactor")
                       .readBy(kit::Calls<&TForm1::RedFactorReadExecute>)}},
        {.block = kit::Block::Properties},
        {.block = kit::Block::Correlations},
        {.block = kit::Block::Spacer},
    },
});

// These are the menu actions offered after a run: the displaced mesh, the random field and the
// summary.
std::vector<ResultAction> BankResultActions() {
  return {results::MenuViewMesh, results::MenuViewField, results::MenuViewSummary};
}

// ---- reader messages of lines 7 to 14

constexpr LineMessages kNx1Messages{
    "Input file ends before number of elements in x-direction to left of embankment entry. Using defaults for "
    "remainder of data.",
    "Number of elements in x-direction to left of embankment not specified in data file. Using default.",
    "Error reading number of elements in x-direction to left of embankment. Please check input data file."};
// Each triple gives, in order, the end-of-file, no-value and read-error texts, as ReadRealLine
// uses m.eof, m.noValue and m.error.
constexpr LineMessages kNx2Messages{
    "Input file ends before number of elements in x-direction to right of embankment entry. Using defaults for "
    "remainder of data.",
    "Number of elements in x-direction to right of embankment not specified in data file. Using default.",
    "Error reading number of elements in x-direction to right of embankment. Please check input data file."};
constexpr LineMessages kNy1Messages{
    "Input file ends before number of elements over the depth of the embankment entry. Using defaults for remainder "
    "of data.",
    "Number of elements over the depth of the embankment not specified in data file. Using default.",
    "Error reading number of elements over the depth of the embankment. Please check input data file."};
constexpr LineMessages kNy2Messages{
    "Input file ends before number of elements below embankment entry. Using defaults for remainder of data.",
    "Number of elements below embankment not specified in data file. Using default.",
    "Error reading number of elements below embankment. Please check input data file."};
// The gradient is read as a real, so the integer line that the minimal variant writes reads back
// as a whole number.
constexpr LineMessages kGradientMessages{
    "Input file ends before slope gradient entry. Using defaults for remainder of data.",
    "Slope gradient not specified in data file. Using default.",
    "Error reading slope gradient. Please check input data file."};
// One message set serves both element dimensions, which are read as a pair.
constexpr LineMessages kSizeMessages{
    "Input file ended before element dimensions entry. Using defaults for remainder of data.",
    "Element size not specified in input file. Using defaults.",
    "Error reading element size from input file. Please check input file."};
constexpr LineMessages kTolItMessages{
    "Input file ends before convergence tolerance entry. Using defaults for remainder of data.",
    "Convergence tolerance not specified in data file. Using default.",
    "Error reading convergence tolerance. Please check input data file."};
constexpr LineMessages kMaxItMessages{
    "Input file ends before max iterations entry. Using defaults for remainder of data.",
    "Maximum number of iterations not specified in data file. Using default.",
    "Error reading maximum number of iterations. Please check input data file."};

// The factor line has separate texts rather than a triple, because ReadRedFactorLine raises no
// read error for a bad word.
constexpr const char* kRedFactorEof =
    "Input file ended before strength reduction factors entry. Using defaults for remainder of data.";
constexpr const char* kRedFactorNoValue =
    "Strength reduction factors (for deterministic analysis) not specified in input file. Using defaults.";
// This is raised when the parsed list cannot be turned back into the box's text.
constexpr const char* kRedFactorTextError = "Error writing strength reduction factors to form.";
constexpr const char* kRedFactorBoxError = "Error reading strength reduction factor list. Please check form.";

// "%f": one real.
bool ReadRealLine(DataReader& r, const LineMessages& m, float& v) {
  // A false return means reading has stopped, and the caller must stop too.
  if (!r.next(m.eof)) return false;
  const char* text = r.value();
  // With no value, v keeps its earlier value and reading goes on.
  if (!text) {
    r.message(m.noValue);
    return true;
  }
  float x = 0;
  // An unreadable value leaves v as it was after the error message, and reading still goes on.
  if (std::sscanf(text, "%f", &x) != 1)
    r.message(m.error);
  else
    v = x;
  return true;
}

}  // namespace

// The simulation rows use the gstfoot2d labels, the same table WriteBankLines writes with. The
// plot lists are the bank's own properties.
TForm1::TForm1(Environment& env) : kit::Form(Info(), env) {
  BuildRows<R>(params, kRows,
               {.properties = &kBankProperties,
                .props = params.Props.data(),
                .tanPhi = &params.TanPhi,
                .sim = &params.Sim,
                .simLabels = &soil::kStfoot2dSimLabels,
                .plotProperties = &kBankProperties},
               {});
  InitForm(BankResultActions());
}

TForm1::~TForm1() = default;

// The factor box is not a bound cell, so its text is set by hand. Setting it to RedFactorText also
// means the next RedFactorReadExecute sees no change and does not reparse.
void TForm1::SetRecordDefaults() {
  params = BankParams{};
  ShowRecord();
  get<forms::Edit>("RedFactorBox").setText(params.RedFactorText);
  ShowSoilRecord();
}

// All the mesh-plot controls, including the background ones, follow PltMesh alone. The field-plot
// type follows its own flag through the simulation block.
void TForm1::UpdateDependentControls() {
  simulation().EnableFieldPlotType();
  const bool mesh = params.PltMesh != 0;
  for (const char* name : {"ShowMeshCheckBox", "ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldBox", "GreyFldLabel",
                           "PlotWidthLabel", "PlotWidthUnitsLabel", "PlotWidthBox"})
    find(name)->setEnabled(mesh);
}

// ---- the strength reduction factor box

void TForm1::RedFactorReadExecute() {
  const std::string text = get<forms::Edit>("RedFactorBox").text();
  // If the text is unchanged, nothing is reparsed and the form is not marked changed.
  if (text == params.RedFactorText) return;
  RedFactorList list;
  // The parse goes into a fresh list. Only NotANumber discards the edit; on TooMany the parsed
  // list is still taken after the message.
  switch (ParseRedFactors(text.c_str(), list)) {
    case FactorListEnd::NotANumber:
      // The list and its text stay as they were, so leaving the box again
      // reads the text again and says so again until it is mended.
      ShowError(kRedFactorBoxError);
      return;
    case FactorListEnd::TooMany:
      ShowError(kTooManyRedFactors);
      break;
    case FactorListEnd::Complete:
      break;
  }
  // The list and its text are replaced together, so the text stays the one compared against on the
  // next read.
  params.RedFactor = list;
  params.RedFactorText = text;
  FormChanged = true;
}

// ---- checks before a run

bool TForm1::CheckBeforeRun() {
  const BankParams& p = params;
  // Entries marked as warnings, here only a tolerance above 1, are asked as warnings rather than
  // errors.
  struct Check {
    bool fault;
    const char* question;
    bool warning = false;
  };
  const Check checks[] = {
      {p.Nx1 < 0,
       "You have specified a negative number of elements to the left of the embankment. Do you wish to revise this?"},
      {p.Nx2 < 0,
       "You have specified a negative number of elements to the right of the embankment. Do you wish to revise "
       "this?"},
      {p.Ny1 < 0,
       "You have specified a negative number of elements over the depth of the embankment. Do you wish to revise "
       "this?"},
      {p.Ny2 < 0, "You have specified a negative number of elements below the embankment. Do you wish to revise this?"},
      {kit::Negative(p.Gradient),
       "You have specified a negative embankment gradient. Do you wish to revise this?"},
      {kit::NotPositive(p.XDimen) || kit::NotPositive(p.YDimen),
       "You have specified a non-positive element size. Do you wish to revise this?"},
      {kit::Negative(p.TolIt), "You have specified a negative convergence tolerance. Do you wish to revise this?"},
      {p.TolIt > 1, "You have specified a convergence tolerance in excess of 1.0. Do you wish to revise this?", true},
      {p.MaxIt < 0,
       "You have specified a negative number for the maximum number of iterations. Do you wish to revise this?"},
      // An empty list would be written as the bare label, which reads back
      // as "not specified" and so as the default factors.
      {p.RedFactor.count == 0,
       "You have specified no strength reduction factors. Do you wish to revise this?"},
  };
  // The first question answered Yes returns true so the user can revise; a No moves on to the next
  // check.
  for (const Check& c : checks)
    if (c.fault && Ask(c.question, c.warning)) return true;
  soil::SimulationBlock& sim = simulation();
  // The simulation checks run after the form's own, in the order realisations, seed, lengths and
  // covariance, and then the correlation matrix. The || operator stops at the first Yes.
  return sim.CheckNsim() || sim.CheckGenSeed() || sim.CheckScale() || sim.CheckVarFnc() ||
         soil::CheckCorrelations(kBankProperties, correlations, env().dialogs);
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) { WriteBankLines(out, params, correlations, kBank2dFile); }

void TForm1::ReadProgramLines(DataReader& r) {
  // The result is ignored: whether reading stopped early or ran to the end, every line not read
  // keeps its earlier value, so the controls are refreshed in full either way.
  ReadLines(r);
  // The readers store into the record; the boxes show it once at the end.
  ShowCells();
  UpdateDependentControls();
}

// This reads in the order WriteBankLines writes, and each chain ends as soon as a reader reports
// that reading has stopped.
bool TForm1::ReadLines(DataReader& r) {
  BankParams& p = params;
  soil::SimulationBlock& sim = simulation();
  if (!sim.ReadFieldPlotLine(r) || !kit::ReadMeshPlotLine(r, p.PltMesh, p.PltMeshRealization)) return false;
  if (!ReadIntLine(r, kNx1Messages, p.Nx1, nullptr) || !ReadIntLine(r, kNx2Messages, p.Nx2, nullptr) ||
      !ReadIntLine(r, kNy1Messages, p.Ny1, nullptr) || !ReadIntLine(r, kNy2Messages, p.Ny2, nullptr) ||
      !ReadRealLine(r, kGradientMessages, p.Gradient) ||
      !ReadRealPairLine(r, kSizeMessages, p.XDimen, p.YDimen, nullptr, nullptr) ||
      !ReadRealLine(r, kTolItMessages, p.TolIt) || !ReadIntLine(r, kMaxItMessages, p.MaxIt, nullptr))
    return false;
  // The factor line follows the six property lines, as it does in the file.
  if (!ReadProperties(r) || !ReadRedFactorLine(r)) return false;
  if (!sim.ReadNsimLine(r) || !sim.ReadGenSeedLine(r) || !sim.ReadScaleLine(r) || !sim.ReadVarFncLine(r) ||
      !grid().Read(r) || !kit::ReadMeshTail(r, p.ShowMesh, sim, p.PlotWidth))
    return false;
  // Nothing after the plot width is read.
  r.stop();
  // This returns false even on success, because the reading has been stopped here too.
  return false;
}

bool TForm1::ReadRedFactorLine(DataReader& r) {
  // Twenty long factors make a line longer than most.
  if (!r.next(kRedFactorEof, kLongDataLineSize)) return false;
  // With no value, the list and the box keep what they held before.
  const char* value = r.value();
  if (!value) {
    r.message(kRedFactorNoValue);
    return true;
  }
  // A word that is not a number ends the list without a message.
  if (ParseRedFactors(value, params.RedFactor) == FactorListEnd::TooMany) r.message(kTooManyRedFactors);
  // The box's text is rebuilt from the parsed list rather than copied from the file. A later
  // RedFactorReadExecute compares against this exact text.
  if (!RedFactorText(params.RedFactor, params.RedFactorText)) r.message(kRedFactorTextError);
  get<forms::Edit>("RedFactorBox").setText(params.RedFactorText);
  return true;
}

}  // namespace korvel::stbank2d
