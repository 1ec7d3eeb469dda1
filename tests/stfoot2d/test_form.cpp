// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The gstfoot2d form driven through its controls: the footing count group,
// the checks before a run (those gstcol2d shares are asked here) and the
// histogram of one or two footings.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/histwin.h"
#include "stfoot2d/gui/Mainform.h"
#include "support/checkorder.h"
#include "support/formdriver.h"
#include "support/text.h"

namespace korvel::stfoot2d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// Drives a TForm1 in its own working folder; Written re-reads foot2d.dat from disk at each call,
// so it shows only what the latest FileSave wrote, split into lines.
class FootForm : public korvel::testing::FormDriver<TForm1> {
 public:
  std::vector<std::string> Written() const { return Lines(Workspace::read(ws.dir / "foot2d.dat")); }
};

// Joins the gtest fixture to the driver, so each TEST_F body can call Select, Type, Execute and
// Enabled directly on one form.
class FootFormTest : public ::testing::Test, public FootForm {};

TEST_F(FootFormTest, FootingCountGroupEnablesTheGapAndChoosesTheLine) {
  // The group starts on item 0, one footing, with the gap box and its label disabled.
  auto& group = form->get<forms::RadioGroup>("NumFootGroup");
  EXPECT_EQ(group.items(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(group.columns(), 2);
  EXPECT_EQ(group.itemIndex(), 0);
  EXPECT_FALSE(Enabled("FootGapBox"));
  EXPECT_FALSE(Enabled("FootGapLabel"));

  // Item 1 is the "2" entry, so NumFoot becomes 2, and the change marks the form unsaved.
  Select("NumFootGroup", 1);
  EXPECT_EQ(form->params.NumFoot, 2);
  EXPECT_TRUE(Enabled("FootGapBox"));
  EXPECT_TRUE(Enabled("FootGapLabel"));
  EXPECT_TRUE(form->FormChanged);
  Execute("FileSave");
  // Written() counts lines from 0, so at(10) is the eleventh line; with two footings it carries
  // both width and gap.
  EXPECT_EQ(Written().at(10), "Number of footings, width, gap . . . . . . . . .  2 5 5");

  // The gap box is read while disabled too, and kept for two footings later.
  Type("FootGapBox", "7");
  // Back at one footing, the gap drops out of the line and its label loses "gap", yet FootGap
  // still holds the 7 typed while the box was enabled.
  Select("NumFootGroup", 0);
  EXPECT_FALSE(Enabled("FootGapBox"));
  Execute("FileSave");
  EXPECT_EQ(Written().at(10), "Number of footings, width  . . . . . . . . . . .  1 5");
  EXPECT_EQ(form->params.FootGap, 7);

  // New puts one footing back.
  Select("NumFootGroup", 1);
  // Queues No for the unsaved-changes prompt that FileNew raises because the form changed; No
  // discards the changes, and New goes on to reset the group to one footing.
  ws.dialogs.saveAnswers = {SaveAnswer::No};
  Execute("FileNew");
  Expect({"SavePrompt"});
  EXPECT_EQ(group.itemIndex(), 0);
  EXPECT_FALSE(Enabled("FootGapBox"));
}

// ---- checks before a run

const std::string kNo = "Revise(Error): ";
// Each question is a prefix (error or warning), then the text, then kAsk. The strings are compared
// whole, so their spelling ("non-positive" beside "nonpositive") must match the form's exactly.
const std::string kWarn = "Revise(Warning): ";
const std::string kAsk = " Do you wish to revise this?";
const std::string kElements = kNo + "You have specified a non-positive number of elements." + kAsk;
const std::string kElementSize = kNo + "You have specified a non-positive element size." + kAsk;
const std::string kWidth = kNo + "You have specified a nonpositive footing width." + kAsk;
const std::string kGap = kNo + "You have specified a nonpositive gap between footings." + kAsk;
// This is a warning, not an error; the cases raise it for both 0 and -0.001.
const std::string kDispInc =
    kWarn + "You have specified a nonpositive displacement increment (footing will move upwards)." + kAsk;
const std::string kPlastTol = kNo + "You have specified a nonpositive plasticity convergence tolerance." + kAsk;
// The limit is exclusive: a tolerance of 1 passes and 1.5 warns.
const std::string kPlastTolHigh =
    kWarn + "You have specified a plasticity convergence tolerance in excess of 1.0." + kAsk;
// A nonpositive bearing tolerance is an error and one above 1.0 a warning; the all-at-once case
// types 5 and so expects kBearTolHigh.
const std::string kBearTol = kNo + "You have specified a nonpositive bearing convergence tolerance." + kAsk;
const std::string kBearTolHigh = kWarn + "You have specified a bearing convergence tolerance in excess of 1.0." + kAsk;
const std::string kMaxst =
    kNo + "You have specified a nonpositive number for the maximum number of displacement steps." + kAsk;
const std::string kMaxit =
    kNo + "You have specified a nonpositive number for the maximum number of plasticity iterations." + kAsk;
const std::string kNsim = kNo + "You have specified a negative number of realizations." + kAsk;
const std::string kSeed = kNo + "You have specified a negative generator seed." + kAsk;
// This covers the correlation length in either direction: YScaleBox -0.5 and XScaleBox -1 both
// raise it.
const std::string kScale = kNo + "You have specified a negative correlation length." + kAsk;
// Both cases that raise this first make the friction angle normal through PhiDistBox; CorBox01
// values of 1.5 and -2 each raise it.
const std::string kCePhi = kNo + "Illegal correlation coefficient between properties c and phi." + kAsk;

// Boxes typed into (and left) in order; "NumFootGroup" chooses two footings,
// "PhiDistBox" makes the friction angle normal.
using korvel::testing::CheckCase;
using korvel::testing::Inputs;

// Each case gives a name, the controls to fill in order and the questions expected in order. One
// footing ignores a zero gap, and a footing wider than the mesh draws no question. In the last
// case 15 inputs yield 13 questions, since NumFootGroup and PhiDistBox only set up the gap and
// correlation checks. XDimenBox 0 raises the same element-size question as YDimenBox does.
const CheckCase kCheckCases[] = {
    {"defaults", {}, {}},
    {"no elements in x", {{"NxeBox", "0"}}, {kElements}},
    {"zero element height", {{"YDimenBox", "0"}}, {kElementSize}},
    {"zero footing width", {{"FootWidthBox", "0"}}, {kWidth}},
    {"zero gap with one footing passes", {{"FootGapBox", "0"}}, {}},
    {"zero gap with two footings", {{"NumFootGroup", ""}, {"FootGapBox", "0"}}, {kGap}},
    {"footings wider than the mesh pass", {{"FootWidthBox", "100"}}, {}},
    {"increment -0.001", {{"DispIncBox", "-0.001"}}, {kDispInc}},
    {"zero plastic tolerance", {{"PlastTolBox", "0"}}, {kPlastTol}},
    {"plastic tolerance 1 passes", {{"PlastTolBox", "1"}}, {}},
    {"plastic tolerance 1.5", {{"PlastTolBox", "1.5"}}, {kPlastTolHigh}},
    {"negative bearing tolerance", {{"BearTolBox", "-0.001"}}, {kBearTol}},
    {"bearing tolerance 2", {{"BearTolBox", "2"}}, {kBearTolHigh}},
    {"no steps", {{"MaxstBox", "0"}}, {kMaxst}},
    {"no iterations", {{"MaxitBox", "-1"}}, {kMaxit}},
    {"negative realisations", {{"NsimBox", "-1"}}, {kNsim}},
    {"negative correlation length", {{"YScaleBox", "-0.5"}}, {kScale}},
    {"correlation 1.5", {{"PhiDistBox", ""}, {"CorBox01", "1.5"}}, {kCePhi}},
    {"every question at once, in order",
     {{"NxeBox", "0"},
      {"XDimenBox", "0"},
      {"FootWidthBox", "0"},
      {"NumFootGroup", ""},
      {"FootGapBox", "-1"},
      {"DispIncBox", "0"},
      {"PlastTolBox", "0"},
      {"BearTolBox", "5"},
      {"MaxstBox", "0"},
      {"MaxitBox", "0"},
      {"NsimBox", "-1"},
      {"GenSeedBox", "-1"},
      {"XScaleBox", "-1"},
      {"PhiDistBox", ""},
      {"CorBox01", "-2"}},
     {kElements, kElementSize, kWidth, kGap, kDispInc, kPlastTol, kBearTolHigh, kMaxst, kMaxit, kNsim, kSeed, kScale,
      kCePhi}},
};

class Checks : public ::testing::TestWithParam<CheckCase>, public FootForm {
 public:
  // NumFootGroup and PhiDistBox are radio groups, so their text in a case is ignored and item 1 is
  // chosen; every other control is typed into.
  void Enter(const Inputs& inputs) {
    for (const auto& [control, text] : inputs) {
      if (control == "NumFootGroup")
        Select(control, 1);
      else if (control == "PhiDistBox")
        Select(control, 1);
      else
        Type(control, text);
    }
  }
};

// Every failed check is asked in order and, answered No, the save goes on;
// the first Yes ends the checks and nothing is written.
TEST_P(Checks, AreAskedInOrderAndTheFirstYesStops) {
  const CheckCase& c = GetParam();
  // The helper gets the expected questions, the data file whose writing shows whether the save
  // went on, and Enter as the way to fill the form.
  korvel::testing::ExpectChecksInOrder(*this, c.questions, ws.dir / "foot2d.dat", [&] { Enter(c.inputs); });
}

// CaseName names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(FootForm, Checks, ::testing::ValuesIn(kCheckCases), korvel::testing::CaseName<CheckCase>);

// ---- the histogram

TEST_F(FootFormTest, HistogramOffersOneItemPerFooting) {
  // With two footings, the saved file and the histogram both know of two.
  Select("NumFootGroup", 1);
  Execute("FileSave");
  // A one-line capacity file with one column per footing. The result actions are then enabled
  // directly, without a run, so ViewBearHist can open.
  Workspace::write(ws.dir / "foot2d.cap", "1 2\n");
  form->EnableResultActions();
  Execute("ViewBearHist");
  // histWindow() is dereferenced at once, so ViewBearHist must have created the window.
  THistWindow& hist = *form->histWindow();
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Bearing Capacity Histogram Options");
  const forms::RadioGroup& group = hist.quantityGroup();
  EXPECT_EQ(hist.quantityGroupName(), "ShowBearGroup");
  EXPECT_EQ(group.caption(), "Plot bearing capacity histogram of footing number:");
  // There is one item per footing, laid out in two columns with the first footing selected.
  EXPECT_EQ(group.items(), (std::vector<std::string>{"Footing 1", "Footing 2"}));
  EXPECT_EQ(group.columns(), 2);
  EXPECT_EQ(group.itemIndex(), 0);
  EXPECT_TRUE(group.visible() && group.enabled());
}

}  // namespace
}  // namespace korvel::stfoot2d
