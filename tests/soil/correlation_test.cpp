// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/correlation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "soil/propertyblock.h"
#include "soil_fixture.h"

namespace korvel::soil {
namespace {

using testing::FormTest;

// The frame that WriteCorrelationTable writes and the grid's reader expects, opening with an empty
// line; entries follow it, and one empty line closes the table.
const std::string kHeader =
    "\n"
    "Material Property Correlation Matrix Data\n"
    "=========================================\n"
    "Property 1    Property 2    Correlation\n"
    "----------    ----------    -----------\n";

// A word gives its property's place in the given list, or -1. Full words and short codes match; a
// two-letter prefix, an upper-case C or an extra letter does not. Places differ per list: gam is 5
// for stwall2d, 3 for stbank2d, and absent for stfoot2d.
TEST(PropertyIndexFromCode, AcceptsTheProgramsWords) {
  struct Case {
    const PropertyList* list;
    const char* word;
    int index;
  };
  const Case cases[] = {
      {&kStwall2dProperties, "c", 0},       {&kStwall2dProperties, "cohesion", 0}, {&kStwall2dProperties, "co", -1},
      {&kStwall2dProperties, "C", -1},      {&kStwall2dProperties, "phi", 1},      {&kStwall2dProperties, "phi2", -1},
      {&kStwall2dProperties, "psi", 2},     {&kStwall2dProperties, "e", 3},        {&kStwall2dProperties, "elastic", 3},
      {&kStwall2dProperties, "el", -1},     {&kStwall2dProperties, "v", 4},        {&kStwall2dProperties, "Poisson", 4},
      {&kStwall2dProperties, "poisson", 4}, {&kStwall2dProperties, "gam", 5},      {&kStwall2dProperties, "gamma", 5},
      {&kStwall2dProperties, "k0", 6},      {&kStwall2dProperties, "k", -1},       {&kStwall2dProperties, "", -1},
      {&kStfoot2dProperties, "v", 4},       {&kStfoot2dProperties, "gam", -1},     {&kStfoot2dProperties, "k0", -1},
      {&kStbank2dProperties, "gam", 3},     {&kStbank2dProperties, "gamma", -1},   {&kStbank2dProperties, "elastic", 4},
      {&kStbank2dProperties, "Poisson", 5}, {&kStbank2dProperties, "k0", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " in a list of " + std::to_string(c.list->size()));
    EXPECT_EQ(PropertyIndexFromCode(*c.list, c.word), c.index);
  }
}

// An accepted pair is written into both halves with no message. A refused one shows exactly one
// message and leaves the matrix as a new one. Word order does not matter, plus or minus one pass,
// 1.5, -1.01 and NaN are illegal, and a property paired with itself passes only at 1.
TEST(SetCorrelation, StoresBothHalvesOrRefuses) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::string unknown =
      "Error: Input file contains unknown property type in correlation matrix. Please check input file.";
  const std::string self =
      "Error: Input file tries to change correlation of property with itself. Please check input file.";
  const std::string illegal =
      "Error: Illegal correlation coefficient in correlation matrix specification. Please check input file.";
  struct Case {
    const PropertyList* list;
    const char *w1, *w2;
    float value;
    std::string message;  // empty: accepted
    int i, j;             // the entry it sets
  };
  // i and j are the expected entry of the accepted rows. coh and ela are taken as c and e, and x
  // paired with x is reported as unknown, not as a self-correlation.
  const Case cases[] = {
      {&kStwall2dProperties, "phi", "c", -0.5f, "", 0, 1},
      {&kStwall2dProperties, "coh", "ela", 0.3f, "", 0, 3},
      {&kStwall2dProperties, "k0", "gam", 1.0f, "", 5, 6},
      {&kStwall2dProperties, "v", "psi", -1.0f, "", 2, 4},
      {&kStwall2dProperties, "c", "c", 1.0f, "", 0, 0},
      {&kStwall2dProperties, "c", "c", 0.9f, self, 0, 0},
      {&kStfoot2dProperties, "c", "k0", 0.2f, unknown, 0, 0},
      {&kStwall2dProperties, "c", "phi", 1.5f, illegal, 0, 0},
      {&kStwall2dProperties, "c", "phi", -1.01f, illegal, 0, 0},
      {&kStwall2dProperties, "c", "phi", nan, illegal, 0, 0},
      {&kStwall2dProperties, "x", "x", 1.0f, unknown, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.w1) + " " + c.w2 + " " + std::to_string(c.value));
    korvel::testing::FakeDialogs dialogs;
    CorrelationMatrix m(c.list->size());
    const bool accepted = SetCorrelation(*c.list, m, c.w1, c.w2, c.value, dialogs);
    EXPECT_EQ(accepted, c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(dialogs.shown.empty());
      EXPECT_EQ(m.at(c.i, c.j), c.value);
      EXPECT_EQ(m.at(c.j, c.i), c.value);
    } else {
      EXPECT_EQ(dialogs.shown, std::vector<std::string>{c.message});
      CorrelationMatrix identity(c.list->size());
      for (int i = 0; i < m.size(); ++i)
        for (int j = 0; j < m.size(); ++j) EXPECT_EQ(m.at(i, j), identity.at(i, j));
    }
  }
}

