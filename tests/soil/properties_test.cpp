// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/properties.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace korvel::soil {
namespace {

// Sets only the name, mean and SD. Every other field keeps the value given by default construction
// of PropertyDistribution.
PropertyDistribution Named(const char* name, float mean, float sd) {
  PropertyDistribution d;
  SetDistName(d, name);
  d.Mean = mean;
  d.SD = sd;
  return d;
}

// Checks four things for each program's list: the order of its codes, which indices take an f(phi)
// form, the comma-and-"or" text of its codes, and index lookup. A property that a list lacks gives
// -1, as K0 does in the footing list.
TEST(PropertyLists, OrderAndVariant) {
  auto codes = [](const PropertyList& list) {
    std::string s;
    // A space follows each code, so every expected string ends in a space.
    for (int i = 0; i < list.size(); ++i) s += std::string(list[i].code) + " ";
    return s;
  };
  EXPECT_EQ(codes(kStwall2dProperties), "c phi psi e v gam k0 ");
  EXPECT_EQ(codes(kStfoot2dProperties), "c phi psi e v ");
  EXPECT_EQ(codes(kStbank2dProperties), "c phi psi gam e v ");
  // hasFPhi is decided per index. In the wall list, cohesion (index 0) has an f(phi) form but
  // friction (index 1) does not, and footing cohesion has none.
  EXPECT_TRUE(kStwall2dProperties.hasFPhi(0));
  EXPECT_FALSE(kStwall2dProperties.hasFPhi(1));
  EXPECT_FALSE(kStfoot2dProperties.hasFPhi(0));
  EXPECT_EQ(kStwall2dProperties.codeListText(), "c, phi, psi, e, v, gam, or k0");
  EXPECT_EQ(kStfoot2dProperties.codeListText(), "c, phi, psi, e, or v");
  EXPECT_EQ(kStbank2dProperties.indexOf(Property::UnitWeight), 3);
  EXPECT_EQ(kStfoot2dProperties.indexOf(Property::K0), -1);
}

// The text before the first '%' of each writer format must be exactly 50 characters wide, so every
// written value starts in the same column. A property with no format of some kind has a null
// pointer there, and it is skipped.
TEST(PropertyLists, EveryWriterLabelIsFiftyCharactersWide) {
  for (const PropertySpec* s : {&kCohesion, &kFriction, &kDilation, &kElastic, &kPoisson, &kUnitWeight, &kK0}) {
    for (const char* format : {s->boundedFormat, s->fphiFormat, s->shortFormat}) {
      if (!format) continue;
      SCOPED_TRACE(format);
      EXPECT_EQ(std::strcspn(format, "%"), 50u);
    }
  }
}

// A 26-letter name keeps only its first 15 letters. TypeOfName accepts "f(phi)" only when its
// second argument is true. An unrecognised name or an empty one gives nullopt.
TEST(DistName, KeepsAtMostFifteenCharacters) {
  PropertyDistribution d;
  SetDistName(d, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_STREQ(d.DistName, "abcdefghijklmno");
  EXPECT_EQ(TypeOfName("bnd", false), DistributionType::Bounded);
  EXPECT_EQ(TypeOfName("f(phi)", true), DistributionType::FPhi);
  EXPECT_EQ(TypeOfName("f(phi)", false), std::nullopt);
  EXPECT_EQ(TypeOfName("Normal", true), std::nullopt);
  EXPECT_EQ(TypeOfName("", true), std::nullopt);
}

// The index is the integer part of the code: 0.95 gives 1 and -0.05 gives 0. Only 0, 1 and 2 are
// results. 2.95, -1, NaN and a huge value all give -1.
TEST(PhiFunctionIndex, IntegerPartOfTheCode) {
  EXPECT_EQ(PhiFunctionIndex(0.0f), 0);
  EXPECT_EQ(PhiFunctionIndex(0.95f), 1);
  EXPECT_EQ(PhiFunctionIndex(2.0f), 2);
  EXPECT_EQ(PhiFunctionIndex(-0.05f), 0);
  EXPECT_EQ(PhiFunctionIndex(2.95f), -1);
  EXPECT_EQ(PhiFunctionIndex(-1.0f), -1);
  EXPECT_EQ(PhiFunctionIndex(std::numeric_limits<float>::quiet_NaN()), -1);
  EXPECT_EQ(PhiFunctionIndex(1e30f), -1);
}

// The line writer without a form, as a program with fixed values uses it.
TEST(WritePropertyLine, ChoosesTheLineByTheKeyLetter) {
  // list and index pick the property. tanPhi and fphi are passed straight to WritePropertyLine,
  // and line is the exact expected output.
  struct Case {
    const PropertyList* list;
    int index;
    PropertyDistribution d;
    uint8_t tanPhi;
    int fphi;
    const char* line;
  };
  PropertyDistribution bounded = Named("bounded", 3, 1);
  bounded.Lower = 2;
  bounded.Upper = 6;
  bounded.Location = 0.5f;
  bounded.Scale = 2;
  // For an f(phi) record, Lower and Upper are written as a and b, which is why 1 and -1 appear
  // after "f(phi)" in the lines below.
  PropertyDistribution fphi = Named("f(phi)", 0, 0);
  fphi.Lower = 1;
  fphi.Upper = -1;
  // Each case shows one rule. A friction line with tanPhi 1 gets a "t" before the name. An fphi of
  // 2 writes the word "tan". A property with no f(phi) form, such as footing cohesion, writes only
  // mean, SD and name even when the name is "f(phi)". A deterministic line keeps the SD it was
  // given (5).
  const Case cases[] = {
      {&kStbank2dProperties, 1, Named("deterministic", 0, 5), 0, -1,
       "Friction angle mean, SD, dist  . . . . . . . . .  0 5  deterministic\n"},
      {&kStbank2dProperties, 3, bounded, 0, -1,
       "Unit weight mean/SD, dist, lower/upper/loc/scale  3 1 bounded 2 6 0.5 2\n"},
      {&kStwall2dProperties, 1, bounded, 1, -1,
       "Friction mean/SD, dist, lower/upper/loc/scale  .  3 1 tbounded 2 6 0.5 2\n"},
      {&kStwall2dProperties, 2, fphi, 0, 2, "Dilation mean/SD, dist, a, b, f(phi) . . . . . .  0 0 f(phi) 1 -1 tan\n"},
      {&kStwall2dProperties, 4, fphi, 0, -1, "Poisson's mean/SD, dist, a, b, f(phi). . . . . .  0 0 f(phi) 1 -1 1\n"},
      {&kStfoot2dProperties, 0, fphi, 0, 1, "Cohesion mean, SD, dist  . . . . . . . . . . . .  0 0 f(phi)\n"},
      {&kStwall2dProperties, 3, Named("lognormal", 100000, 0.173205f), 0, -1,
       "Elastic modulus mean, SD, dist . . . . . . . . .  100000 0.173205 lognormal\n"},
  };
  // Each case writes into a fresh string, so the expected text is the entire output of one call,
  // including its final newline.
  for (const Case& c : cases) {
    std::string out;
    WritePropertyLine(out, *c.list, c.index, c.d, c.tanPhi, c.fphi);
    EXPECT_EQ(out, c.line);
  }
}

}  // namespace
}  // namespace korvel::soil
