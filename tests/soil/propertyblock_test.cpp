// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/propertyblock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "soil_fixture.h"

namespace korvel::soil {
namespace {

using testing::FormTest;
using testing::Labelled;
using testing::Unvalued;

// Gives every numeric field, so each block starts from a fully known record.
PropertyDistribution Dist(const char* name, float mean, float sd, float lower, float upper, float location,
                          float scale) {
  PropertyDistribution d;
  SetDistName(d, name);
  d.Mean = mean;
  d.SD = sd;
  d.Lower = lower;
  d.Upper = upper;
  d.Location = location;
  d.Scale = scale;
  return d;
}

// The blocks of a program's property list over a record of its own.
class BlocksTest : public FormTest {
 protected:
  // Makes one PropertyBlock per list entry, each bound to its own element of dists. Only friction
  // entries get the shared tanPhi pointer. dists is sized before any block is built, and it must
  // not be resized afterwards, since reallocation would move the elements the blocks were given.
  void build(const PropertyList& list) {
    list_ = &list;
    dists.resize(static_cast<std::size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i) {
      blocks.push_back(std::make_unique<PropertyBlock>(ctx, list, i, dists[static_cast<std::size_t>(i)],
                                                       list[i].isFriction() ? &tanPhi : nullptr));
    }
  }
  // The earth-pressure program's defaults.
  void wallDefaults() {
    // The records are in the wall list's order: c, phi, psi, e, v, gam, k0.
    const std::array<PropertyDistribution, 7> d = {Dist("deterministic", 0, 0, 0, 0, 0, 1),
                                                   Dist("lognormal", 0.57735f, 0.173205f, 20, 40, 0, 1),
                                                   Dist("deterministic", 0, 0, 0, 0, 0, 1),
                                                   Dist("deterministic", 100000, 0, 50000, 300000, 0, 1),
                                                   Dist("deterministic", 0.3f, 0, 0.2f, 0.4f, 0, 1),
                                                   Dist("lognormal", 20, 6, 15, 25, 0, 1),
                                                   Dist("f(phi)", 0, 0, 1, -1, 0, 1)};
    // Set before the blocks are shown, so friction starts with tan(phi) governing. That is why the
    // default friction line is written as "tlognormal".
    tanPhi = 1;
    // Each record is assigned before ShowRecord, so the controls mirror the record that the later
    // tests compare against.
    for (int i = 0; i < 7; ++i) {
      dists[static_cast<std::size_t>(i)] = d[static_cast<std::size_t>(i)];
      blocks[static_cast<std::size_t>(i)]->ShowRecord();
    }
  }
  PropertyBlock& block(int i) { return *blocks[static_cast<std::size_t>(i)]; }
  PropertyDistribution& dist(int i) { return dists[static_cast<std::size_t>(i)]; }
  std::string written(int i) {
    std::string out;
    block(i).Write(out);
    return out;
  }
  // Reads one property line into block i; the messages it showed.
  std::vector<std::string> readLine(int i, const std::string& values, bool* goesOn = nullptr) {
    // A "next" line follows the values, so that goesOn reports a stop caused by this line and not
    // by the end of the file.
    auto r = reader(Labelled(values) + Labelled("next"));
    bool ok = block(i).Read(*r);
    // goesOn is true only when Read succeeded and the reader was not stopped.
    if (goesOn) *goesOn = ok && !r->stopped();
    return dialogs.take();
  }

