// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/histwin.h"
#include "core/numconv.h"
#include "core/programs.h"
#include "kit/registry.h"
#include "support/fake_dialogs.h"

namespace korvel {
namespace {

using forms::Button;
using forms::CheckBox;
using forms::ComboBox;
using forms::Control;
using forms::Edit;
using forms::Label;
using forms::RadioGroup;

// Records each command line and answers with scripted exit statuses (0 once
// the script runs out).
class FakeRunner : public ProcessRunner {
 public:
  // commands keeps each command's full text in run order. statuses is consumed from the front.
  std::vector<std::string> commands;
  std::deque<int> statuses;
  // Once the script is empty every command succeeds, so a test scripts only as far as the first
  // failure.
  int run(const Command& command) override {
    commands.push_back(command.text());
    if (statuses.empty()) return 0;
    int s = statuses.front();
    statuses.pop_front();
    return s;
  }
};

class NoPrinter : public Printer {
 public:
  // Declines every printer choice and ignores print jobs; these tests never print.
  std::optional<PrinterMetrics> choose() override { return std::nullopt; }
  void print(const PrintJob&) override {}
};

// The kind's items fill the quantity group. The group shows one column per item: 4 here, and 3 for
// SamplesKind.
HistKindSpec EarthKind() {
  return {0,
          "ViewEarthHist",
          "Earth Pressure Histogram Options",
          "Quantity to Plot:",
          {"Wall Reaction", "Overturning Moment", "Rankine Reaction", "Rankine Moment"},
          ".cap"};
}

HistKindSpec SamplesKind() {
  return {1,
          "ViewSamplesHist",
          "Soil Samples Histogram Options",
          "Sampled Property to Plot:",
          {"Friction Angle", "Unit Weight", "Cohesion"},
          ".sam"};
}

// Make hands the window callbacks rather than values. plotContext reads context when the plot
// runs, so a test may change context after the window exists. openHelp records each title and file
// pair instead of opening a help window.
struct HistWindowTest : ::testing::Test {
  testing::FakeDialogs dialogs;
  FakeRunner runner;
  NoPrinter printer;
  PathStyle style = PathStyle::Windows();
  HistPlotContext context{"c:\\runs\\wall", "c:\\F77\\bin", "c:\\gs\\gsview32.exe", ".cap"};
  std::vector<std::pair<std::string, std::string>> helpOpened;

  std::unique_ptr<THistWindow> Make(const char* program) {
    Environment env{style, dialogs, runner, printer};
    auto w = std::make_unique<THistWindow>(kit::Program(program), env);
    w->plotContext = [this] { return context; };
    w->openHelp = [this](const char* title, const std::string& file) { helpOpened.emplace_back(title, file); };
    return w;
  }

