// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/histoptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace korvel::demo {
namespace {

// Splits a command line at blanks, as the shell does for the front-ends'
// unquoted option text.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST(BarOptions, DefaultsWhenOnlyTheFileIsGiven) {
  std::string error;
  auto o = ParseBarOptions(Words("run.cap"), error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->file, "run.cap");
  EXPECT_FALSE(o->andersonDarling);
  EXPECT_FALSE(o->absoluteValues);
  EXPECT_EQ(o->intervals, 50);
  EXPECT_FALSE(o->chiSquare);
  EXPECT_FALSE(o->fit);
  EXPECT_FALSE(o->setAxes);
  EXPECT_DOUBLE_EQ(o->xLength, 5.0);
  EXPECT_DOUBLE_EQ(o->yLength, 4.0);
  EXPECT_DOUBLE_EQ(o->xOrigin, 1.5);
  EXPECT_DOUBLE_EQ(o->yOrigin, 1.5);
  EXPECT_TRUE(o->lineKey);
  EXPECT_FALSE(o->logScale);
  EXPECT_TRUE(o->titles);
  EXPECT_DOUBLE_EQ(o->vertOffset, 0.0);
  EXPECT_EQ(o->column, 1);
  EXPECT_FALSE(o->xAxis);
  EXPECT_FALSE(o->yAxis);
}

TEST(BarOptions, EveryOptionInTheFrontEndsFormat) {
  std::string error;
  auto o = ParseBarOptions(
      Words("-A -a -b20 -c -d3 -e6.00,5.00,2.00,1.00 -k0.50,-0.25 -L -o0.25 -p3 "
            "-x1.00000,100.00000,10.00000 -y0.00000,1.00000,0.20000  run.sam"),
      error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->andersonDarling);
  EXPECT_TRUE(o->absoluteValues);
  EXPECT_EQ(o->intervals, 20);
  EXPECT_TRUE(o->chiSquare);
  ASSERT_TRUE(o->fit);
  EXPECT_EQ(*o->fit, DistKind::Beta);
  EXPECT_TRUE(o->setAxes);
  EXPECT_DOUBLE_EQ(o->xLength, 6.0);
  EXPECT_DOUBLE_EQ(o->yLength, 5.0);
  EXPECT_DOUBLE_EQ(o->xOrigin, 2.0);
  EXPECT_DOUBLE_EQ(o->yOrigin, 1.0);
  EXPECT_TRUE(o->lineKey);
  EXPECT_DOUBLE_EQ(o->keyXOffset, 0.5);
  EXPECT_DOUBLE_EQ(o->keyYOffset, -0.25);
  EXPECT_TRUE(o->logScale);
  EXPECT_TRUE(o->titles);
  EXPECT_DOUBLE_EQ(o->vertOffset, 0.25);
  EXPECT_EQ(o->column, 3);
  ASSERT_TRUE(o->xAxis);
  EXPECT_DOUBLE_EQ(o->xAxis->min, 1.0);
  EXPECT_DOUBLE_EQ(o->xAxis->max, 100.0);
  EXPECT_DOUBLE_EQ(o->xAxis->inc, 10.0);
  ASSERT_TRUE(o->yAxis);
  EXPECT_DOUBLE_EQ(o->yAxis->max, 1.0);
  EXPECT_DOUBLE_EQ(o->yAxis->inc, 0.2);
  EXPECT_EQ(o->file, "run.sam");

  o = ParseBarOptions(Words("-K -T -d0 run.cap"), error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->lineKey);
  EXPECT_FALSE(o->titles);
  EXPECT_EQ(*o->fit, DistKind::Normal);
}

TEST(BarOptions, TheWindowsDefaultAxisDetailsAreAccepted) {
  std::string error;
  auto o = ParseBarOptions(Words("-c -p2 -x0.00000,10.00000,2.00000  run.cap"), error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->chiSquare);
  EXPECT_EQ(o->column, 2);
  EXPECT_DOUBLE_EQ(o->xAxis->inc, 2.0);
}

TEST(BarOptions, RejectsBadCommandLines) {
  const char* cases[] = {
      "",                          // no file
      "a.cap b.cap",               // two files
      "-Z a.cap",                  // unknown option
      "-Ax a.cap",                 // a flag with a value
      "-b0 a.cap",                 // too few intervals
      "-b1001 a.cap",              // too many
      "-bten a.cap",
      "-d6 a.cap",                 // no such distribution
      "-d-1 a.cap",
      "-e5,4,1.5 a.cap",           // three of four numbers
      "-e0,4,1.5,1.5 a.cap",       // zero axis length
      "-k1 a.cap",                 // one key offset
      "-o a.cap -x",               // -o takes a.cap as its value, then -x has none
      "-p0 a.cap",
      "-x5,1,1 a.cap",             // max below min
      "-x0,10,0 a.cap",            // zero increment
      "-y0,1,1e-9 a.cap",          // far too many ticks
      "-L -x0,10,2 a.cap",         // log axis from zero
      "-L -x1,100,1 a.cap",        // log tick factor must exceed 1
      "-x0,10,nan a.cap",
  };
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    std::string error;
    EXPECT_FALSE(ParseBarOptions(Words(line), error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace korvel::demo
