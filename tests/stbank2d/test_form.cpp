// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The gstbank2d form driven through its controls: the strength reduction
// factor box (read only when its text changed, at most 20 factors, a bad
// word keeping the list it had), the checks before a run, and the mesh
// plot options that follow their flag.
#include <gtest/gtest.h>

#include <filesystem>

#include "stbank2d/gui/Mainform.h"
#include "support/checkorder.h"
#include "support/formdriver.h"
#include "support/text.h"

namespace korvel::stbank2d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

constexpr std::size_t kFactorLine = 20;  // 0-based
const std::string kFactorLabel = "Deterministic strength reduction factors . . . . ";
const std::string kListError = "Error: Error reading strength reduction factor list. Please check form.";

class BankForm : public korvel::testing::FormDriver<TForm1> {
 public:
  std::vector<std::string> Written() const { return Lines(Workspace::read(ws.dir / "bank2d.dat")); }
  const RedFactorList& Factors() const { return form->params.RedFactor; }
};

class BankFormTest : public ::testing::Test, public BankForm {};

TEST_F(BankFormTest, FactorsTypedAreKeptAsTypedAndWrittenFromTheList) {
  Type("RedFactorBox", "1 1.25 1.5");
  EXPECT_EQ(Factors().count, 3);
  EXPECT_EQ(Factors().values[1], 1.25f);
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(form->get<forms::Edit>("RedFactorBox").text(), "1 1.25 1.5");
  Execute("FileSave");
  EXPECT_EQ(Written().at(kFactorLine), kFactorLabel + " 1 1.25 1.5");
}

TEST_F(BankFormTest, LeavingTheBoxUnchangedReadsNothing) {
  Leave("RedFactorBox");
  EXPECT_FALSE(form->FormChanged);
  // The same text typed again is no change either.
  Type("RedFactorBox", "1.0 1.1 1.2 1.3 1.4 1.5 2.0 2.5 3.0");
  EXPECT_FALSE(form->FormChanged);
}

// A bad word leaves the list and its text as they were, so the error shows
// again each time the box is left until the text is mended, and a save
// writes the list the form had.
TEST_F(BankFormTest, ABadWordKeepsThePreviousListUntilTheTextIsMended) {
  Type("RedFactorBox", "1.0 x 2.0");
  Expect({kListError});
  EXPECT_EQ(Factors(), BankParams{}.RedFactor);
  EXPECT_EQ(form->params.RedFactorText, BankParams{}.RedFactorText);
  EXPECT_FALSE(form->FormChanged);
  Leave("RedFactorBox");
  Expect({kListError});

  Execute("FileSave");
  Expect({kListError});
  EXPECT_EQ(Written().at(kFactorLine), kFactorLabel + " 1 1.1 1.2 1.3 1.4 1.5 2 2.5 3");

  Type("RedFactorBox", "1.0 2.0");
  EXPECT_EQ(Factors().count, 2);
  EXPECT_TRUE(form->FormChanged);
}

