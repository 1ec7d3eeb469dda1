// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stfoot2d/gui/Mainform.h"

#include <cstdio>

#include "core/dataline.h"

namespace korvel::stfoot2d {

namespace {

using R = FootParams;
using namespace kit::capacity;
using kit::Capacity2dForm;

// The footing row: the count group (placed by LayoutRows), width and gap.
constexpr int kGroupWidth = 160, kGroupHeight = 35, kGroupRaise = 10;
// This is the footing row's step, which is also handed to SolverRows.
constexpr int kFootingStep = 29;

// These are the footing-specific lines and messages that Capacity2dForm writes, reads and asks
// with for the two flags and the displacement check.
const kit::Capacity2dForm::Texts kTexts{
    .normalizeLine = "Normalize bearing capacity (/det)? . . . . . . .  %c\n",
    .normalizeEof = "Input file ends before 'normalize bearing capacity' flag. Using defaults for remainder of data.",
    .samplesLine = "Output bearing capacity samples? . . . . . . . .  %c\n",
    .samplesEof =
        "Input file ends before 'output bearing capacity samples' flag. Using defaults for remainder of data.",
    .dispIncCheck =
        "You have specified a nonpositive displacement increment (footing will move upwards). Do you wish "
        "to revise this?",
};

const std::vector<kit::Row<R>> kRows = kit::Rows<R>({
    {Capacity2dForm::FieldPlotRow<R>()},
    kit::MeshPlotRows<R>(),
    {kit::FlagRow<R>({"NormBearHelpButton", "Normalize Bearing Capacity Samples", "HelpNormBear.txt"},
                     "NormBearCheckBox", "Normalize bearing capacity samples?", &R::NormBear, "NormBear"),
     kit::FlagRow<R>({"SamplesHelpButton", "Output Bearing Capacity Samples", "HelpSamples.txt"}, "SamplesCheckBox",
                     "Output bearing capacity samples?", &R::Samples, "Samples")},
    kit::ElementRows<R>(),
    {{.help = {"NumFootHelpButton", "Number of Footings", "HelpNumFoot.txt"},
      .cells = {kit::Label<R>("FootWidthLabel", "Footing width:", kBox, 88),
                kit::IntBox<R>("FootWidthBox", kBox + 90, &R::FootWidth, "FootWidth", 60),
                kit::Label<R>("FootGapLabel", "Footing gap:", kLabel2 + 56, 78),
                kit::IntBox<R>("FootGapBox", kBox2, &R::FootGap, "FootGap", 60)},
      .step = kFootingStep}},
    kit::SolverRows<R>(kFootingStep),
    kit::SoilRows<R>(),
});

std::vector<ResultAction> FootResultActions() {
  // Kind 0 and ".cap" must agree with HistKindSpecFor and with the engine's sample file.
  return {results::MenuViewMesh, results::MenuViewField, results::MenuViewSummary,
          HistogramAction("ViewBearHist", "&Bearing Capacity", "View histogram of bearing capacity", ".cap", 0)};
}

}  // namespace

FootParams DefaultFootParams() { return FootParams{}; }

TForm1::TForm1(Environment& env) : kit::Capacity2dForm(Info(), env, kTexts) {
  BuildCapacityRows<R>(params, params.NormBear, kRows);
  // Item index i stands for i + 1 footings. NameField ties the NumFoot field to this group.
  auto& group = add<forms::RadioGroup>("NumFootGroup");
  group.setCaption("Number of footings");
  group.setItems({"1", "2"});
  group.setColumns(2);
  group.setGeometry(kLabel, 0, kGroupWidth, kGroupHeight);
  group.onClick = [this] { NumFootReadExecute(); };
  NameField("NumFoot", "NumFootGroup");
  InitForm(FootResultActions());
}

TForm1::~TForm1() = default;

// The group is not a row cell, so ShowRecord does not cover it and it is shown separately.
void TForm1::SetRecordDefaults() {
  params = DefaultFootParams();
  ShowRecord();
  ShowNumFoot();
  ShowSoilRecord();
}

void TForm1::ShowNumFoot() {
  // NumFoot must be 1 or 2 here; ReadOwnLine refuses any other count.
  get<forms::RadioGroup>("NumFootGroup").setItemIndex(params.NumFoot - 1);
  EnableFootGap();
}

void TForm1::EnableFootGap() {
  // The gap only means something for two footings.
  for (const char* name : {"FootGapLabel", "FootGapBox"}) find(name)->setEnabled(params.NumFoot != 1);
}

void TForm1::NumFootReadExecute() {
  // The form is marked changed on every click, even when the count stays the same.
  params.NumFoot = get<forms::RadioGroup>("NumFootGroup").itemIndex() + 1;
  ShowNumFoot();
  FormChanged = true;
}

void TForm1::UpdateDependentControls() {
  Capacity2dForm::UpdateDependentControls();
  // The gap's state is applied again after the base class, in case the base has re-enabled its
  // controls.
  EnableFootGap();
}

void TForm1::LayoutRows() {
  Capacity2dForm::LayoutRows();
  // The group sits 10 above the top of the row's help button.
  get<forms::RadioGroup>("NumFootGroup").setTop(find("NumFootHelpButton")->top() - kGroupRaise);
}

// ---- checks before a run

bool TForm1::CheckBeforeRun() {
  const FootParams& p = params;
  // The checks short-circuit: the result is true as soon as one check asks and the user chooses to
  // revise. The gap is checked only with two footings.
  return CheckElements() ||
         (p.FootWidth <= 0 && Ask("You have specified a nonpositive footing width. Do you wish to revise this?")) ||
         (p.NumFoot == 2 && p.FootGap <= 0 &&
          Ask("You have specified a nonpositive gap between footings. Do you wish to revise this?")) ||
         CheckSolver() || CheckSimulationAndCorrelations();
}

// ---- line 11: the footings

void TForm1::WriteOwnLine(std::string& out) {
  const FootParams& p = params;
  // The gap is written only for two footings; for example "2 5 5" against "1 5".
  if (p.NumFoot == 2)
    writef(out, "Number of footings, width, gap . . . . . . . . .  %d %d %d\n", p.NumFoot, p.FootWidth, p.FootGap);
  else
    writef(out, "Number of footings, width  . . . . . . . . . . .  %d %d\n", p.NumFoot, p.FootWidth);
}

// This returns false only when the file ends. A blank or unreadable line keeps the record's values
// and returns true, so reading goes on.
bool TForm1::ReadOwnLine(DataReader& r) {
  FootParams& p = params;
  if (!r.next("Input file missing number of footings, width, and gap. Using defaults for remainder of data."))
    return false;
  const char* v = r.value();
  if (!v) {
    r.message("Number and size of footings not specified in input file. Using defaults.");
    return true;
  }
  int32_t count = 0, width = 0, gap = 0;
  // "2 5" reads the count and width but no gap, so the gap message follows and the old gap stays.
  // With a count of 1, any gap on the line is ignored.
  const int n = std::sscanf(v, "%d %d %d", &count, &width, &gap);
  // Only one or two footings can be shown, written and plotted: any other
  // count is refused like a line that does not read.
  if (n < 2 || (count != 1 && count != 2)) {
    r.message("Error reading number and size of footings. Please check input data file.");
    return true;
  }
  p.NumFoot = count;
  p.FootWidth = width;
  if (count == 2) {
    if (n >= 3)
      p.FootGap = gap;
    else
      r.message("Error reading gap between footings. Please check input data file.");
  }
  // The count may have changed, so the group and the gap controls are updated.
  ShowNumFoot();
  return true;
}

// The same fixed offset is written for every file.
void TForm1::WriteClosingLines(std::string& out) { out += "Plot offset in x- [and y-] directions (inches) .  1.5\n"; }

// ---- histograms

std::optional<HistKindSpec> TForm1::HistKindSpecFor(int kind) const {
  // Only kind 0 exists. Its items and quantities list one entry per footing, so with two footings
  // the group offers "Footing 1" and "Footing 2".
  HistKindSpec hist;
  if (kind != 0) return std::nullopt;
  hist = {.kind = 0,
          .action = "ViewBearHist",
          .heading = "Bearing Capacity Histogram Options",
          .groupCaption = "Plot bearing capacity histogram of footing number:",
          .items = {},
          .extension = ".cap"};
  for (int k = 1; k <= params.NumFoot; ++k) {
    hist.items.push_back(strformat("Footing %d", k));
    hist.quantities.push_back(strformat("Bearing capacity of footing %d", k));
  }
  return hist;
}

}  // namespace korvel::stfoot2d