  const PropertyList* list_ = nullptr;
  std::vector<PropertyDistribution> dists;
  // One flag shared by the record and the friction block, so a test can set it and observe what
  // the block writes.
  uint8_t tanPhi = 0;
  // Holding blocks by unique_ptr keeps each block at a fixed address while the vector grows.
  std::vector<std::unique_ptr<PropertyBlock>> blocks;
};

// The wall list, whose seven properties include the f(phi) forms, starts from the defaults set in
// wallDefaults.
class FullBlocks : public BlocksTest {
 protected:
  void SetUp() override {
    build(kStwall2dProperties);
    wallDefaults();
  }
};

// The footing list, whose records stay default-constructed; they are shown once so the controls
// exist in a known state.
class ReducedBlocks : public BlocksTest {
 protected:
  void SetUp() override {
    build(kStfoot2dProperties);
    for (auto& b : blocks) b->ShowRecord();
  }
};

// Control names are a property prefix (C, Phi, Psi, V, Gam, K0) followed by a role. Selectors for
// properties with an f(phi) form have 5 items; friction has 4 and no intercept or function
// controls. Only friction gets the two-column TanPhiGroup.
TEST_F(FullBlocks, CreatesTheNamedControlsWithTheirCaptions) {
  EXPECT_EQ(get<forms::Label>("CDistLabel").caption(), "Cohesion distribution:");
  EXPECT_EQ(get<forms::Label>("K0DistLabel").caption(), "Pressure coeff distribution:");
  EXPECT_EQ(get<forms::Button>("PsiHelpButton").caption(), "Help");
  EXPECT_EQ(get<forms::ComboBox>("CDistBox").items().size(), 5u);
  EXPECT_EQ(get<forms::ComboBox>("PhiDistBox").items().size(), 4u);  // no f(phi) for friction
  EXPECT_EQ(get<forms::ComboBox>("K0fphiBox").items(), (std::vector<std::string>{"phi", "sin(phi)", "tan(phi)"}));
  EXPECT_EQ(get<forms::Label>("GamInterceptLabel").caption(), "Intercept a:");
  EXPECT_EQ(get<forms::Label>("VSDLabel").caption(), "Standard deviation:");
  EXPECT_EQ(get<forms::Edit>("CInterceptBox").hint(), "This is the a in cohesion = a + b*f(phi)");
  auto& group = get<forms::RadioGroup>("TanPhiGroup");
  EXPECT_EQ(group.caption(), "Selected distribution governs");
  EXPECT_EQ(group.items(), (std::vector<std::string>{"phi", "tan(phi)"}));
  EXPECT_EQ(group.columns(), 2);
  EXPECT_EQ(group.hint(), "Either friction angle or tan(friction angle) can be random");
  EXPECT_EQ(form.find("PhiInterceptBox"), nullptr);
  EXPECT_EQ(form.find("PhifphiBox"), nullptr);
}

// The footing list has no f(phi) form, so its cohesion selector has 4 items and no intercept or
// function box. The bounded boxes, such as VScaleBox, still exist.
TEST_F(ReducedBlocks, HasNoFPhiControls) {
  EXPECT_EQ(get<forms::ComboBox>("CDistBox").items().size(), 4u);
  EXPECT_EQ(form.find("CInterceptBox"), nullptr);
  EXPECT_EQ(form.find("CfphiBox"), nullptr);
  EXPECT_NE(form.find("VScaleBox"), nullptr);
}

// The label depends on the type. Deterministic and lognormal use "mean, SD, dist", and the k0
// f(phi) record uses "a, b, f(phi)". Friction with tanPhi 1 gets the "t" mark.
TEST_F(FullBlocks, DefaultLinesAreWrittenExactly) {
  EXPECT_EQ(written(0), "Cohesion mean, SD, dist  . . . . . . . . . . . .  0 0 deterministic\n");
  EXPECT_EQ(written(1), "Friction angle mean, SD, dist  . . . . . . . . .  0.57735 0.173205 tlognormal\n");
  EXPECT_EQ(written(3), "Elastic modulus mean, SD, dist . . . . . . . . .  100000 0 deterministic\n");
  EXPECT_EQ(written(5), "Unit weight mean, SD, dist . . . . . . . . . . .  20 6 lognormal\n");
  EXPECT_EQ(written(6), "Pressure coeff mean/SD, dist, a, b, f(phi) . . .  0 0 f(phi) 1 -1 1\n");
}

// With phi governing, a space replaces the "t", so two spaces come before "lognormal". A bounded
// friction record switches to the bounded label.
TEST_F(FullBlocks, FrictionWithPhiGoverningIsWrittenWithABlankMark) {
  tanPhi = 0;
  EXPECT_EQ(written(1), "Friction angle mean, SD, dist  . . . . . . . . .  0.57735 0.173205  lognormal\n");
  dist(1) = Dist("bounded", 30, 5, 20, 40, 0, 1);
  tanPhi = 1;
  EXPECT_EQ(written(1), "Friction mean/SD, dist, lower/upper/loc/scale  .  30 5 tbounded 20 40 0 1\n");
}

// A bounded line stores the mean (20) but sets SD to 0 rather than the 5 on the line. Selector
// item 3 is bounded, and the written line shows "20 0".
TEST_F(FullBlocks, BoundedLineTakesTheBoundsNotTheMean) {
  bool goesOn = false;
  EXPECT_TRUE(readLine(0, "20 5 bounded 15 25 0 1", &goesOn).empty());
  EXPECT_TRUE(goesOn);
  EXPECT_EQ(dist(0).Mean, 20);
  EXPECT_EQ(dist(0).SD, 0);
  EXPECT_EQ(dist(0).Lower, 15);
  EXPECT_EQ(dist(0).Upper, 25);
  EXPECT_EQ(dist(0).Location, 0);
  EXPECT_EQ(dist(0).Scale, 1);
  EXPECT_EQ(get<forms::ComboBox>("CDistBox").itemIndex(), 3);
  EXPECT_EQ(written(0), "Cohesion mean/SD, dist, lower/upper/loc/scale  .  20 0 bounded 15 25 0 1\n");
}

// The function word selects the CfphiBox item, and Location holds that item index as a float.
// "sin" gives 1 and is written back as "sin". "tangent" gives 2 and is written "tan". The number
// "1" gives item 0 and is written back as "1".
TEST_F(FullBlocks, FPhiLineSelectsTheFunction) {
  struct Case {
    const char* values;
    int function;
    const char* intercept;
    const char* writtenEnd;
  };
  for (const Case& c :
       {Case{"0 0 f(phi) 1 -1 sin", 1, "1", "f(phi) 1 -1 sin\n"}, Case{"0 0 f(phi) 2 3 1", 0, "2", "f(phi) 2 3 1\n"},
        Case{"0 0 f(phi) 1.5 -1 tangent", 2, "1.5", "f(phi) 1.5 -1 tan\n"}}) {
    SCOPED_TRACE(c.values);
    EXPECT_TRUE(readLine(0, c.values).empty());
    EXPECT_EQ(get<forms::ComboBox>("CDistBox").itemIndex(), 4);
    EXPECT_EQ(get<forms::ComboBox>("CfphiBox").itemIndex(), c.function);
    EXPECT_EQ(dist(0).Location, static_cast<float>(c.function));
    EXPECT_TRUE(get<forms::Edit>("CInterceptBox").visible());
    EXPECT_EQ(get<forms::Edit>("CInterceptBox").text(), c.intercept);
    const std::string line = written(0);
    // Only the end of the written line is compared, because the label and the first values do not
    // change between cases.
    EXPECT_EQ(line.substr(line.size() - std::string(c.writtenEnd).size()), c.writtenEnd);
  }
}

// Every rejected line: its message, and the reading stops.
struct RejectCase {
  // Index into the wall list: 0 cohesion, 1 friction, 3 elastic, 4 Poisson, 6 k0.
  int property;
  const char* values;
  const char* message;
};

class FullRejects : public FullBlocks, public ::testing::WithParamInterface<RejectCase> {};

// Each rejected line shows exactly one message, prefixed "Error: ", and the reading does not go
// on.
TEST_P(FullRejects, ShowTheMessageAndStop) {
  const RejectCase& c = GetParam();
  bool goesOn = true;
  EXPECT_EQ(readLine(c.property, c.values, &goesOn), std::vector<std::string>{std::string("Error: ") + c.message});
  EXPECT_FALSE(goesOn);
}

// The cases are too few values, a non-numeric mean, a blank line, three of the four bounded
// parameters, a non-numeric bounded parameter, and an unknown or missing function word. There are
// also an unknown name, f(phi) for friction, and a bare "t" for friction.
INSTANTIATE_TEST_SUITE_P(
    Lines, FullRejects,
    ::testing::Values(
        RejectCase{0, "1 2", "Error reading cohesion properties. Please check input data file."},
        RejectCase{0, "x 2 normal", "Error reading cohesion properties. Please check input data file."},
        RejectCase{0, "   ", "Error reading cohesion properties. Please check input data file."},
        RejectCase{0, "20 5 bounded 15 25 0",
                   "Too few parameters specified for bounded cohesion distribution. Please check input data file."},
        RejectCase{3, "20 5 bounded 15 25 x 1",
                   "Error reading bounded distribution parameters for elastic modulus. Please check input data "
                   "file."},
        RejectCase{6, "0 0 f(phi) 1 -1 x",
                   "Error: unknown function type specified for pressure coefficient. Please check input data file."},
        RejectCase{6, "0 0 f(phi) 1 -1",
                   "Error: unknown function type specified for pressure coefficient. Please check input data file."},
        RejectCase{0, "0 0 f(phi)",
                   "Error: unknown function type specified for cohesion. Please check input data file."},
        RejectCase{4, "1 2 uniform",
                   "Error: unknown distribution type specified for Poisson's ratio. Please check input data file."},
        RejectCase{1, "0 0 f(phi) 1 -1 sin",
                   "Error: unknown distribution type specified for friction angle. Please check input data file."},
        RejectCase{1, "0 0 t",
                   "Error: unknown distribution type specified for friction angle. Please check input "
                   "data file."}));

// Three inputs each count as a missing line and stop the reader: an empty file, a line without
// values (even with a valued line after it), and text with no line feed. The message names the
// property.
TEST_F(FullBlocks, MissingLineOrValuesEndTheReading) {
  const std::string message = "Error: Input file missing unit weight properties. Using defaults for remainder of data.";
  for (const std::string& file : {std::string(), Unvalued() + Labelled("1 2 normal"), std::string("no LF")}) {
    auto r = reader(file);
    EXPECT_FALSE(block(5).Read(*r));
    EXPECT_TRUE(r->stopped());
    EXPECT_EQ(dialogs.take(), std::vector<std::string>{message});
  }
}

// The first rejection stops the reader. The next block's Read then fails without a second message
// and leaves its record at its default mean.
TEST_F(FullBlocks, ReadingStopsAfterTheFirstRejectedLine) {
  auto r = reader(Labelled("1 2 weird") + Labelled("3 4 normal"));
  EXPECT_FALSE(block(0).Read(*r));
  EXPECT_FALSE(block(1).Read(*r));
  EXPECT_EQ(dialogs.take().size(), 1u);
  EXPECT_EQ(dist(1).Mean, 0.57735f);
}

// The second line has no function word of its own. The "sin" of the previous line is not carried
// over, so the k0 read fails.
TEST_F(FullBlocks, AFunctionWordOfAnEarlierLineIsNotReused) {
  auto r = reader(Labelled("0 0 f(phi) 1 -1 sin") + Labelled("0 0 f(phi) 4 5"));
  EXPECT_TRUE(block(5).Read(*r));
  EXPECT_FALSE(block(6).Read(*r));
  EXPECT_EQ(dialogs.take(),
            std::vector<std::string>{"Error: Error: unknown function type specified for pressure coefficient. "
                                     "Please check input data file."});
}

// The line has only three bounded parameters. Mean and Upper were already stored when the read
// failed, but the selector and the mean box keep their earlier state, so the record and the
// controls disagree afterwards.
TEST_F(FullBlocks, FailedLineKeepsWhatItStoredButNotTheSelector) {
  readLine(0, "7 8 bounded 1 2 3");
  EXPECT_EQ(dist(0).Mean, 7);
  EXPECT_EQ(dist(0).Upper, 2);
  EXPECT_EQ(get<forms::ComboBox>("CDistBox").itemIndex(), 0);
  EXPECT_EQ(get<forms::Edit>("CMeanBox").text(), "0");
}

// A leading "t" sets tanPhi to 1 and is removed from the stored name; no "t" sets it to 0. tanPhi
// is first set to the opposite value so that each read must change it. The extra space in "30 5
// normal" is accepted.
TEST_F(FullBlocks, FrictionNameMarksTanPhi) {
  struct Case {
    const char* values;
    uint8_t tanPhi;
    int type;
  };
  for (const Case& c : {Case{"0.57735 0.173205 tlognormal", 1, 2}, Case{"30 5 lognormal", 0, 2},
                        Case{"30 5  normal", 0, 1}, Case{"30 5 tdeterministic", 1, 0}}) {
    SCOPED_TRACE(c.values);
    tanPhi = c.tanPhi ? 0 : 1;
    EXPECT_TRUE(readLine(1, c.values).empty());
    EXPECT_EQ(tanPhi, c.tanPhi);
    EXPECT_EQ(get<forms::RadioGroup>("TanPhiGroup").itemIndex(), c.tanPhi);
    EXPECT_EQ(get<forms::ComboBox>("PhiDistBox").itemIndex(), c.type);
  }
  EXPECT_STREQ(dist(1).DistName, "deterministic");
}

// "norm" selects normal (item 1) and "lognormal_with_a_long_tail" selects lognormal (item 2). The
// stored name is cut to 15 characters. A deterministic line forces SD and its box to 0.
TEST_F(FullBlocks, NameDecidesByItsFirstLetterAndIsKeptToFifteen) {
  readLine(0, "3 1 norm");
  EXPECT_STREQ(dist(0).DistName, "norm");
  EXPECT_EQ(get<forms::ComboBox>("CDistBox").itemIndex(), 1);
  readLine(0, "3 1 lognormal_with_a_long_tail");
  EXPECT_STREQ(dist(0).DistName, "lognormal_with_");
  EXPECT_EQ(get<forms::ComboBox>("CDistBox").itemIndex(), 2);
  readLine(0, "3 1 deterministic");
  EXPECT_EQ(dist(0).SD, 0);
  EXPECT_EQ(get<forms::Edit>("CSDBox").text(), "0");
  // The next distribution handler puts the selector's text in its place.
  readLine(0, "3 1 norm");
  // DistReadExecute replaces the stored "norm" with the selector's text, "normal".
  block(0).DistReadExecute();
  EXPECT_STREQ(dist(0).DistName, "normal");
}

// Footing lines read a location number with bounded values (0.5). Footing cohesion rejects f(phi)
// as an unknown distribution type, and a Poisson bounded line with three parameters is rejected.
TEST_F(ReducedBlocks, LinesAreScannedWithALocationNumber) {
  EXPECT_TRUE(readLine(0, "20 5 bounded 15 25 0.5 2").empty());
  EXPECT_EQ(dist(0).Location, 0.5f);
  EXPECT_EQ(dist(0).Mean, 20);
  EXPECT_EQ(written(0), "Cohesion mean/SD, dist, lower/upper/loc/scale  .  20 0 bounded 15 25 0.5 2\n");
  EXPECT_EQ(readLine(0, "0 0 f(phi) 1 -1 1"),
            std::vector<std::string>{
                "Error: Error: unknown distribution type specified for cohesion. Please check input data file."});
  EXPECT_EQ(readLine(4, "0.3 0 bounded 0.2 0.4 0"),
            std::vector<std::string>{"Error: Too few parameters specified for bounded Poisson's ratio "
                                     "distribution. Please check input data file."});
}

// Which boxes each type shows.
TEST_F(FullBlocks, EachTypeShowsItsBoxes) {
  const std::vector<std::string> boxes = {"CMeanBox",  "CSDBox",        "CLowerBox", "CUpperBox", "CLocationBox",
                                          "CScaleBox", "CInterceptBox", "CSlopeBox", "CfphiBox"};
  // Row k lists the boxes shown for type k, in the selector's order: deterministic, normal,
  // lognormal, bounded, f(phi).
  const std::vector<std::vector<std::string>> shown = {{"CMeanBox"},
                                                       {"CMeanBox", "CSDBox"},
                                                       {"CMeanBox", "CSDBox"},
                                                       {"CLowerBox", "CUpperBox", "CLocationBox", "CScaleBox"},
                                                       {"CInterceptBox", "CSlopeBox", "CfphiBox"}};
  auto& selector = get<forms::ComboBox>("CDistBox");
  // A box that is not shown must also be disabled and out of the tab order.
  for (int type = 0; type < 5; ++type) {
    selector.userSelect(type);
    for (const auto& name : boxes) {
      SCOPED_TRACE(name + " for type " + std::to_string(type));
      const bool expected = std::find(shown[type].begin(), shown[type].end(), name) != shown[type].end();
      forms::Control& box = *form.find(name);
      EXPECT_EQ(box.visible(), expected);
      EXPECT_EQ(box.enabled(), expected);
      EXPECT_EQ(box.tabStop(), expected);
      // Each label name comes from replacing "Box" with "Label", for example "CMeanBox" becomes
      // "CMeanLabel".
      const std::string label = name.substr(0, name.size() - 3) + "Label";
      EXPECT_EQ(form.find(label)->visible(), expected);
    }
  }
}

// Switching a bounded record to f(phi) shows the bounds as a and b (3 and 9). Location 1.0 selects
// "sin(phi)", the stored name becomes "f(phi)", and the form is marked changed.
TEST_F(FullBlocks, SwitchingBoundedToFPhiShowsTheBoundsAsAAndB) {
  dist(0) = Dist("bounded", 0, 0, 3, 9, 1.0f, 1);
  block(0).ShowRecord();
  changed = false;
  get<forms::ComboBox>("CDistBox").userSelect(4);
  EXPECT_STREQ(dist(0).DistName, "f(phi)");
  EXPECT_TRUE(changed);
  EXPECT_EQ(get<forms::Edit>("CInterceptBox").text(), "3");
  EXPECT_EQ(get<forms::Edit>("CSlopeBox").text(), "9");
  EXPECT_EQ(get<forms::ComboBox>("CfphiBox").text(), "sin(phi)");
}

// A Location of 3.5, -2 or NaN leaves the function selector with no item (-1), matching
// PhiFunctionIndex's rejection of these values.
TEST_F(FullBlocks, AnImpossibleLocationSelectsNoFunction) {
  for (float location : {3.5f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    dist(6).Location = location;
    block(6).ShowDistributionRows();
    EXPECT_EQ(get<forms::ComboBox>("K0fphiBox").itemIndex(), -1);
  }
}

// For bounded, Lower comes from CLowerBox, not from the hidden CInterceptBox that shares the
// field, and the hidden mean box is read too. For f(phi), the intercept wins for Lower, and
// Location comes from the function selector's index (2), not from CLocationBox.
TEST_F(FullBlocks, ReadAllEditsReadsOnlyTheCurrentTypesBoxes) {
  get<forms::ComboBox>("CDistBox").userSelect(3);  // bounded
  get<forms::Edit>("CLowerBox").userType("7");
  get<forms::Edit>("CInterceptBox").userType("99");  // hidden, shares Lower
  get<forms::Edit>("CMeanBox").userType("4");
  block(0).ReadAllEdits();
  EXPECT_EQ(dist(0).Lower, 7);
  EXPECT_EQ(dist(0).Mean, 4);  // hidden Mean is read too

  get<forms::ComboBox>("CDistBox").userSelect(4);  // f(phi)
  get<forms::Edit>("CInterceptBox").userType("5");
  get<forms::ComboBox>("CfphiBox").setItemIndex(2);
  get<forms::Edit>("CLowerBox").userType("-1");
  get<forms::Edit>("CLocationBox").userType("8");
  block(0).ReadAllEdits();
  EXPECT_EQ(dist(0).Lower, 5);
  EXPECT_EQ(dist(0).Location, 2);
}

// Footing elastic modulus (index 3) reads its six boxes in the order Mean, SD, Lower, Upper,
// Location, Scale; the test types 1 to 6 into them.
TEST_F(ReducedBlocks, ReadAllEditsReadsAllSixBoxes) {
  const std::vector<std::string> names = {"Mean", "SD", "Lower", "Upper", "Location", "Scale"};
  for (std::size_t k = 0; k < names.size(); ++k)
    get<forms::Edit>("E" + names[k] + "Box").userType(std::to_string(k + 1));
  block(3).ReadAllEdits();
  const PropertyDistribution& d = dist(3);
  EXPECT_EQ((std::array<float, 6>{d.Mean, d.SD, d.Lower, d.Upper, d.Location, d.Scale}),
            (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
}

// Leaving a box whose text is unchanged does not mark the form changed. Empty text reads as 0 and
// marks it changed. "abc" shows one conversion message, keeps 0 and marks nothing. Choosing a
// TanPhiGroup item sets tanPhi and marks the form changed.
TEST_F(FullBlocks, BoxReadersSetFormChangedOnlyOnChange) {
  dist(0).Mean = 2;
  block(0).ShowDistributionRows();
  auto& mean = get<forms::Edit>("CMeanBox");
  mean.fireExit();
  EXPECT_FALSE(changed);
  mean.userType("");
  mean.fireExit();
  EXPECT_EQ(dist(0).Mean, 0);
  EXPECT_TRUE(changed);

  changed = false;
  mean.userType("abc");
  mean.fireExit();
  EXPECT_EQ(dist(0).Mean, 0);
  EXPECT_FALSE(changed);
  EXPECT_EQ(dialogs.take().size(), 1u);  // the conversion error

  get<forms::RadioGroup>("TanPhiGroup").userSelect(0);
  EXPECT_EQ(tanPhi, 0);
  EXPECT_TRUE(changed);
}

// A user selection, a line read and ShowRecord each call onTypesChanged once, three calls in
// total. Selecting the item that is already shown calls nothing.
TEST_F(FullBlocks, EveryRowChangeRefreshesTheCorrelations) {
  int refreshes = 0;
  block(2).onTypesChanged = [&] { ++refreshes; };
  get<forms::ComboBox>("PsiDistBox").userSelect(1);
  readLine(2, "1 1 normal");
  block(2).ShowRecord();
  EXPECT_EQ(refreshes, 3);
  get<forms::ComboBox>("PsiDistBox").userSelect(1);  // same text: nothing
  EXPECT_EQ(refreshes, 3);
}

// The three arguments are row tops. Labels and buttons sit at the top; combo boxes and edits sit 3
// above (100 to 97, 129 to 126, 153 to 150), and the radio group 10 above. The bounded and f(phi)
// boxes share the positions of the mean, SD and location boxes, with CfphiBox on the third row (58
// - 3 = 55).
TEST_F(FullBlocks, PlaceSetsTheRowTops) {
  block(1).Place(100, 129, 153);
  EXPECT_EQ(get<forms::Button>("PhiHelpButton").top(), 100);
  EXPECT_EQ(get<forms::Label>("PhiDistLabel").top(), 100);
  EXPECT_EQ(get<forms::ComboBox>("PhiDistBox").top(), 97);
  EXPECT_EQ(get<forms::RadioGroup>("TanPhiGroup").top(), 90);
  EXPECT_EQ(get<forms::Label>("PhiMeanLabel").top(), 129);
  EXPECT_EQ(get<forms::Edit>("PhiUpperBox").top(), 126);
  EXPECT_EQ(get<forms::Edit>("PhiScaleBox").top(), 150);
  block(0).Place(10, 34, 58);
  auto& mean = get<forms::Edit>("CMeanBox");
  for (const char* name : {"CLowerBox", "CInterceptBox"}) {
    EXPECT_EQ(form.find(name)->top(), mean.top());
    EXPECT_EQ(form.find(name)->left(), mean.left());
  }
  EXPECT_EQ(get<forms::ComboBox>("CfphiBox").left(), get<forms::Edit>("CLocationBox").left());
  EXPECT_EQ(get<forms::ComboBox>("CfphiBox").top(), 55);
  EXPECT_EQ(get<forms::Edit>("CSlopeBox").left(), get<forms::Edit>("CSDBox").left());
}

}  // namespace
}  // namespace korvel::soil