// The box takes at most 20 factors, as the data file does, with the
// reader's message.
TEST_F(BankFormTest, TheBoxTakesAtMostTwentyFactors) {
  std::string text;
  for (int k = 1; k <= 25; ++k) text += std::to_string(k) + " ";
  Type("RedFactorBox", text);
  Expect({"Error: Too many strength reduction factors specified (the maximum is 20). Using the first 20."});
  EXPECT_EQ(Factors().count, 20);
  EXPECT_EQ(Factors().values[19], 20.0f);
  Leave("RedFactorBox");  // the text is stored: no second message
  Execute("FileSave");
  EXPECT_EQ(Written().at(kFactorLine),
            kFactorLabel + " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
}

// An empty list would be written as the bare label, which reads back as
// the nine default factors: the checks refuse it.
TEST_F(BankFormTest, AnEmptyListIsRefusedBeforeItIsWritten) {
  Type("RedFactorBox", "");
  EXPECT_EQ(Factors().count, 0);
  ws.dialogs.reviseAnswers = {true};
  Execute("FileSave");
  Expect({"Revise(Error): You have specified no strength reduction factors. Do you wish to revise this?"});
  EXPECT_FALSE(fs::exists(ws.dir / "bank2d.dat"));
}

TEST_F(BankFormTest, MeshPlotOptionsFollowTheirFlag) {
  const char* options[] = {"ShowMeshCheckBox", "ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldBox",
                           "GreyFldLabel",     "PlotWidthLabel",  "PlotWidthUnitsLabel", "PlotWidthBox"};
  for (const char* c : options) EXPECT_FALSE(Enabled(c)) << c;
  EXPECT_FALSE(Enabled("PltFldTypeBox"));
  Click("PltMeshCheckBox");
  for (const char* c : options) EXPECT_TRUE(Enabled(c)) << c;
  Click("PltFldCheckBox");
  EXPECT_TRUE(Enabled("PltFldTypeBox"));
  EXPECT_EQ(form->get<forms::ComboBox>("GreyFldBox").items(),
            (std::vector<std::string>{"Cohesion", "Friction angle", "Dilation angle", "Unit weight", "Elastic modulus",
                                      "Poisson's ratio"}));
}

// ---- checks before a run

const std::string kNo = "Revise(Error): You have specified ";
const std::string kWarn = "Revise(Warning): You have specified ";
const std::string kAsk = ". Do you wish to revise this?";
const std::string kNx1 = kNo + "a negative number of elements to the left of the embankment" + kAsk;
const std::string kNx2 = kNo + "a negative number of elements to the right of the embankment" + kAsk;
const std::string kNy1 = kNo + "a negative number of elements over the depth of the embankment" + kAsk;
const std::string kNy2 = kNo + "a negative number of elements below the embankment" + kAsk;
const std::string kGradient = kNo + "a negative embankment gradient" + kAsk;
const std::string kSize = kNo + "a non-positive element size" + kAsk;
const std::string kTolIt = kNo + "a negative convergence tolerance" + kAsk;
const std::string kTolItHigh = kWarn + "a convergence tolerance in excess of 1.0" + kAsk;
const std::string kMaxIt = kNo + "a negative number for the maximum number of iterations" + kAsk;
const std::string kFactors = kNo + "no strength reduction factors" + kAsk;
const std::string kNsim = kNo + "a negative number of realizations" + kAsk;
const std::string kSeed = kNo + "a negative generator seed" + kAsk;
const std::string kScale = kNo + "a negative correlation length" + kAsk;
const std::string kGamE = "Revise(Error): Illegal correlation coefficient between properties gam and e. Do you wish "
                          "to revise this?";

using korvel::testing::CheckCase;
using korvel::testing::Inputs;

const CheckCase kCheckCases[] = {
    {"defaults", {}, {}},
    {"minus one element right of the embankment", {{"Nx2Box", "-1"}}, {kNx2}},
    {"zero counts, gradient, tolerance and iterations pass",
     {{"Nx1Box", "0"}, {"Nx2Box", "0"}, {"Ny1Box", "0"}, {"Ny2Box", "0"}, {"GradientBox", "0"}, {"TolItBox", "0"},
      {"MaxitBox", "0"}},
     {}},
    {"tolerance 1 passes", {{"TolItBox", "1"}}, {}},
    {"zero element width", {{"XDimenBox", "0"}}, {kSize}},
    {"correlation 1 passes", {{"CorBox34", "1"}}, {}},
    {"every question at once, in order",
     {{"Nx1Box", "-1"},
      {"Nx2Box", "-1"},
      {"Ny1Box", "-1"},
      {"Ny2Box", "-2"},
      {"GradientBox", "-0.5"},
      {"YDimenBox", "-1"},
      {"TolItBox", "-1"},
      {"MaxitBox", "-1"},
      {"RedFactorBox", ""},
      {"NsimBox", "-1"},
      {"GenSeedBox", "-1"},
      {"XScaleBox", "-1"},
      {"CorBox34", "1.5"}},
     {kNx1, kNx2, kNy1, kNy2, kGradient, kSize, kTolIt, kMaxIt, kFactors, kNsim, kSeed, kScale, kGamE}},
    {"a tolerance above 1 is a warning", {{"TolItBox", "2"}}, {kTolItHigh}},
};

class Checks : public ::testing::TestWithParam<CheckCase>, public BankForm {
 public:
  void Enter(const Inputs& inputs) {
    for (const auto& [control, text] : inputs) Type(control, text);
  }
};

// Every failed check is asked in order and, answered No, the save goes on;
// the first Yes ends the checks and nothing is written.
TEST_P(Checks, AreAskedInOrderAndTheFirstYesStops) {
  const CheckCase& c = GetParam();
  korvel::testing::ExpectChecksInOrder(*this, c.questions, ws.dir / "bank2d.dat", [&] { Enter(c.inputs); });
}

INSTANTIATE_TEST_SUITE_P(BankForm, Checks, ::testing::ValuesIn(kCheckCases), korvel::testing::CaseName<CheckCase>);

}  // namespace
}  // namespace korvel::stbank2d
