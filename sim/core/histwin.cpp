// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/histwin.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "core/commands.h"
#include "core/dataline.h"
#include "core/fields.h"
#include "core/numconv.h"
#include "core/programs.h"

namespace korvel {

namespace {

// Throws std::invalid_argument when the program has no histogram program or group, so building the
// window fails for such a program; the returned reference points into program, which must outlive
// the window.
const HistWindowVariant& FindVariant(const ProgramInfo& program) {
  if (!program.histProgram || !program.hist.group)
    throw std::invalid_argument(std::string("no histogram window in ") + program.id);
  return program.hist;
}

// Geometry, in pixels.
constexpr int kWidth = 560, kHeight = 602;
constexpr int kHelpLeft = 8, kIndentHelpLeft = 64, kFirstLeft = 56, kIndentLeft = 112;
constexpr int kHelpW = 40, kHelpH = 16, kLabelH = 16, kCheckH = 17, kBoxH = 21;
constexpr int kStep = 24;
// Row tops (the Help button's top; boxes sit 3 higher).
constexpr int kHeadingTop = 8, kGroupTop = 30, kGroupH = 42;
// Rows are kStep apart: titles 84, intervals 108, axes 132, lengths 156, origin 180, log 204,
// x-axis 228 and 252, y-axis 276 and 300, fit 324; the fit group spans 344 to 396 and the AD row
// sits 8 below it at 404.
constexpr int kTitlesTop = 84;
constexpr int kBucketsTop = kTitlesTop + kStep;
constexpr int kAxesTop = kBucketsTop + kStep;
constexpr int kLengthTop = kAxesTop + kStep;
constexpr int kOriginTop = kLengthTop + kStep;
constexpr int kLogTop = kOriginTop + kStep;
constexpr int kXAxisTop = kLogTop + kStep;
constexpr int kXDetailTop = kXAxisTop + kStep;
constexpr int kYAxisTop = kXDetailTop + kStep;
constexpr int kYDetailTop = kYAxisTop + kStep;
constexpr int kFitTop = kYDetailTop + kStep;
constexpr int kFitGroupTop = kFitTop + 20, kFitGroupH = 52;
constexpr int kADTop = kFitGroupTop + kFitGroupH + 8;
constexpr int kChiTop = kADTop + kStep;
constexpr int kKeyTop = kChiTop + kStep;
constexpr int kKeyOffTop = kKeyTop + kStep;
// Chi-square 428, line key 452, key offsets 476, absolute values 500, and the buttons 36 lower at
// 536, ending at 561, inside the 602-pixel height.
constexpr int kAbsTop = kKeyOffTop + kStep;
constexpr int kButtonsTop = kAbsTop + 36, kButtonW = 110, kButtonH = 25, kButtonGap = 25;
// Plot Histogram, View in Window and Close, centred.
constexpr int kButtonsLeft = (kWidth - 3 * kButtonW - 2 * kButtonGap) / 2;
// Two value pairs on one indented line: label, box, units; twice.
constexpr int kPairLabel1 = kIndentLeft, kPairBox1 = 224, kPairUnits1 = 284;
constexpr int kPairLabel2 = 336, kPairBox2 = 440, kPairUnits2 = 500;
constexpr int kPairBoxW = 56, kUnitsW = 40;
// Minimum, maximum and increment on one indented line.
constexpr int kTripleLeft[] = {kIndentLeft, 256, 400}, kTripleLabelW = 60, kTripleBoxW = 64;

// The item index is FitDistType's value; index 3, beta, is the first type kFirstDistWithoutAD
// names.
constexpr const char* kFitDistItems[] = {"normal", "lognormal", "exponential", "beta", "gamma", "uniform"};
// Beta, gamma and uniform have no Anderson-Darling statistic.
constexpr int kFirstDistWithoutAD = 3;

}  // namespace

// build must run before showOptions and applyEnabling, which look up controls by the names build
// gives them; showOptions then shows the struct defaults, NumBuckets 50, until PrepareHistWindow
// sets the real defaults.
THistWindow::THistWindow(const ProgramInfo& program, const Environment& env, ContextProvider context,
                         HelpOpener helpOpener)
    : Form("HistWindow"),
      plotContext(std::move(context)),
      openHelp(std::move(helpOpener)),
      program_(program),
      variant_(FindVariant(program)),
      env_(env),
      groupName_(variant_.group) {
  // Kept as members because the Help button's click captures their c_str() pointers; they must
  // stay unchanged for the window's life.
  programHelpTitle_ = std::string("General Information on Histogram Plotting Program ") + program.histProgram;
  programHelpFile_ = std::string(program.histProgram) + ".txt";
  setCaption("Histogram Options");
  setSize(kWidth, kHeight);
  build();
  showOptions();
  applyEnabling();
}

void THistWindow::addHelpButton(const std::string& name, int left, int top, const char* title, const char* file) {
  auto& b = add<forms::Button>(name);
  b.setCaption("Help");
  b.setGeometry(left, top, kHelpW, kHelpH);
  b.setTabStop(false);  // as on the main form: Tab moves between the options only
  b.setHint(title);     // as on the main form: the hint names the topic
  // title and file are raw pointers captured by value, so they must point at literals or at
  // strings that outlive the button; with no openHelp set, a click does nothing.
  b.onClick = [this, title, file] {
    if (openHelp) openHelp(title, file);
  };
}

void THistWindow::addLabel(const std::string& name, const std::string& caption, int left, int top, int width) {
  auto& l = add<forms::Label>(name);
  l.setCaption(caption);
  l.setGeometry(left, top, width, kLabelH);
}

forms::CheckBox& THistWindow::addCheck(const std::string& name, const std::string& caption, int left, int top,
                                       int width, uint8_t& flag) {
  auto& c = add<forms::CheckBox>(name);
  c.setCaption(caption);
  c.setGeometry(left, top, width, kCheckH);
  // flag is a field of options_ held by reference; the reference stays valid when options_ is
  // assigned whole, so after such an assignment only showOptions is needed to update the boxes.
  c.onClick = [this, &c, &flag] {
    flag = c.checked() ? 1 : 0;
    applyEnabling();
  };
  // Registered so that showOptions can copy the field back into the box.
  showBoxes_.push_back([&c, &flag] { ShowFlag(c, flag); });
  return c;
}

// Number boxes convert at every change of the text and again on leaving the
// box; bad text shows the conversion error and keeps the field.
void THistWindow::addRealBox(const std::string& name, int left, int top, int width, float& field) {
  auto& e = add<forms::Edit>(name);
  e.setGeometry(left, top - 3, width, kBoxH);
  // Both events share one handler, so the field follows every keystroke that gives a valid number.
  e.onChange = e.onExit = [this, &e, &field] {
    if (auto v = BoxToReal(e.text(), env_.dialogs)) field = *v;
  };
  showBoxes_.push_back([&e, &field] { ShowReal(e, field); });
}

void THistWindow::addIntBox(const std::string& name, int left, int top, int width, int32_t& field) {
  auto& e = add<forms::Edit>(name);
  e.setGeometry(left, top - 3, width, kBoxH);
  // Any integer is accepted, including 0 or a negative NumBuckets; PlotHistogramExecute refuses
  // counts below 1.
  e.onChange = e.onExit = [this, &e, &field] {
    if (auto v = BoxToInt(e.text(), env_.dialogs)) field = *v;
  };
  showBoxes_.push_back([&e, &field] { ShowInt(e, field); });
}

void THistWindow::build() {
  HistogramOptions& o = options_;

  auto& heading = add<forms::Label>("HistLabel");
  heading.setGeometry(kHelpLeft, kHeadingTop, kWidth - 2 * kHelpLeft, kLabelH);
  heading.setCentered(true);

  // The quantity group; its Help button tells about the histogram program.
  std::string stem = groupName_.substr(0, groupName_.size() - std::string("Group").size());
  addHelpButton(stem + "HelpButton", kHelpLeft, kGroupTop + 10, programHelpTitle_.c_str(),
                programHelpFile_.c_str());
  auto& group = add<forms::RadioGroup>(groupName_);
  // With a node list the group narrows to 320, so the node label at 384 and the box at 476 fit
  // beside it; otherwise it spans 496 pixels, ending 8 from the right edge.
  int groupW = variant_.nodeList ? 320 : kWidth - kFirstLeft - kHelpLeft;
  group.setGeometry(kFirstLeft, kGroupTop, groupW, kGroupH);
  // A hidden group still exists, so quantityGroup and readPlotIndex keep working; its selection
  // then comes only from PrepareHistWindow.
  if (!variant_.groupShown) {
    group.setVisible(false);
    group.setEnabled(false);
  }
  group.onClick = [this] { readPlotIndex(); };
  if (variant_.nodeList) {
    addLabel("NodeLabel", "at node number:", 384, kGroupTop + 14, 90);
    auto& nodes = add<forms::ComboBox>("NodeBox");
    nodes.setGeometry(476, kGroupTop + 11, 76, kBoxH);
    // A selection or leaving the box recomputes PlotIndex from the group and the node.
    nodes.onClick = nodes.onExit = [this] { readPlotIndex(); };
  }

  addHelpButton("ShowTitlesHelpButton", kHelpLeft, kTitlesTop, "Histogram Show Plot Titles Flag",
                "HistShowTitles.txt");
  addCheck("ShowTitlesCheckBox", "Show plot titles?", kFirstLeft, kTitlesTop, 160, o.ShowTitles);
  addLabel("VertOffsetLabel", "Vertical offset:", kPairLabel2, kTitlesTop, 100);
  addRealBox("VertOffsetBox", kPairBox2, kTitlesTop, kPairBoxW, o.VertOffset);
  addLabel("VertOffsetUnitsLabel", "inches", kPairUnits2, kTitlesTop, kUnitsW);

  addHelpButton("NumBucketsHelpButton", kHelpLeft, kBucketsTop, "Histogram Number of Intervals", "HistNumInt.txt");
  addLabel("NumBucketsLabel", "Number of histogram intervals:", kFirstLeft, kBucketsTop, kPairBox1 - kFirstLeft - 4);
  addIntBox("NumBucketsBox", kPairBox1, kBucketsTop, kPairBoxW, o.NumBuckets);

  addHelpButton("AxisLengthHelpButton", kHelpLeft, kAxesTop, "Histogram Axis Length and Position",
                "HistAxisLength.txt");
  addCheck("AxisLengthCheckBox", "Set lengths and origin of plot axes?", kFirstLeft, kAxesTop, 300, o.SetAxes);
  struct PairRow {
    int top;
    const char *stem1, *caption1, *stem2, *caption2;
    float &field1, &field2;
  };
  // The third row, the key offsets, is added later, after the line key check box, so the controls
  // are created top to bottom.
  const PairRow axisRows[] = {
      {kLengthTop, "XAxisLength", "X-axis length:", "YAxisLength", "Y-axis length:", o.XAxisLength, o.YAxisLength},
      {kOriginTop, "XAxisOrigin", "Origin x position:", "YAxisOrigin", "Origin y position:", o.XAxisOrigin,
       o.YAxisOrigin},
      {kKeyOffTop, "XOffset", "Line key x-offset:", "YOffset", "y-offset:", o.KeyXOff, o.KeyYOff},
  };
  // Names are stem + "Label", "Box" and "UnitsLabel", the same strings applyEnabling lists;
  // changing one means changing the other.
  auto addPairRow = [this](const PairRow& r) {
    std::string s1 = r.stem1, s2 = r.stem2;
    addLabel(s1 + "Label", r.caption1, kPairLabel1, r.top, kPairBox1 - kPairLabel1 - 4);
    addRealBox(s1 + "Box", kPairBox1, r.top, kPairBoxW, r.field1);
    addLabel(s1 + "UnitsLabel", "inches", kPairUnits1, r.top, kUnitsW);
    addLabel(s2 + "Label", r.caption2, kPairLabel2, r.top, kPairBox2 - kPairLabel2 - 4);
    addRealBox(s2 + "Box", kPairBox2, r.top, kPairBoxW, r.field2);
    addLabel(s2 + "UnitsLabel", "inches", kPairUnits2, r.top, kUnitsW);
  };
  addPairRow(axisRows[0]);
  addPairRow(axisRows[1]);

  addHelpButton("LogScaleHelpButton", kHelpLeft, kLogTop, "Histogram Logarithmic X-Axis Flag", "HistLogScale.txt");
  addCheck("LogScaleCheckBox", "Use logarithmically scaled x-axis?", kFirstLeft, kLogTop, 300, o.LogScale);

  struct AxisRow {
    int top, detailTop;
    const char *axis, *helpTitle, *helpFile, *caption, *spoken;
    uint8_t& flag;
    float &min, &max, &inc;
  };
  const AxisRow axes[] = {
      {kXAxisTop, kXDetailTop, "XAxis", "Histogram Set X-Axis Details", "HistXAxis.txt", "Set x-axis details?",
       "x-axis", o.SetXAxis, o.XAxisMin, o.XAxisMax, o.XAxisInc},
      {kYAxisTop, kYDetailTop, "YAxis", "Histogram Set Y-Axis Details", "HistYAxis.txt", "Set y-axis details?",
       "y-axis", o.SetYAxis, o.YAxisMin, o.YAxisMax, o.YAxisInc},
  };
  for (const auto& a : axes) {
    std::string axis = a.axis;
    addHelpButton(axis + "HelpButton", kHelpLeft, a.top, a.helpTitle, a.helpFile);
    addCheck(axis + "CheckBox", a.caption, kFirstLeft, a.top, 200, a.flag);
    const struct {
      const char *part, *caption, *spoken;
      float& field;
    } details[] = {{"Min", "Minimum:", "minimum", a.min},
                   {"Max", "Maximum:", "maximum", a.max},
                   {"Inc", "Increment:", "increment", a.inc}};
    // Names such as XAxisMinBox come from axis + part and must match applyEnabling's lists.
    for (int i = 0; i < 3; ++i) {
      std::string stem = axis + details[i].part;
      addLabel(stem + "Label", details[i].caption, kTripleLeft[i], a.detailTop, kTripleLabelW);
      addRealBox(stem + "Box", kTripleLeft[i] + kTripleLabelW + 4, a.detailTop, kTripleBoxW, details[i].field);
      // Both axes' rows read "Minimum:" and so on: the names for screen
      // readers say the axis.
      get<forms::Edit>(stem + "Box").setCaption(std::string(a.spoken) + " " + details[i].spoken);
    }
  }

  addHelpButton("FitDistHelpButton", kHelpLeft, kFitTop, "Histogram Fit Distribution Flag", "HistFitDist.txt");
  addCheck("FitDistCheckBox", "Fit a distribution to simulated data histogram?", kFirstLeft, kFitTop, 320,
           o.FitDist);
  auto& fit = add<forms::RadioGroup>("FitDistGroup");
  fit.setCaption("Fitted Distribution Type");
  fit.setGeometry(kIndentLeft, kFitGroupTop, 400, kFitGroupH);
  // Three columns lay the six distributions out in two rows.
  fit.setColumns(3);
  fit.setItems({std::begin(kFitDistItems), std::end(kFitDistItems)});
  fit.onClick = [this] { readFitDistType(); };

  addHelpButton("ADFitHelpButton", kIndentHelpLeft, kADTop, "Histogram Anderson-Darling Goodness-of-Fit Test Flag",
                "HistADFit.txt");
  addCheck("ADFitCheckBox", "Show Anderson-Darling Goodness-of-Fit test statistic?", kIndentLeft, kADTop, 360,
           o.ADStat);
  addHelpButton("ChiFitHelpButton", kIndentHelpLeft, kChiTop, "Histogram Chi-Square Goodness-of-Fit Test Flag",
                "HistChiFit.txt");
  addCheck("ChiFitCheckBox", "Show Chi-Square Goodness-of-Fit p-value?", kIndentLeft, kChiTop, 360, o.ChiStat);

  addHelpButton("LineKeyHelpButton", kHelpLeft, kKeyTop, "Histogram Show Line Key Flag", "HistLineKey.txt");
  addCheck("LineKeyCheckBox", "Show line key on histogram plot?", kFirstLeft, kKeyTop, 300, o.LineKey);
  addPairRow(axisRows[2]);

  // Only variants with absValRow get this row; no enabling rule touches it, and otherwise AbsVal
  // stays at its default.
  if (variant_.absValRow) {
    addHelpButton("AbsValHelpButton", kHelpLeft, kAbsTop, "Histogram Data Absolute Value Flag", "HistAbsVal.txt");
    addCheck("AbsValCheckBox", "Use absolute values in histogram?", kFirstLeft, kAbsTop, 300, o.AbsVal);
  }

  // The three buttons start at (560 - 3 x 110 - 2 x 25) / 2 = 90, so they sit at 90, 225 and 360.
  auto& plot = add<forms::Button>("PlotHistButton");
  plot.setCaption("Plot Histogram");
  plot.setGeometry(kButtonsLeft, kButtonsTop, kButtonW, kButtonH);
  plot.onClick = [this] { PlotHistogramExecute(); };
  auto& view = add<forms::Button>("ViewResultsButton");
  view.setCaption("View in Window");
  view.setGeometry(kButtonsLeft + kButtonW + kButtonGap, kButtonsTop, kButtonW, kButtonH);
  view.onClick = [this] { ViewResultsExecute(); };
  auto& cancel = add<forms::Button>("CancelHistButton");
  cancel.setCaption("Close");
  cancel.setGeometry(kButtonsLeft + 2 * (kButtonW + kButtonGap), kButtonsTop, kButtonW, kButtonH);
  cancel.onClick = [this] { close(); };
}

void THistWindow::showOptions() {
  // Refreshes every check box and number box from options_; the quantity group and node box are
  // not touched here and are set by PrepareHistWindow.
  for (auto& show : showBoxes_) show();
  get<forms::RadioGroup>("FitDistGroup").setItemIndex(options_.FitDistType);
}

void THistWindow::enable(std::initializer_list<const char*> names, bool on) {
  // Each name must be one that build created.
  for (const char* n : names) get<forms::Control>(n).setEnabled(on);
}

void THistWindow::applyEnabling() {
  const HistogramOptions& o = options_;
  // Each block of controls follows its own flag; the flags are uint8_t, so any non-zero value
  // counts as on.
  enable({"VertOffsetLabel", "VertOffsetBox", "VertOffsetUnitsLabel"}, o.ShowTitles);
  enable({"XAxisLengthLabel", "XAxisLengthBox", "XAxisLengthUnitsLabel", "YAxisLengthLabel", "YAxisLengthBox",
          "YAxisLengthUnitsLabel", "XAxisOriginLabel", "XAxisOriginBox", "XAxisOriginUnitsLabel",
          "YAxisOriginLabel", "YAxisOriginBox", "YAxisOriginUnitsLabel"},
         o.SetAxes);
  enable({"XAxisMinLabel", "XAxisMinBox", "XAxisMaxLabel", "XAxisMaxBox", "XAxisIncLabel", "XAxisIncBox"},
         o.SetXAxis);
  enable({"YAxisMinLabel", "YAxisMinBox", "YAxisMaxLabel", "YAxisMaxBox", "YAxisIncLabel", "YAxisIncBox"},
         o.SetYAxis);
  // The AD Help button follows FitDist alone, but the AD check box also needs a type with an AD
  // statistic: with FitDist on and FitDistType 4 (gamma) it is disabled.
  enable({"FitDistGroup", "ADFitHelpButton", "ChiFitCheckBox", "ChiFitHelpButton"}, o.FitDist);
  enable({"ADFitCheckBox"}, o.FitDist && o.FitDistType < kFirstDistWithoutAD);
  enable({"XOffsetLabel", "XOffsetBox", "XOffsetUnitsLabel", "YOffsetLabel", "YOffsetBox", "YOffsetUnitsLabel"},
         o.LineKey);
}

void THistWindow::readFitDistType() {
  int index = get<forms::RadioGroup>("FitDistGroup").itemIndex();
  // itemIndex is negative when no item is selected; the previous type then stays.
  if (index < 0) return;
  options_.FitDistType = index;
  // Choosing beta, gamma or uniform clears ADStat and its box, so no "-A " goes to the program for
  // them; going back to types 0 to 2 does not set it again.
  if (index >= kFirstDistWithoutAD) {
    options_.ADStat = 0;
    get<forms::CheckBox>("ADFitCheckBox").setChecked(false);
  }
  applyEnabling();
}

void THistWindow::readPlotIndex() {
  // No selection counts as index 0.
  int item = std::max(quantityGroup().itemIndex(), 0);
  int node = 0;
  if (variant_.nodeList) node = std::max(get<forms::ComboBox>("NodeBox").itemIndex(), 0);
  // Each node takes three quantity slots: node 2, item 1 gives 3 x 2 + 1 + 1 = 8; without a node
  // list this is just item + 1.
  options_.PlotIndex = 3 * node + item + 1;
}

bool THistWindow::PrepareHistWindow(const HistKindSpec* kind, int32_t nsim) {
  // Reset before the checks, so a refused kind leaves PlotIndex at 1; on success it is recomputed
  // after the defaults below.
  options_.PlotIndex = 1;
  // A null kind gets a generic message; a kind with a failure text is refused with that text, and
  // an open window is closed.
  const char* failure = kind ? kind->failure : "No such histogram type. Cannot produce histogram.";
  if (failure) {
    env_.dialogs.showError(failure);
    if (showing()) close();
    return false;
  }

  kind_ = *kind;
  get<forms::Label>("HistLabel").setCaption(kind->heading);
  auto& group = quantityGroup();
  group.setCaption(kind->groupCaption);
  group.setItems(kind->items);
  // All items go in one row; an empty list still gets one column.
  group.setColumns(std::max<int>(1, static_cast<int>(kind->items.size())));
  // An empty item list selects nothing (-1) rather than an index that does not exist.
  group.setItemIndex(kind->items.empty() ? -1 : kind->selected);
  group.setEnabled(variant_.groupShown && kind->groupEnabled);
  if (variant_.nodeList) {
    auto& nodes = get<forms::ComboBox>("NodeBox");
    nodes.setItems(kind->nodes);
    nodes.setItemIndex(kind->nodes.empty() ? -1 : 0);
    // A kind without nodes hides the node box and its label; the box then selects -1, which
    // readPlotIndex treats as node 0.
    nodes.setVisible(!kind->nodes.empty());
    get<forms::Label>("NodeLabel").setVisible(!kind->nodes.empty());
  }

  // Each call discards all earlier edits for the defaults of nsim; readPlotIndex must follow,
  // since this assignment resets PlotIndex to 1.
  options_ = DefaultHistogramOptions(nsim);
  readPlotIndex();
  showOptions();
  applyEnabling();
  return true;
}

void THistWindow::PlotHistogramExecute() {
  // With no plotContext the context is empty and fails the extension check, just like an unknown
  // type.
  HistPlotContext ctx = plotContext ? plotContext() : HistPlotContext{};
  if (ctx.extension.empty()) {
    env_.dialogs.showError("Illegal histogram type!");
    return;
  }
  // A count no histogram can have is said here, plainly, rather than as the
  // histogram program's failure.
  if (options_.NumBuckets < 1) {
    env_.dialogs.showError(strformat(
        "The number of histogram intervals must be at least 1, not %d. So unable to display Histogram.",
        options_.NumBuckets));
    return;
  }
  std::string options = HistogramOptionText(options_, variant_.absValRow, program_.chiRightAfterAD);
  std::string sampleFile = ctx.BaseName + ctx.extension;

  // Without a tools folder neither program can be found: the same failure.
  if (!ctx.BinDir || env_.runner.run(HistogramCommand(env_.style, *ctx.BinDir, program_.histProgram, options,
                                                      sampleFile, ctx.folder)) != 0) {
    env_.dialogs.showError(HistogramFailureMessage(sampleFile, ctx.BinDir.has_value()));
    return;
  }
  // Runs only once the histogram program has returned 0.
  if (env_.runner.run(DrawfigCommand(env_.style, *ctx.BinDir, ctx.folder)) != 0) {
    env_.dialogs.showError("Unable to find hist.drawfig. So unable to display Histogram.");
    return;
  }
  // The viewer stays open on its own; only a failed start is reported.
  if (ctx.GhostViewPath && env_.runner.start(ViewerCommand(*ctx.GhostViewPath, "graph1.ps", ctx.folder)) != 0)
    env_.dialogs.showError(
        ViewerNotStartedMessage(*ctx.GhostViewPath, env_.runner.lastCause(), env_.style.settingsFile));
}

// Why the histogram program gave no plot: it could not be started, the
// sample file is missing, or it said why itself.
std::string THistWindow::HistogramFailureMessage(const std::string& sampleFile, bool ran) const {
  // Checked in order: with no tools folder (ran false) the sample file is reported missing; a
  // program that did not start points to BINDIR; a sample file missing by stat on the path as
  // given comes next; otherwise the runner's cause and its output lines, one per line, are added.
  const std::string program = env_.style.exe(program_.histProgram);
  if (ran && !env_.runner.lastStarted())
    return "Unable to execute " + program + ". Check that it is in the BINDIR set in " + env_.style.settingsFile +
           ". So unable to display Histogram.";
  struct stat st;
  if (!ran || ::stat(sampleFile.c_str(), &st) != 0)
    return strformat("Could not find %s. So unable to display Histogram.", sampleFile.c_str());
  std::string text = program + " could not make the histogram of " + sampleFile;
  if (const std::string cause = env_.runner.lastCause(); !cause.empty()) text += " (" + cause + ")";
  text += ".";
  for (const std::string& line : env_.runner.lastOutput()) text += "\n" + line;
  return text + "\nSo unable to display Histogram.";
}

std::optional<ResultsRequest> THistWindow::CurrentResultsRequest() {
  HistPlotContext ctx = plotContext ? plotContext() : HistPlotContext{};
  if (ctx.extension.empty()) {
    env_.dialogs.showError("Illegal histogram type!");
    return std::nullopt;
  }
  ResultsRequest r;
  r.sampleFile = ctx.BaseName + ctx.extension;
  r.column = options_.PlotIndex;
  r.heading = kind_.heading;
  r.options = options_;
  r.absValues = variant_.absValRow && options_.AbsVal;
  const auto& group = quantityGroup();
  int item = group.itemIndex();
  // The quantity prefers kind_.quantities at the selected index and falls back to the item's
  // caption when that list is shorter; for example Stress at node 12 with AbsVal becomes "|Stress
  // at node 12|".
  if (item >= 0 && item < static_cast<int>(group.items().size()))
    r.quantity = item < static_cast<int>(kind_.quantities.size()) ? kind_.quantities[item] : group.items()[item];
  if (variant_.nodeList) {
    const auto& nodes = get<forms::ComboBox>("NodeBox");
    int node = nodes.itemIndex();
    if (node >= 0 && node < static_cast<int>(nodes.items().size()))
      r.quantity += " at node " + nodes.items()[node];
  }
  // With no valid selection, the heading names the quantity.
  if (r.quantity.empty()) r.quantity = kind_.heading;
  if (r.absValues) r.quantity = "|" + r.quantity + "|";
  // Looks at the .stt file named from the same base name as the sample.
  r.demoEngine = WrittenByDemoEngine(ctx.BaseName + ".stt");
  return r;
}

void THistWindow::ViewResultsExecute() {
  // With no openResults handler the button does nothing, not even the context check.
  if (!openResults) return;
  auto request = CurrentResultsRequest();
  if (!request) return;
  std::string error;
  auto analysis = AnalyseSampleFile(*request, error);
  // Any analysis failure gives the same message, naming the sample file.
  if (!analysis) {
    env_.dialogs.showError(strformat("Could not read %s. So unable to show the results.", request->sampleFile.c_str()));
    return;
  }
  openResults(*analysis);
}

}  // namespace korvel