// The identity has no off-diagonal entry, so only the frame and the closing empty line come out.
TEST(CorrelationTable, IdentityWritesOnlyTheFrame) {
  std::string out;
  WriteCorrelationTable(out, kStwall2dProperties, CorrelationMatrix(7));
  EXPECT_EQ(out, kHeader + "\n");
}

// Only nonzero entries above the diagonal are written, row by row, with the list's two names and
// six decimals. (0,1) becomes c and phi, and (3,5) becomes gam and v. The zero at (2,4) and the
// lower entry (5,3) are left out.
TEST(CorrelationTable, WritesNonZeroUpperEntriesRowByRow) {
  CorrelationMatrix m(6);
  m.at(0, 1) = -0.5f;
  m.at(3, 5) = 0.25f;
  m.at(5, 3) = 0.9f;  // lower half: not written
  m.at(2, 4) = 0.0f;
  std::string out;
  WriteCorrelationTable(out, kStbank2dProperties, m);
  EXPECT_EQ(out, kHeader +
                     "   c              phi           -0.500000\n"
                     "   gam            v             0.250000\n"
                     "\n");
}

// Only the upper half is checked, in row order, with one revise question per illegal entry. A yes
// stops the check and returns true: c–phi is answered no, psi–v (the NaN) yes, and e–v is never
// asked. Three noes ask about all three and return false.
TEST(CorrelationCheck, AsksAboutEachIllegalPairUntilYes) {
  CorrelationMatrix m(5);
  m.at(0, 1) = 1.5f;
  m.at(1, 0) = 7.0f;  // lower half: not checked
  m.at(2, 4) = std::numeric_limits<float>::quiet_NaN();
  m.at(3, 4) = -2.0f;
  korvel::testing::FakeDialogs dialogs;
  dialogs.reviseAnswers = {false, true};
  EXPECT_TRUE(CheckCorrelations(kStfoot2dProperties, m, dialogs));
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{
                "Revise(Error): Illegal correlation coefficient between properties c and phi. Do you wish to revise "
                "this?",
                "Revise(Error): Illegal correlation coefficient between properties psi and v. Do you wish to revise "
                "this?"}));

  dialogs.shown.clear();
  dialogs.reviseAnswers = {false, false, false};
  EXPECT_FALSE(CheckCorrelations(kStfoot2dProperties, m, dialogs));
  EXPECT_EQ(dialogs.shown.size(), 3u);

  m.reset();
  m.at(0, 1) = 1.0f;
  m.at(2, 3) = -1.0f;
  EXPECT_FALSE(CheckCorrelations(kStfoot2dProperties, m, dialogs));
}

// The grid over the five-property blocks, with their records.
class GridTest : public FormTest {
 protected:
  // One block is made per stfoot2d property, each with its own distribution and the shared tanPhi.
  // The grid works on the fixture's m, and each block's onTypesChanged refreshes it, so a
  // distribution chosen in a combo box re-enables or zeroes that property's pairs. The grid is
  // made before the callbacks that call it.
  void SetUp() override {
    for (int i = 0; i < kStfoot2dProperties.size(); ++i) {
      blocks.push_back(
          std::make_unique<PropertyBlock>(ctx, kStfoot2dProperties, i, dists[static_cast<std::size_t>(i)], &tanPhi));
    }
    grid = std::make_unique<CorrelationGrid>(ctx, kStfoot2dProperties, m);
    for (auto& b : blocks) b->onTypesChanged = [this] { grid->RefreshCorrelationBoxes(); };
    // c, phi and e random; psi and v deterministic.
    SetDistName(dists[0], "lognormal");
    SetDistName(dists[1], "normal");
    SetDistName(dists[3], "bounded");
    for (auto& b : blocks) b->ShowRecord();
  }
  // Reads a table; whether the reading goes on, and the messages.
  bool read(const std::string& table) {
    auto r = reader(table);
    return grid->Read(*r);
  }
  forms::Edit& box(const std::string& name) { return get<forms::Edit>(name); }

