// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/histogram.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/commands.h"
#include "core/settings.h"

namespace korvel {
namespace {

TEST(HistogramDefaults, IntervalCountFromRealisations) {
  const struct {
    int32_t nsim, buckets;
  } cases[] = {
      {60, 5},     // 3.5 truncated to 3, raised to 5
      {1000, 50},  // 50.5 truncated to 50
      {2000, 50},  // 100, lowered to 50
      {110, 6},    {989, 49}, {0, 5}, {-40, 5}, {INT32_MAX, 50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultNumBuckets(c.nsim), c.buckets) << "Nsim " << c.nsim;
    EXPECT_EQ(DefaultHistogramOptions(c.nsim).NumBuckets, c.buckets) << "Nsim " << c.nsim;
  }
}

// Only 1000 realisations are used here; every other field shown is independent of nsim.
TEST(HistogramDefaults, RecordAtOpening) {
  HistogramOptions o = DefaultHistogramOptions(1000);
  EXPECT_EQ(o.PlotIndex, 1);
  EXPECT_EQ(o.ShowTitles, 1);
  EXPECT_EQ(o.VertOffset, 0.0f);
  EXPECT_EQ(o.SetAxes, 0);
  EXPECT_EQ(o.XAxisLength, 5.0f);
  EXPECT_EQ(o.YAxisLength, 4.0f);
  EXPECT_EQ(o.XAxisOrigin, 1.5f);
  EXPECT_EQ(o.YAxisOrigin, 1.5f);
  EXPECT_EQ(o.LogScale, 0);
  EXPECT_EQ(o.SetXAxis, 0);
  EXPECT_EQ(o.SetYAxis, 0);
  EXPECT_EQ(o.XAxisMax, 10.0f);
  EXPECT_EQ(o.YAxisInc, 2.0f);
  EXPECT_EQ(o.FitDist, 0);
  EXPECT_EQ(o.FitDistType, 1);
  EXPECT_EQ(o.ADStat, 0);
  EXPECT_EQ(o.ChiStat, 1);
  EXPECT_EQ(o.LineKey, 1);
  EXPECT_EQ(o.KeyXOff, 0.0f);
  EXPECT_EQ(o.KeyYOff, 0.0f);
  EXPECT_EQ(o.AbsVal, 0);
}

// AllOn moves every flag away from its default, so each option letter is emitted at once.
void AllOn(HistogramOptions& o) {
  o.ADStat = 1;
  o.AbsVal = 1;
  o.NumBuckets = 20;
  o.FitDist = 1;
  o.FitDistType = 2;
  o.SetAxes = 1;
  o.LineKey = 0;
  o.LogScale = 1;
  o.ShowTitles = 0;
  o.VertOffset = 0.25f;
  o.PlotIndex = 2;
  o.SetXAxis = 1;
  o.SetYAxis = 1;
}

// Options are left out at their defaults, and each emitted option ends in a blank. -b is compared
// with 50, not with the nsim default: 5 buckets give -b5, while 50 typed with nsim 60 gives
// nothing. -T drops -o and -K drops the key offsets. -a needs the AbsVal row. chiRightAfterAD
// moves -c directly behind -A, or to the front when AD is off. Key offsets use two decimals and
// axis details five.
TEST(HistogramOptionText, Cases) {
  const struct {
    const char* what;
    int32_t nsim;
    std::function<void(HistogramOptions&)> change;
    bool absValRow, chiRightAfterAD;
    const char* text;
  } cases[] = {
      {"defaults, 50 intervals", 1000, [](HistogramOptions&) {}, false, false, "-c "},
      {"Nsim 60 gives 5 intervals", 60, [](HistogramOptions&) {}, false, false, "-b5 -c "},
      {"Nsim 2000 lowered to 50", 2000, [](HistogramOptions&) {}, false, false, "-c "},
      {"49 intervals typed", 1000, [](HistogramOptions& o) { o.NumBuckets = 49; }, false, false, "-b49 -c "},
      {"50 intervals typed", 60, [](HistogramOptions& o) { o.NumBuckets = 50; }, false, false, "-c "},
      {"no chi-square, nothing at all", 1000, [](HistogramOptions& o) { o.ChiStat = 0; }, false, false, ""},
      {"the example: quantity 2", 1000, [](HistogramOptions& o) { o.PlotIndex = 2; }, false, false, "-c -p2 "},
      {"vertical offset in its place", 1000,
       [](HistogramOptions& o) {
         o.VertOffset = 0.25f;
         o.LogScale = 1;
         o.PlotIndex = 3;
       },
       false, false, "-c -L -o0.25 -p3 "},
      {"hidden titles, whatever the offset", 1000,
       [](HistogramOptions& o) {
         o.VertOffset = 0.25f;
         o.ShowTitles = 0;
       },
       false, false, "-c -T "},
      {"key shown at zero offsets", 1000, [](HistogramOptions& o) { o.LineKey = 1; }, false, false, "-c "},
      {"key offset", 1000, [](HistogramOptions& o) { o.KeyYOff = -0.5f; }, false, false, "-c -k0.00,-0.50 "},
      {"key hidden, whatever the offsets", 1000,
       [](HistogramOptions& o) {
         o.LineKey = 0;
         o.KeyXOff = 1.0f;
       },
       false, false, "-c -K "},
      {"default axis lengths and origin", 1000, [](HistogramOptions& o) { o.SetAxes = 1; }, false, false,
       "-c -e5.00,4.00,1.50,1.50 "},
      {"default x-axis details", 1000, [](HistogramOptions& o) { o.SetXAxis = 1; }, false, false,
       "-c -x0.00000,10.00000,2.00000 "},
      {"fitted type without goodness-of-fit", 1000,
       [](HistogramOptions& o) {
         o.FitDist = 1;
         o.FitDistType = 0;
         o.ChiStat = 0;
       },
       false, false, "-d0 "},
      {"AD and chi-square stay when not fitting", 1000, [](HistogramOptions& o) { o.ADStat = 1; }, false, false,
       "-A -c "},
      {"absolute values without the row", 1000, [](HistogramOptions& o) { o.AbsVal = 1; }, false, false, "-c "},
      {"everything, settlement order", 1000, AllOn, true, false,
       "-A -a -b20 -c -d2 -e5.00,4.00,1.50,1.50 -K -L -T -p2 -x0.00000,10.00000,2.00000 "
       "-y0.00000,10.00000,2.00000 "},
      {"everything, chi-square right after AD", 1000, AllOn, false, true,
       "-A -c -b20 -d2 -e5.00,4.00,1.50,1.50 -K -L -T -p2 -x0.00000,10.00000,2.00000 "
       "-y0.00000,10.00000,2.00000 "},
      {"chi-square after AD, no AD", 60, [](HistogramOptions&) {}, false, true, "-c -b5 "},
  };
  // Each case starts from the defaults for its own nsim before applying its change, so bucket
  // defaults differ between cases.
  for (const auto& c : cases) {
    HistogramOptions o = DefaultHistogramOptions(c.nsim);
    c.change(o);
    EXPECT_EQ(HistogramOptionText(o, c.absValRow, c.chiRightAfterAD), c.text) << c.what;
  }
}

// The option text ends in a blank and the command adds one before the file, hence the two blanks.
// On Windows ".exe" is appended to the program name. The argument list holds no empty entries.
TEST(HistogramOptionText, CommandLineKeepsTwoBlanksBeforeTheFile) {
  HistogramOptions o = DefaultHistogramOptions(1000);
  o.PlotIndex = 2;
  std::string options = HistogramOptionText(o, false, false);

  Command win = HistogramCommand(PathStyle::Windows(), "c:\\F77\\bin", "barwall2d", options, "c:\\runs\\wall.cap");
  EXPECT_EQ(win.text(), "c:\\F77\\bin\\barwall2d.exe -c -p2  c:\\runs\\wall.cap");

  PathStyle posix;
  posix.kind = PathStyle::Kind::Posix;
  Command px = HistogramCommand(posix, "/opt/korvel/libexec/korvel", "barwall2d", options, "/home/u/wall.cap");
  EXPECT_EQ(px.text(), "/opt/korvel/libexec/korvel/barwall2d -c -p2  /home/u/wall.cap");
  EXPECT_EQ(px.program, "/opt/korvel/libexec/korvel/barwall2d");
  EXPECT_EQ(px.args, (std::vector<std::string>{"-c", "-p2", "/home/u/wall.cap"}));

  // No options at all: still two blanks.
  o.ChiStat = 0;
  o.PlotIndex = 1;
  EXPECT_EQ(HistogramCommand(posix, "/b", "barwall2d", HistogramOptionText(o, false, false), "w.cap").text(),
            "/b/barwall2d  w.cap");
}

}  // namespace
}  // namespace korvel