  // A gstwall2d window prepared for the earth forces and shown.
  std::unique_ptr<THistWindow> Wall(int32_t nsim = 1000) {
    auto w = Make("gstwall2d");
    HistKindSpec kind = EarthKind();
    // PrepareHistWindow must succeed before show(). nsim sets the default number of intervals, for
    // example 5 for 60 realisations.
    EXPECT_TRUE(w->PrepareHistWindow(&kind, nsim));
    w->show();
    return w;
  }
};

// These helpers throw from get if the named control is missing or of another type, which fails the
// test.
bool Enabled(const THistWindow& w, const char* name) { return w.get<Control>(name).enabled(); }
std::string Text(const THistWindow& w, const char* name) { return w.get<Edit>(name).text(); }
bool Checked(const THistWindow& w, const char* name) { return w.get<CheckBox>(name).checked(); }

// The group is hidden and disabled only for the pillar programs. The AbsVal row exists only for
// the settlement programs, and the node list only for gstlevee2d. Every control keeps at least 30
// pixels clear of the window's bottom edge.
TEST_F(HistWindowTest, ProgramsDifferInGroupAbsValRowAndNodeList) {
  const struct {
    const char* program;
    const char* group;
    bool groupVisible, absVal, nodeList;
  } cases[] = {
      {"gstwall2d", "ShowEarthGroup", true, false, false}, {"gstfoot2d", "ShowBearGroup", true, false, false},
      {"gstcol3d", "ShowPillGroup", false, false, false},  {"gstcol2d", "ShowPillGroup", false, false, false},
      {"gstsink2d", "ShowSetlGroup", true, true, false},   {"gstsink3d", "ShowSetlGroup", true, true, false},
      {"gstlevee2d", "ShowFlowGroup", true, false, true},  {"gstseep2d", "ShowFlowGroup", true, false, false},
      {"gstseep3d", "ShowFlowGroup", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    auto w = Make(c.program);
    EXPECT_EQ(w->caption(), "Histogram Options");
    EXPECT_EQ(w->width(), 560);
    EXPECT_EQ(w->height(), 602);
    EXPECT_FALSE(w->showing());
    auto& group = w->get<RadioGroup>(c.group);
    EXPECT_EQ(group.visible(), c.groupVisible);
    EXPECT_EQ(group.enabled(), c.groupVisible);
    EXPECT_EQ(w->find("AbsValCheckBox") != nullptr, c.absVal);
    EXPECT_EQ(w->find("AbsValHelpButton") != nullptr, c.absVal);
    EXPECT_EQ(w->find("NodeBox") != nullptr, c.nodeList);
    EXPECT_EQ(w->get<Button>("PlotHistButton").caption(), "Plot Histogram");
    EXPECT_EQ(w->get<Button>("CancelHistButton").caption(), "Close");
    // Everything fits the window, and every Help button is the row's usual size.
    for (const auto& control : w->controls()) {
      SCOPED_TRACE(control->name());
      EXPECT_GE(control->left(), 0);
      EXPECT_LE(control->left() + control->width(), 560);
      EXPECT_GE(control->top(), 0);
      EXPECT_LE(control->top() + control->height(), 602 - 30);
      if (control->kind() == forms::Kind::Button && control->caption() == "Help") {
        EXPECT_EQ(control->width(), 40);
        EXPECT_EQ(control->height(), 16);
      }
    }
  }
  // A program with no histogram window is rejected with invalid_argument.
  EXPECT_THROW(Make("gstbank2d"), std::invalid_argument);
}

// With 60 realisations the interval box shows 5. PlotIndex counts from 1 while the group's item
// index counts from 0. The fit group starts on item 1, lognormal, matching the default FitDistType
// of 1.
TEST_F(HistWindowTest, PrepareFillsTheKindAndDefaults) {
  auto w = Wall(60);
  EXPECT_EQ(w->get<Label>("HistLabel").caption(), "Earth Pressure Histogram Options");
  EXPECT_TRUE(w->get<Label>("HistLabel").centered());
  auto& group = w->get<RadioGroup>("ShowEarthGroup");
  EXPECT_EQ(group.caption(), "Quantity to Plot:");
  EXPECT_EQ(group.items(), EarthKind().items);
  EXPECT_EQ(group.columns(), 4);
  EXPECT_EQ(group.itemIndex(), 0);
  EXPECT_EQ(w->options().PlotIndex, 1);

  EXPECT_EQ(Text(*w, "NumBucketsBox"), "5");
  EXPECT_EQ(Text(*w, "VertOffsetBox"), "0");
  EXPECT_EQ(Text(*w, "XAxisLengthBox"), "5");
  EXPECT_EQ(Text(*w, "YAxisLengthBox"), "4");
  EXPECT_EQ(Text(*w, "XAxisOriginBox"), "1.5");
  EXPECT_EQ(Text(*w, "YAxisOriginBox"), "1.5");
  EXPECT_EQ(Text(*w, "XAxisMaxBox"), "10");
  EXPECT_EQ(Text(*w, "YAxisIncBox"), "2");
  EXPECT_EQ(Text(*w, "XOffsetBox"), "0");
  EXPECT_TRUE(Checked(*w, "ShowTitlesCheckBox"));
  EXPECT_TRUE(Checked(*w, "ChiFitCheckBox"));
  EXPECT_TRUE(Checked(*w, "LineKeyCheckBox"));
  EXPECT_FALSE(Checked(*w, "AxisLengthCheckBox"));
  EXPECT_FALSE(Checked(*w, "FitDistCheckBox"));
  EXPECT_FALSE(Checked(*w, "ADFitCheckBox"));
  auto& fit = w->get<RadioGroup>("FitDistGroup");
  EXPECT_EQ(fit.caption(), "Fitted Distribution Type");
  EXPECT_EQ(fit.columns(), 3);
  EXPECT_EQ(fit.items(), (std::vector<std::string>{"normal", "lognormal", "exponential", "beta", "gamma", "uniform"}));
  EXPECT_EQ(fit.itemIndex(), 1);

  EXPECT_TRUE(Enabled(*w, "VertOffsetBox"));
  EXPECT_FALSE(Enabled(*w, "XAxisLengthBox"));
  EXPECT_FALSE(Enabled(*w, "XAxisMinBox"));
  EXPECT_FALSE(Enabled(*w, "YAxisIncLabel"));
  EXPECT_FALSE(Enabled(*w, "FitDistGroup"));
  EXPECT_FALSE(Enabled(*w, "ADFitCheckBox"));
  EXPECT_FALSE(Enabled(*w, "ChiFitHelpButton"));
  EXPECT_TRUE(Enabled(*w, "YOffsetBox"));
  EXPECT_TRUE(dialogs.shown.empty());
}

// Choices made in the first opening are changed on purpose so that the second opening is seen to
// reset them all. With 1000 realisations the interval box returns to 50, and the option text is
// back to just "-c ".
TEST_F(HistWindowTest, NothingChosenEarlierSurvivesTheNextOpening) {
  auto w = Wall();
  w->get<RadioGroup>("ShowEarthGroup").userSelect(2);
  w->get<CheckBox>("AxisLengthCheckBox").userClick();
  w->get<CheckBox>("ShowTitlesCheckBox").userClick();
  w->get<Edit>("XAxisLengthBox").userType("7");
  w->get<Edit>("NumBucketsBox").userType("12");
  w->get<CheckBox>("FitDistCheckBox").userClick();
  w->get<RadioGroup>("FitDistGroup").userSelect(4);
  ASSERT_EQ(w->options().PlotIndex, 3);
  ASSERT_EQ(w->options().XAxisLength, 7.0f);

  HistKindSpec samples = SamplesKind();
  ASSERT_TRUE(w->PrepareHistWindow(&samples, 1000));
  EXPECT_EQ(w->get<Label>("HistLabel").caption(), "Soil Samples Histogram Options");
  EXPECT_EQ(w->get<RadioGroup>("ShowEarthGroup").columns(), 3);
  EXPECT_EQ(w->get<RadioGroup>("ShowEarthGroup").itemIndex(), 0);
  EXPECT_EQ(w->options().PlotIndex, 1);
  EXPECT_EQ(w->options().XAxisLength, 5.0f);
  EXPECT_EQ(Text(*w, "XAxisLengthBox"), "5");
  EXPECT_EQ(Text(*w, "NumBucketsBox"), "50");
  EXPECT_FALSE(Checked(*w, "AxisLengthCheckBox"));
  EXPECT_TRUE(Checked(*w, "ShowTitlesCheckBox"));
  EXPECT_EQ(w->get<RadioGroup>("FitDistGroup").itemIndex(), 1);
  EXPECT_FALSE(Enabled(*w, "XAxisLengthBox"));
  EXPECT_TRUE(Enabled(*w, "VertOffsetBox"));
  EXPECT_FALSE(Enabled(*w, "FitDistGroup"));
  EXPECT_EQ(HistogramOptionText(w->options(), false, false), "-c ");
}

// Starting from the default state, each check box is clicked twice. Its dependents follow its new
// state after each click, and the box ends where it began.
TEST_F(HistWindowTest, CheckBoxesEnableTheirRows) {
  auto w = Wall();
  const struct {
    const char* box;
    std::vector<const char*> dependents;
    bool startsOn;
  } cases[] = {
      {"ShowTitlesCheckBox", {"VertOffsetLabel", "VertOffsetBox", "VertOffsetUnitsLabel"}, true},
      {"AxisLengthCheckBox",
       {"XAxisLengthLabel", "XAxisLengthBox", "XAxisLengthUnitsLabel", "YAxisLengthLabel", "YAxisLengthBox",
        "YAxisLengthUnitsLabel", "XAxisOriginLabel", "XAxisOriginBox", "XAxisOriginUnitsLabel", "YAxisOriginLabel",
        "YAxisOriginBox", "YAxisOriginUnitsLabel"},
       false},
      {"XAxisCheckBox",
       {"XAxisMinLabel", "XAxisMinBox", "XAxisMaxLabel", "XAxisMaxBox", "XAxisIncLabel", "XAxisIncBox"},
       false},
      {"YAxisCheckBox",
       {"YAxisMinLabel", "YAxisMinBox", "YAxisMaxLabel", "YAxisMaxBox", "YAxisIncLabel", "YAxisIncBox"},
       false},
      {"FitDistCheckBox",
       {"FitDistGroup", "ADFitCheckBox", "ADFitHelpButton", "ChiFitCheckBox", "ChiFitHelpButton"},
       false},
      {"LineKeyCheckBox",
       {"XOffsetLabel", "XOffsetBox", "XOffsetUnitsLabel", "YOffsetLabel", "YOffsetBox", "YOffsetUnitsLabel"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    for (bool on : {!c.startsOn, c.startsOn}) {
      w->get<CheckBox>(c.box).userClick();
      for (const char* d : c.dependents) EXPECT_EQ(Enabled(*w, d), on) << d;
    }
  }
  // The check boxes without dependents only store.
  w->get<CheckBox>("LogScaleCheckBox").userClick();
  EXPECT_EQ(w->options().LogScale, 1);
  EXPECT_EQ(HistogramOptionText(w->options(), false, false), "-c -L ");
}

// Fit item indices equal FitDistType, so beta, gamma and uniform are 3, 4 and 5. Choosing beta
// clears ADStat, unchecks the AD box and disables it, while chi-square stays available.
TEST_F(HistWindowTest, BetaGammaUniformHaveNoAndersonDarling) {
  auto w = Wall();
  w->get<CheckBox>("FitDistCheckBox").userClick();
  w->get<CheckBox>("ADFitCheckBox").userClick();
  ASSERT_EQ(w->options().ADStat, 1);

  w->get<RadioGroup>("FitDistGroup").userSelect(3);  // beta
  EXPECT_EQ(w->options().FitDistType, 3);
  EXPECT_EQ(w->options().ADStat, 0);
  EXPECT_FALSE(Checked(*w, "ADFitCheckBox"));
  EXPECT_FALSE(Enabled(*w, "ADFitCheckBox"));
  EXPECT_TRUE(Enabled(*w, "ChiFitCheckBox"));
  EXPECT_EQ(HistogramOptionText(w->options(), false, false), "-c -d3 ");

  // Unfitting and refitting keeps the check box off for beta.
  w->get<CheckBox>("FitDistCheckBox").userClick();
  w->get<CheckBox>("FitDistCheckBox").userClick();
  EXPECT_FALSE(Enabled(*w, "ADFitCheckBox"));

  // Exponential enables the AD box again, but it does not restore the AD flag that beta cleared.
  w->get<RadioGroup>("FitDistGroup").userSelect(2);  // exponential
  EXPECT_TRUE(Enabled(*w, "ADFitCheckBox"));
  EXPECT_FALSE(Checked(*w, "ADFitCheckBox"));

  // Unchecking the fit leaves both statistics as they are.
  w->get<CheckBox>("ADFitCheckBox").userClick();
  w->get<CheckBox>("FitDistCheckBox").userClick();
  EXPECT_FALSE(Enabled(*w, "ADFitCheckBox"));
  EXPECT_EQ(HistogramOptionText(w->options(), false, false), "-A -c ");
}

// Each keystroke converts the box's text. Empty text counts as 0. Text that does not convert keeps
// the previous value and shows a "Convert" message, once on change and again on exit.
TEST_F(HistWindowTest, NumberBoxesConvertOnChangeAndExit) {
  auto w = Wall();
  auto& offset = w->get<Edit>("VertOffsetBox");
  offset.userType("0.25");
  EXPECT_EQ(w->options().VertOffset, 0.25f);
  offset.userType("");
  EXPECT_EQ(w->options().VertOffset, 0.0f);
  offset.userType("0.5");
  offset.userType("-");
  EXPECT_EQ(w->options().VertOffset, 0.5f);
  offset.fireExit();
  EXPECT_EQ(w->options().VertOffset, 0.5f);
  EXPECT_EQ(dialogs.take(), (std::vector<std::string>{"Convert: " + RealConversionMessage("-"),
                                                      "Convert: " + RealConversionMessage("-")}));

  auto& buckets = w->get<Edit>("NumBucketsBox");
  buckets.userType("49");
  EXPECT_EQ(w->options().NumBuckets, 49);
  // The interval box is an integer field, so "4.5" is rejected and 49 stays.
  buckets.userType("4.5");
  EXPECT_EQ(w->options().NumBuckets, 49);
  EXPECT_EQ(dialogs.take(), (std::vector<std::string>{"Convert: " + IntConversionMessage("4.5")}));

  // A box left with text the program changed behind it reads that text.
  buckets.setText("50");
  buckets.fireExit();
  EXPECT_EQ(w->options().NumBuckets, 50);
  offset.userType("0.25");
  EXPECT_EQ(HistogramOptionText(w->options(), false, false), "-c -o0.25 ");
  EXPECT_TRUE(dialogs.shown.empty());
}

// Item 1 gives PlotIndex 2, hence -p2. The histogram program reads the context's base path plus
// the kind's extension, drawfig reads hist.drawfig, and the viewer opens graph1.ps, all in that
// order.
TEST_F(HistWindowTest, PlotRunsTheThreePrograms) {
  auto w = Wall();
  w->get<RadioGroup>("ShowEarthGroup").userSelect(1);
  w->get<Button>("PlotHistButton").fireClick();
  EXPECT_EQ(runner.commands,
            (std::vector<std::string>{"c:\\F77\\bin\\barwall2d.exe -c -p2  c:\\runs\\wall.cap",
                                      "c:\\F77\\bin\\drawfig.exe hist.drawfig", "c:\\gs\\gsview32.exe graph1.ps"}));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(w->showing());

  w->get<Button>("CancelHistButton").fireClick();
  EXPECT_FALSE(w->showing());
}

// A nonzero status stops the chain at that command with its own message. Without a tools folder
// nothing runs, and the missing-sample message is shown. Without a viewer the first two commands
// run and nothing is reported. An empty extension gives the illegal-type error before any command.
// The window stays open in every case.
TEST_F(HistWindowTest, PlotFailures) {
  const std::string noSample = "Error: Could not find c:\\runs\\wall.cap. So unable to display Histogram.";
  const std::string noDrawfig = "Error: Unable to find hist.drawfig. So unable to display Histogram.";
  const struct {
    const char* what;
    std::deque<int> statuses;
    bool binDir, ghostView, extension;
    size_t commands;
    std::vector<std::string> messages;
  } cases[] = {
      {"histogram program fails", {1}, true, true, true, 1, {noSample}},
      {"drawfig fails", {0, 2}, true, true, true, 2, {noDrawfig}},
      // The viewer is not waited for: a status from it means it did not start.
      {"viewer cannot be started", {0, 0, 1}, true, true, true, 3,
       {"Error: Unable to start the PostScript viewer c:\\gs\\gsview32.exe. Check the GHOSTVIEW set in "
        "c:\\windows\\inf\\korvel.inf."}},
      {"no tools folder", {}, false, true, true, 0, {noSample}},
      {"no viewer", {}, true, false, true, 2, {}},
      {"unknown kind", {}, true, true, false, 0, {"Error: Illegal histogram type!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = Wall();
    runner.commands.clear();
    runner.statuses = c.statuses;
    // context is reset on each pass because earlier cases leave parts of it cleared.
    context = {"c:\\runs\\wall", "c:\\F77\\bin", "c:\\gs\\gsview32.exe", ".cap"};
    if (!c.binDir) context.BinDir.reset();
    if (!c.ghostView) context.GhostViewPath.reset();
    if (!c.extension) context.extension.clear();
    w->get<Button>("PlotHistButton").fireClick();
    EXPECT_EQ(runner.commands.size(), c.commands);
    EXPECT_EQ(dialogs.take(), c.messages);
    EXPECT_TRUE(w->showing());
  }
}

// In POSIX style no ".exe" is added. The settlement window has the AbsVal row, so -a comes first
// in settlement order, followed by -b5 for 60 realisations.
TEST_F(HistWindowTest, SettlementPlotInPosixStyle) {
  style = PathStyle();
  style.kind = PathStyle::Kind::Posix;
  context = {"/data/2rigid", "/opt/korvel/libexec/korvel", "/usr/bin/gv", ".set"};
  auto w = Make("gstsink2d");
  HistKindSpec kind{0, "ViewSetHist", "Settlement Histogram Options", "Settlement Node to Plot:", {"21", "41"}, ".set"};
  ASSERT_TRUE(w->PrepareHistWindow(&kind, 60));
  w->get<CheckBox>("AbsValCheckBox").userClick();
  w->get<Button>("PlotHistButton").fireClick();
  EXPECT_EQ(runner.commands,
            (std::vector<std::string>{"/opt/korvel/libexec/korvel/barsink2d -a -b5 -c  /data/2rigid.set",
                                      "/opt/korvel/libexec/korvel/drawfig hist.drawfig", "/usr/bin/gv graph1.ps"}));
  // AbsVal is reset at the next opening too.
  ASSERT_TRUE(w->PrepareHistWindow(&kind, 60));
  EXPECT_FALSE(Checked(*w, "AbsValCheckBox"));
  EXPECT_EQ(w->options().AbsVal, 0);
}

TEST_F(HistWindowTest, UnknownOrEmptyKindClosesTheWindow) {
  auto w = Wall();
  // A null kind fails, hides the window and shows a fixed error.
  EXPECT_FALSE(w->PrepareHistWindow(nullptr, 1000));
  EXPECT_FALSE(w->showing());
  EXPECT_EQ(dialogs.take(), (std::vector<std::string>{"Error: No such histogram type. Cannot produce histogram."}));

  w->show();
  // A kind whose failure text is set is refused with that text as the error, and the window
  // closes.
  HistKindSpec none;
  none.failure = "No conductivity results available. Cannot produce histogram.";
  EXPECT_FALSE(w->PrepareHistWindow(&none, 1000));
  EXPECT_FALSE(w->showing());
  EXPECT_EQ(dialogs.take(),
            (std::vector<std::string>{"Error: No conductivity results available. Cannot produce histogram."}));
}

TEST_F(HistWindowTest, SelectedItemDisabledGroupAndNodeList) {
  // A kind that starts on its second item with the group disabled.
  auto sink = Make("gstsink2d");
  // The spec's first value is used only for plotting; what this case checks is the selected item
  // and the disabled group.
  HistKindSpec ave{2,
                   "ViewEModHist",
                   "Block Elastic Modulus Histogram Options",
                   "Elastic Modulus Average type to plot:",
                   {"Arithmetic Ave", "Geometric Ave", "Harmonic Ave"},
                   ".mod"};
  // PlotIndex is the selected item plus 1, so item 1 gives 2.
  ave.selected = 1;
  ave.groupEnabled = false;
  ASSERT_TRUE(sink->PrepareHistWindow(&ave, 1000));
  EXPECT_EQ(sink->get<RadioGroup>("ShowSetlGroup").itemIndex(), 1);
  EXPECT_FALSE(sink->get<RadioGroup>("ShowSetlGroup").enabled());
  EXPECT_EQ(sink->options().PlotIndex, 2);

  // gstlevee2d: PlotIndex = 3 x node item + quantity item + 1.
  auto levee = Make("gstlevee2d");
  HistKindSpec grad{2,
                    "ViewGradHist",
                    "Nodal Gradient/Flux/Potential Histogram Options",
                    "Histogram Plot Quantity:",
                    {"Gradient", "Flux", "Potential"},
                    ".grd"};
  // The node list fills the combo box, which starts on its first node. With node 2 and quantity
  // item 1, PlotIndex is 3 × 2 + 1 + 1 = 8.
  grad.nodes = {"12", "40", "77"};
  ASSERT_TRUE(levee->PrepareHistWindow(&grad, 1000));
  auto& nodes = levee->get<ComboBox>("NodeBox");
  EXPECT_TRUE(nodes.visible());
  EXPECT_EQ(levee->get<Label>("NodeLabel").caption(), "at node number:");
  EXPECT_EQ(nodes.itemIndex(), 0);
  EXPECT_EQ(levee->options().PlotIndex, 1);
  nodes.userSelect(2);
  levee->get<RadioGroup>("ShowFlowGroup").userSelect(1);
  EXPECT_EQ(levee->options().PlotIndex, 8);

  HistKindSpec flow{
      0, "ViewFlowHist", "Flow Rate Histogram Options", "Quantity to Plot:", {"Flow Rate", "Free Surface"}, ".flo"};
  // A kind with no nodes hides the node box. PlotIndex is then just the item plus 1, so item 1
  // gives 2.
  ASSERT_TRUE(levee->PrepareHistWindow(&flow, 1000));
  EXPECT_FALSE(nodes.visible());
  levee->get<RadioGroup>("ShowFlowGroup").userSelect(1);
  EXPECT_EQ(levee->options().PlotIndex, 2);
}

// Each Help button passes its topic title and file to openHelp. The group's general topic names
// the program's plotting tool: barsink2d for gstsink2d and barwall2d for gstwall2d.
TEST_F(HistWindowTest, HelpButtonsOpenTheirTopics) {
  auto w = Make("gstsink2d");
  const std::pair<const char*, std::pair<std::string, std::string>> topics[] = {
      {"ShowSetlHelpButton", {"General Information on Histogram Plotting Program barsink2d", "barsink2d.txt"}},
      {"ShowTitlesHelpButton", {"Histogram Show Plot Titles Flag", "HistShowTitles.txt"}},
      {"NumBucketsHelpButton", {"Histogram Number of Intervals", "HistNumInt.txt"}},
      {"AxisLengthHelpButton", {"Histogram Axis Length and Position", "HistAxisLength.txt"}},
      {"LogScaleHelpButton", {"Histogram Logarithmic X-Axis Flag", "HistLogScale.txt"}},
      {"XAxisHelpButton", {"Histogram Set X-Axis Details", "HistXAxis.txt"}},
      {"YAxisHelpButton", {"Histogram Set Y-Axis Details", "HistYAxis.txt"}},
      {"FitDistHelpButton", {"Histogram Fit Distribution Flag", "HistFitDist.txt"}},
      {"ADFitHelpButton", {"Histogram Anderson-Darling Goodness-of-Fit Test Flag", "HistADFit.txt"}},
      {"ChiFitHelpButton", {"Histogram Chi-Square Goodness-of-Fit Test Flag", "HistChiFit.txt"}},
      {"LineKeyHelpButton", {"Histogram Show Line Key Flag", "HistLineKey.txt"}},
      {"AbsValHelpButton", {"Histogram Data Absolute Value Flag", "HistAbsVal.txt"}},
  };
  // helpOpened is cleared before each click, so each click is shown to open exactly one topic.
  for (const auto& [button, topic] : topics) {
    helpOpened.clear();
    w->get<Button>(button).fireClick();
    EXPECT_EQ(helpOpened, (std::vector<std::pair<std::string, std::string>>{topic})) << button;
  }
  auto wall = Make("gstwall2d");
  helpOpened.clear();
  wall->get<Button>("ShowEarthHelpButton").fireClick();
  EXPECT_EQ(helpOpened, (std::vector<std::pair<std::string, std::string>>{
                            {"General Information on Histogram Plotting Program barwall2d", "barwall2d.txt"}}));
}

}  // namespace
}  // namespace korvel