  PropertyDistribution dists[5];
  uint8_t tanPhi = 0;
  CorrelationMatrix m{5};
  std::vector<std::unique_ptr<PropertyBlock>> blocks;
  std::unique_ptr<CorrelationGrid> grid;
};

// Boxes are named CorBox<i><j> only where i is not above j and both are below five, so CorBox10
// and CorBox45 are absent; stfoot2d has no k0, so there is no k0 label. Diagonal boxes show 1, are
// disabled and are left out of the tab order.
TEST_F(GridTest, HasTheNamedControls) {
  EXPECT_EQ(get<forms::Label>("CorLabel").caption(), "Soil property correlation matrix elements:");
  EXPECT_EQ(get<forms::Button>("CorHelpButton").caption(), "Help");
  EXPECT_EQ(get<forms::Label>("ECorLabel1").caption(), "Elastic Mod");
  EXPECT_EQ(get<forms::Label>("VCorLabel1").caption(), "Poisson's");
  EXPECT_EQ(get<forms::Label>("VCorLabel2").caption(), "Poisson's ratio");
  EXPECT_NE(form.find("CorBox44"), nullptr);
  EXPECT_EQ(form.find("CorBox10"), nullptr);
  EXPECT_EQ(form.find("CorBox45"), nullptr);
  EXPECT_EQ(form.find("K0CorLabel1"), nullptr);
  for (int i = 0; i < 5; ++i) {
    auto& diagonal = grid->box(i, i);
    EXPECT_FALSE(diagonal.enabled());
    EXPECT_FALSE(diagonal.tabStop());
    EXPECT_EQ(diagonal.text(), "1");
  }
}

// A pair keeps its value and stays enabled only when both properties are random; every other pair
// is zeroed in both halves and shows 0. With c, phi and e random, that leaves c–phi, c–e and
// phi–e.
TEST_F(GridTest, RefreshEnablesOnlyRandomPairsAndZeroesTheOthers) {
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) m.at(i, j) = i == j ? 1.0f : 0.5f;
  grid->RefreshCorrelationBoxes();
  const bool random[5] = {true, true, false, true, false};
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      SCOPED_TRACE(std::to_string(i) + std::to_string(j));
      const bool on = random[i] && random[j];
      EXPECT_EQ(grid->box(i, j).enabled(), on);
      EXPECT_EQ(m.at(i, j), on ? 0.5f : 0.0f);
      EXPECT_EQ(m.at(j, i), on ? 0.5f : 0.0f);
      EXPECT_EQ(grid->box(i, j).text(), on ? "0.5" : "0");
    }
  }
  // Making a property deterministic zeroes its pairs for good.
  get<forms::ComboBox>("EDistBox").userSelect(0);
  EXPECT_EQ(m.at(0, 3), 0.0f);
  // Index 1 makes e random again and re-enables the box, but the zeroed coefficient is not
  // restored.
  get<forms::ComboBox>("EDistBox").userSelect(1);
  EXPECT_EQ(m.at(0, 3), 0.0f);
  EXPECT_TRUE(box("CorBox03").enabled());
}

// Leaving a box after typing stores the value and sets changed. A refresh caused by psi's
// distribution keeps it, and the table writes it with six decimals.
TEST_F(GridTest, TypedCoefficientSurvivesRefreshes) {
  box("CorBox01").userType("0.35");
  box("CorBox01").fireExit();
  EXPECT_TRUE(changed);
  EXPECT_EQ(m.at(0, 1), 0.35f);
  get<forms::ComboBox>("PsiDistBox").userSelect(2);
  grid->RefreshCorrelationBoxes();
  EXPECT_EQ(box("CorBox01").text(), "0.35");
  std::string out;
  WriteCorrelationTable(out, kStfoot2dProperties, m);
  EXPECT_NE(out.find("   c              phi           0.350000\n"), std::string::npos);
}

// Every box above the diagonal is read into its upper entry, whether or not it is enabled.
TEST_F(GridTest, ReadAllEditsReadsEveryOffDiagonalBox) {
  box("CorBox24").userType("0.7");  // disabled, read all the same
  box("CorBox13").userType("-0.2");
  grid->ReadAllEdits();
  EXPECT_EQ(m.at(2, 4), 0.7f);
  EXPECT_EQ(m.at(1, 3), -0.2f);
  EXPECT_EQ(m.at(4, 2), 0.0f);  // the box readers keep to the upper half
}

