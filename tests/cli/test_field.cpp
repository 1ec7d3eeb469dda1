// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// korvel field, run as the built command: the CSV and field files it
// writes, and the arguments it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "demo/formats.h"
#include "support/korvelfolder.h"
#include "support/text.h"

namespace korvel::cli {
namespace {

namespace fs = std::filesystem;

class FieldCommand : public ::testing::Test, public testing::KorvelFolder {
 protected:
  int Field(const std::string& args) const { return Korvel("field " + args); }

  // The value column of OUT's rows, realisation by realisation.
  std::map<int, std::vector<double>> Values(const std::string& file) const {
    std::map<int, std::vector<double>> out;
    const std::vector<std::string> lines = testing::Lines(testing::ReadFile((dir / file).string()));
    for (std::size_t n = 1; n < lines.size(); ++n) {
      const std::string& line = lines[n];
      out[std::stoi(line)].push_back(std::stod(line.substr(line.rfind(',') + 1)));
    }
    return out;
  }
};

TEST_F(FieldCommand, WritesEveryCellOfEveryRealisationWithItsIndices) {
  ASSERT_EQ(Field("--function dlavx2 --cells 4,3 --size 0.5,0.5 --lengths 1,2 --seed 7 --realisations 2 a.csv"), 0);
  const std::vector<std::string> lines = testing::Lines(testing::ReadFile((dir / "a.csv").string()));
  ASSERT_EQ(lines.size(), 1u + 2 * 4 * 3);
  EXPECT_EQ(lines[0], "realisation,i,j,value");
  EXPECT_EQ(lines[1].rfind("1,0,0,", 0), 0u);
  EXPECT_EQ(lines[2].rfind("1,1,0,", 0), 0u);
  EXPECT_EQ(lines[5].rfind("1,0,1,", 0), 0u);
  EXPECT_EQ(lines[13].rfind("2,0,0,", 0), 0u);

  ASSERT_EQ(Field("--function dlsep3 --cells 2,2,2 --size 1,1,1 --lengths 1,1,1 --seed 7 --realisations 1 b.csv"), 0);
  const std::vector<std::string> three = testing::Lines(testing::ReadFile((dir / "b.csv").string()));
  ASSERT_EQ(three.size(), 9u);
  EXPECT_EQ(three[0], "realisation,i,j,k,value");
  EXPECT_EQ(three[8].rfind("1,1,1,1,", 0), 0u);
}

// Realisation r depends only on the seed and r.
TEST_F(FieldCommand, ARealisationIsTheSameHoweverManyAreWritten) {
  const std::string grid = "--function dlspx2 --cells 6,5 --size 1,1 --lengths 3,3 ";
  ASSERT_EQ(Field(grid + "--seed 11 --realisations 3 three.csv"), 0);
  ASSERT_EQ(Field(grid + "--seed 11 --realisations 1 one.csv"), 0);
  ASSERT_EQ(Field(grid + "--seed 12 --realisations 1 other.csv"), 0);
  const auto three = Values("three.csv"), one = Values("one.csv"), other = Values("other.csv");
  EXPECT_EQ(three.at(1), one.at(1));
  EXPECT_NE(three.at(1), three.at(2));
  EXPECT_NE(one.at(1), other.at(1));
}

// The function and lengths reach the generator: lengths 0 give independent
// standard normals, lengths far beyond the grid one value a realisation (to
// the rounding of an embedding whose eigenvalues are all but one near 0).
TEST_F(FieldCommand, TheTwoLimitsOfTheLengths) {
  ASSERT_EQ(Field("--function dlavx2 --cells 50,40 --size 1,1 --lengths 0,0 --seed 3 --realisations 2 white.csv"), 0);
  double sum = 0, squares = 0;
  int n = 0;
  for (const auto& [real, values] : Values("white.csv"))
    for (double v : values) {
      sum += v;
      squares += v * v;
      ++n;
    }
  ASSERT_EQ(n, 4000);
  // Mean 0 within 4 standard errors (1/sqrt(n)); variance 1 within 4 of
  // its standard errors (sqrt(2/n)).
  EXPECT_NEAR(sum / n, 0.0, 4 / std::sqrt(4000.0));
  EXPECT_NEAR(squares / n, 1.0, 4 * std::sqrt(2 / 4000.0));

  ASSERT_EQ(Field("--function dlsep2 --cells 5,5 --size 1,1 --lengths 1e12,1e12 --seed 3 --realisations 3 flat.csv"),
            0);
  for (const auto& [real, values] : Values("flat.csv"))
    for (double v : values) EXPECT_NEAR(v, values.front(), 1e-4) << "realisation " << real;
}

TEST_F(FieldCommand, FldWritesTheFirstRealisationForTheFieldViewer) {
  ASSERT_EQ(Field("--function dlavx2 --cells 6,4 --size 0.5,0.25 --lengths 1,1 --seed 5 --realisations 1 f.csv"), 0);
  ASSERT_EQ(Field("--function dlavx2 --cells 6,4 --size 0.5,0.25 --lengths 1,1 --seed 5 --realisations 1 --fld f.fld"),
            0);
  std::string error;
  const std::optional<demo::Field> fld = demo::ReadField((dir / "f.fld").string(), error);
  ASSERT_TRUE(fld) << error;
  EXPECT_EQ(fld->nx, 6);
  EXPECT_EQ(fld->ny, 4);
  EXPECT_EQ(fld->dx, 0.5);
  EXPECT_EQ(fld->dy, 0.25);
  // The field file's top row is the CSV's last row of cells (j = 3).
  const std::vector<double> csv = Values("f.csv").at(1);
  ASSERT_EQ(fld->values.size(), csv.size());
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(fld->at(i, 0), csv[static_cast<std::size_t>(3 * 6 + i)], 1e-6);
    EXPECT_NEAR(fld->at(i, 3), csv[static_cast<std::size_t>(i)], 1e-6);
  }
}

TEST_F(FieldCommand, RefusesWhatItCannotDoWithAUsageError) {
  const std::string ok = "--size 1,1 --lengths 1,1 --seed 1 --realisations 1 out.csv";
  const char* cases[] = {
      "--function dlxyz2 --cells 4,4 ",
      "--function dlavx3 --cells 4,4 ",
      "--function dlavx2 --cells 4 ",
      "--function dlavx2 --cells 4,0 ",
      "--function dlavx2 --cells 4,2.5 ",
      "--function dlavx2 --cells 4,x ",
  };
  for (const char* c : cases) EXPECT_EQ(Field(c + ok), 2) << c;
  EXPECT_EQ(Field("--function dlavx2 --cells 4,4 --size 1,1 --lengths 1,-1 --seed 1 --realisations 1 o.csv"), 2);
  EXPECT_EQ(Field("--function dlavx2 --cells 4,4 --size 1,1 --lengths 1,1 --seed -1 --realisations 1 o.csv"), 2);
  EXPECT_EQ(Field("--function dlavx2 --cells 4,4 --size 1,1 --lengths 1,1 --seed 1 --realisations 0 o.csv"), 2);
  EXPECT_EQ(Field("--function dlavx2 --cells 4,4 --size 1,1 --lengths 1,1 --seed 1 o.csv"), 2);
  EXPECT_EQ(Field("--function dlavx2 --cells 4,4 --size 1,1 --lengths 1,1 --seed 1 --realisations 1"), 2);
  EXPECT_FALSE(fs::exists(dir / "out.csv"));
  EXPECT_EQ(Field("--function dlavx2 --cells 4,4 --size 1,1 --lengths 1,1 --seed 1 --realisations 1 nowhere/o.csv"),
            1);
}

}  // namespace
}  // namespace korvel::cli
