// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A front-end's soil records as the demo engines sample them.
#include "demo/soiltables.h"

#include <gtest/gtest.h>

#include <array>

namespace korvel::demo {
namespace {

// Builds one front-end distribution record by type name; lower, upper and location default to
// zero.
soil::PropertyDistribution Dist(const char* name, float mean, float sd, float lower = 0, float upper = 0,
                                float location = 0) {
  soil::PropertyDistribution d;
  soil::SetDistName(d, name);
  d.Mean = mean;
  d.SD = sd;
  d.Lower = lower;
  d.Upper = upper;
  d.Location = location;
  return d;
}

TEST(SoilOf, PropertiesCorrelationsAndFrictionFromTheProgramsList) {
  // In this list phi is at 1, gam at 5 and k0 at 6, as the checks below expect.
  const soil::PropertyList& list = soil::kStwall2dProperties;
  std::array<soil::PropertyDistribution, 7> props = {
      Dist("normal", 5, 1),      Dist("lognormal", 0.6f, 0.1f) , Dist("deterministic", 0, 0),
      Dist("bounded", 0, 0, 1e4f, 2e4f), Dist("weird", 0.3f, 0),       Dist("f(phi)", 0, 0, 20, 1, 0),
      Dist("f(phi)", 0, 0, 1, -1, 1)};
  soil::CorrelationMatrix m(7);
  m.at(0, 5) = 0.5f;  // the upper triangle counts
  // The lower triangle's -0.9 is dropped: both positions read 0.5 afterwards, and the diagonal is
  // 1.
  m.at(5, 0) = -0.9f;
  EngineInput in;
  in.soil = SoilOf(list, props, true, m);
  const SoilSpec& s = in.soil;

  // Seven records give seven properties, named and coded from the list, with friction at index 1.
  ASSERT_EQ(s.size(), 7);
  EXPECT_EQ(s.properties[1].code, "phi");
  EXPECT_EQ(s.properties[6].name, "k0");
  EXPECT_EQ(s.indexOf("gam"), 5);
  EXPECT_EQ(s.friction, 1);
  EXPECT_TRUE(s.tanPhi);
  EXPECT_EQ(s.correlation[0 * 7 + 5], 0.5);
  EXPECT_EQ(s.correlation[5 * 7 + 0], 0.5);
  EXPECT_EQ(s.correlation[3 * 7 + 3], 1.0);

  struct Expected {
    PropKind kind;
    PhiFn fphi;
  };
  // The unknown type "weird" becomes deterministic, and for f(phi) the location picks the
  // function: 0 gives PhiFn::Phi, 1 gives PhiFn::Sin.
  const Expected expected[] = {{PropKind::Normal, PhiFn::Phi},        {PropKind::Lognormal, PhiFn::Phi},
                               {PropKind::Deterministic, PhiFn::Phi}, {PropKind::Bounded, PhiFn::Phi},
                               {PropKind::Deterministic, PhiFn::Phi},  // an unknown type
                               {PropKind::FPhi, PhiFn::Phi},          {PropKind::FPhi, PhiFn::Sin}};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(s.properties[k].code);
    EXPECT_EQ(s.properties[k].dist.kind, expected[k].kind);
    EXPECT_EQ(s.properties[k].dist.fphi, expected[k].fphi);
  }
  // A bounded record keeps its upper bound of 2e4 from Upper.
  EXPECT_EQ(s.properties[3].dist.upper, 2e4);

  // Without f(phi) in the list (reduced variant) the type is not taken.
  EXPECT_EQ(DistributionOf(props[5], false).kind, PropKind::Deterministic);
}

TEST(TakeSimulation, PlotChoicesPickPropertiesOfTheList) {
  soil::SimulationSettings s;
  s.Nsim = 7;
  s.GenSeed = 99;
  s.XScale = 2;
  s.YScale = 3;
  s.PltFld = 1;
  s.PltFldRealization = 4;
  // snprintf is bounded by the array size, so the code fits and stays terminated.
  std::snprintf(s.PltFldType, sizeof s.PltFldType, "gam");
  std::snprintf(s.GreyFldType, sizeof s.GreyFldType, "k0");
  s.ShowLogFld = 0;
  EngineInput in;
  TakeSimulation(s, &soil::kStwall2dProperties, in);
  EXPECT_EQ(in.nsim, 7);
  EXPECT_EQ(in.seed, 99);
  EXPECT_EQ(in.yScale, 3.0);
  EXPECT_TRUE(in.field.on);
  EXPECT_EQ(in.field.realisation, 4);
  // PltFldType "gam" and GreyFldType "k0" resolve to their positions 5 and 6 in the stwall2d list;
  // ShowLogFld 0 turns the log background off.
  EXPECT_EQ(in.field.property, 5);
  EXPECT_EQ(in.background.property, 6);
  EXPECT_FALSE(in.background.log);

  // A code the program does not carry falls back to the first property.
  TakeSimulation(s, &soil::kStfoot2dProperties, in);
  // Calling again overwrites the earlier choice with the fallback index 0.
  EXPECT_EQ(in.field.property, 0);
}

}  // namespace
}  // namespace korvel::demo