// A line of only blanks ends the table, so the entry after it is never read. Each accepted entry
// sets both halves, which is why c–phi is checked at (1,0), and the box shows the short form -0.5.
TEST_F(GridTest, ReaderTakesEntriesUntilABlankLine) {
  EXPECT_TRUE(read(kHeader + "   c              phi           -0.500000\n"
                             "coh ela 0.3\n"
                             "v psi 0.4\n"
                             " \t \n"
                             "phi e 0.9\n"));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(m.at(1, 0), -0.5f);
  EXPECT_EQ(m.at(3, 0), 0.3f);
  EXPECT_EQ(m.at(2, 4), 0.0f);  // deterministic pair: zeroed by the refresh
  EXPECT_EQ(m.at(1, 3), 0.0f);  // after the blank line: not a table line
  EXPECT_EQ(box("CorBox01").text(), "-0.5");
}

// A refused line ends the reading with false, a stopped reader and exactly one message; the entry
// after it is never read. A missing or non-numeric coefficient counts as an illegal one.
TEST_F(GridTest, ReaderStopsOnARefusedEntry) {
  struct Case {
    std::string entry;
    std::string message;
  };
  const std::string illegal =
      "Error: Illegal correlation coefficient in correlation matrix specification. Please check input file.";
  const Case cases[] = {
      {"c phi 1.5\n", illegal},
      {"c phi\n", illegal},
      {"c\n", illegal},
      {"c phi x\n", illegal},
      {"c k0 0.2\n",
       "Error: Input file contains unknown property type in correlation matrix. Please check input file."},
      {"e e 0.5\n", "Error: Input file tries to change correlation of property with itself. Please check input file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    m.reset();
    auto r = reader(kHeader + "c e 0.25\n" + c.entry + "phi e 0.5\n\nnext line\n");
    EXPECT_FALSE(grid->Read(*r));
    EXPECT_TRUE(r->stopped());
    EXPECT_EQ(dialogs.take(), std::vector<std::string>{c.message});
    EXPECT_EQ(m.at(0, 3), 0.25f);  // accepted before the refused line
    EXPECT_EQ(m.at(1, 3), 0.0f);
  }
}

// Read's result tells whether the reading goes on. It is false when the file ends anywhere in the
// table, and true only after the closing empty line, with the reader left on the line after it.
TEST_F(GridTest, FileEndsInTheTable) {
  // In the header: the reading ends without a message.
  auto r = reader("\nMaterial Property Correlation Matrix Data\n");
  EXPECT_FALSE(grid->Read(*r));
  EXPECT_TRUE(dialogs.shown.empty());
  // After the entries: they are taken.
  r = reader(kHeader + "c phi 0.5\n");
  EXPECT_FALSE(grid->Read(*r));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(box("CorBox01").text(), "0.5");
  // Empty line: the reading goes on after it.
  r = reader(kHeader + "\nnext\n");
  EXPECT_TRUE(grid->Read(*r));
  EXPECT_TRUE(r->next(nullptr));
  EXPECT_STREQ(r->line(), "next");
}

// Place takes the tops of the title row, the column-label row and the first matrix row. Matrix
// rows are 24 apart, each box sits 3 above its row, and column labels line up with their boxes:
// row 3, counted from 548, is at 548 + 72 - 3.
TEST_F(GridTest, PlaceSetsRowsTwentyFourApart) {
  grid->Place(500, 524, 548);
  EXPECT_EQ(get<forms::Button>("CorHelpButton").top(), 500);
  EXPECT_EQ(get<forms::Label>("CorLabel").top(), 500);
  EXPECT_EQ(get<forms::Label>("PsiCorLabel1").top(), 524);
  EXPECT_EQ(get<forms::Label>("CCorLabel2").top(), 548);
  EXPECT_EQ(get<forms::Label>("VCorLabel2").top(), 548 + 4 * 24);
  EXPECT_EQ(box("CorBox00").top(), 545);
  EXPECT_EQ(box("CorBox34").top(), 548 + 3 * 24 - 3);
  EXPECT_EQ(box("CorBox34").left(), box("CorBox04").left());
  EXPECT_EQ(get<forms::Label>("VCorLabel1").left(), box("CorBox04").left());
}

}  // namespace
}  // namespace korvel::soil
