// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The seepage engine's model run through the engine frame: Darcy's flow and
// the block conductivity of a permeameter, the uplift between symmetric
// walls, the stochastic limits of the block conductivity (one value per
// realisation when the correlation length passes the block; the geometric
// mean when it is a few elements), the total head fields and the flownet.
// The flow under one wall against the conformal-mapping solution is in
// tests/fe.
#include "engine/seepage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "demo/formats.h"
#include "demo/lognormal.h"
#include "demo/scratch_dir.h"

namespace korvel::engine {
namespace {

using demo::testing_support::ScratchDir;

const demo::EngineName kEngine{"stseep2d", "Steady seepage by finite elements", false};

// A run of nsim realisations of a block with conductivity mean and SD.
demo::EngineInput InputFor(const fe::Block& b, double mean, double sd, int nsim, double scale) {
  demo::EngineInput in;
  in.jobTitle = "Seepage test";
  in.verbose = false;
  in.echoData = false;
  in.grid = {.nx = b.nx, .ny = b.ny, .nz = b.threeD() ? b.nz : 1, .dx = b.dx, .dy = b.dy, .dz = b.dz,
             .threeD = b.threeD()};
  in.soil.properties = {demo::LogConductivity(static_cast<float>(mean), static_cast<float>(sd))};
  in.nsim = nsim;
  in.seed = 1234;
  in.xScale = in.yScale = in.zScale = scale;
  return in;
}

// Every record of a sample file.
std::vector<std::vector<double>> Records(const std::string& text) {
  std::vector<std::vector<double>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::vector<double> row;
    for (double v; in >> v;) row.push_back(v);
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

struct SeepRun {
  int status = -1;
  std::string stt;
  std::vector<std::vector<double>> flo, cnd;
};

SeepRun RunSeep(const ScratchDir& dir, const demo::EngineInput& in, SeepSetup setup) {
  setup.condMean = 1.0;  // checked only; the field comes from the input's soil
  SeepEngine model(setup);
  SeepRun r;
  r.status = demo::RunEngine(kEngine, in, model, dir.file("seep"), nullptr);
  r.stt = dir.read("seep.stt");
  r.flo = Records(dir.read("seep.flo"));
  r.cnd = Records(dir.read("seep.cnd"));
  return r;
}

// The walls and .grd columns of a record: columns at the walls' element
// boundaries, and exit gradients at up to four downstream nodes, fewer when
// fewer elements lie downstream of the last wall.
TEST(SeepEngine, WallsAndExitColumnsOfARecord) {
  struct Record {
    int NumWall, Nxe, Nx2, Nx3, Nc1, Nc2;
  };
  const struct {
    Record record;
    int columns, exitColumns;
    std::vector<fe::Wall> walls;
  } cases[] = {
      {{0, 60, 30, 20, 10, 10}, 60, 0, {}},
      {{1, 30, 30, 20, 10, 5}, 60, 4, {{.column = 30, .depth = 10}}},
      {{1, 30, 2, 20, 10, 5}, 32, 2, {{.column = 30, .depth = 10}}},
      {{2, 20, 20, 3, 10, 5}, 43, 3, {{.column = 20, .depth = 10}, {.column = 40, .depth = 5}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColumnsOf(c.record), c.columns);
    EXPECT_EQ(ExitColumnsOf(c.record), c.exitColumns);
    const std::vector<fe::Wall> walls = WallsOf(c.record);
    ASSERT_EQ(walls.size(), c.walls.size());
    for (std::size_t w = 0; w < walls.size(); ++w) {
      EXPECT_EQ(walls[w].column, c.walls[w].column);
      EXPECT_EQ(walls[w].depth, c.walls[w].depth);
    }
  }
}

// Darcy: q = k dH T / L for a uniform block, and the block conductivity is
// k itself; the averages agree with it. In 3D, through the whole width.
TEST(SeepEngine, PermeameterGivesDarcysFlowAndItsConductivity) {
  struct Case {
    fe::Block block;
    double area;  // of the block's cross-section across the flow
  };
  const Case cases[] = {{{.nx = 12, .ny = 5, .dx = 0.25, .dy = 0.2}, 1.0},
                        {{.nx = 6, .ny = 4, .nz = 3, .dx = 0.5, .dy = 0.25, .dz = 0.5}, 1.0 * 1.5}};
  for (const Case& c : cases) {
    ScratchDir dir;
    const SeepRun r = RunSeep(dir, InputFor(c.block, 2.5, 0.0, 2, 1.0),
                          {.block = c.block, .outputBlock = true, .outputAve = true});
    ASSERT_EQ(r.status, 0) << r.stt;
    ASSERT_EQ(r.flo.size(), 2u);
    const double length = c.block.nx * c.block.dx;
    EXPECT_NEAR(r.flo[0][0], 2.5 * kHeadDifference * c.area / length, 1e-6 * 2.5);
    ASSERT_EQ(r.cnd[0].size(), 4u);
    for (double k : r.cnd[0]) EXPECT_NEAR(k, 2.5, 1e-6 * 2.5);
    EXPECT_EQ(r.stt.find("KORVEL demo engine"), std::string::npos);
    EXPECT_NE(r.stt.find("Statistics based on 2 realizations"), std::string::npos);
    EXPECT_NE(r.stt.find("Flows are for a head difference dH = 1 across the block"), std::string::npos);
  }
}

// Symmetric walls of equal depth: the mean head on the floor is dH / 2, so
// the uplift is gamma_w (dH / 2) times the floor's width (per unit width).
TEST(SeepEngine, UpliftBetweenSymmetricWalls) {
  ScratchDir dir;
  const fe::Block b{.nx = 30, .ny = 10, .dx = 0.1, .dy = 0.1};
  const SeepRun r = RunSeep(dir, InputFor(b, 1.0, 0.0, 1, 1.0),
                        {.block = b, .walls = {{.column = 10, .depth = 5}, {.column = 20, .depth = 5}}, .exitColumns = 4});
  ASSERT_EQ(r.status, 0) << r.stt;
  ASSERT_EQ(r.flo[0].size(), 3u);
  EXPECT_NEAR(r.flo[0][2], kUnitWeightWater * 0.5 * 1.0, 1e-9);
  EXPECT_GT(r.flo[0][1], 0.0);  // the exit gradient
  EXPECT_NE(r.stt.find("Uplift forces are for a unit weight of water of 9.81 kN/m^3."), std::string::npos);
}

// Mean and SD of the logarithms.
void LogMoments(const std::vector<std::vector<double>>& rows, double& mean, double& sd) {
  double s = 0, s2 = 0;
  for (const auto& row : rows) {
    s += std::log(row[0]);
    s2 += std::log(row[0]) * std::log(row[0]);
  }
  const double n = static_cast<double>(rows.size());
  mean = s / n;
  sd = std::sqrt((s2 - n * mean * mean) / (n - 1));
}

// A correlation length far beyond the block: each realisation is one value
// of k, so the block conductivity is lognormal with the point parameters:
// ln k_eff has mean ln(m / sqrt(1 + v^2)) and SD sqrt(ln(1 + v^2)).
TEST(SeepEngine, LongCorrelationGivesTheConductivitysOwnDistribution) {
  ScratchDir dir;
  const fe::Block b{.nx = 8, .ny = 4, .dx = 0.25, .dy = 0.25};
  const int n = 800;
  const double m = 2.0, v = 0.5;
  const SeepRun r = RunSeep(dir, InputFor(b, m, m * v, n, 1e5), {.block = b, .outputBlock = true});
  ASSERT_EQ(r.status, 0) << r.stt;
  ASSERT_EQ(r.cnd.size(), static_cast<std::size_t>(n));
  double mean = 0, sd = 0;
  LogMoments(r.cnd, mean, sd);
  const double sigma = std::sqrt(std::log(1 + v * v)), mu = std::log(m) - sigma * sigma / 2;
  EXPECT_NEAR(mean, mu, 4 * sigma / std::sqrt(n));
  EXPECT_NEAR(sd, sigma, 4 * sigma / std::sqrt(2.0 * (n - 1)));
  // Lognormal: the skewness of ln k_eff is that of a normal sample.
  double skew = 0;
  for (const auto& row : r.cnd) skew += std::pow((std::log(row[0]) - mean) / sd, 3);
  EXPECT_NEAR(skew / n, 0.0, 4 * std::sqrt(6.0 / n));
}

// A correlation length of two elements in a block 32 lengths long and 8
// deep: in 2D the block conductivity of an isotropic lognormal field tends
// to the geometric mean exp(mu_ln) (Matheron).
TEST(SeepEngine, ShortCorrelationTendsToTheGeometricMean) {
  ScratchDir dir;
  const fe::Block b{.nx = 128, .ny = 32, .dx = 0.05, .dy = 0.05};
  const double m = 1.0, v = 0.5;
  const SeepRun r = RunSeep(dir, InputFor(b, m, m * v, 40, 0.1), {.block = b, .outputBlock = true});
  ASSERT_EQ(r.status, 0) << r.stt;
  double sum = 0;
  for (const auto& row : r.cnd) sum += row[0];
  const double geometric = m / std::sqrt(1 + v * v);
  EXPECT_NEAR(sum / static_cast<double>(r.cnd.size()), geometric, 0.03 * geometric);
}

// The total head fields: with a uniform k the mean is the deterministic
// head (linear along a permeameter) and the SD is 0. The flownet is a
// PostScript page with the contours drawn.
TEST(SeepEngine, HeadFieldsAndFlownet) {
  ScratchDir dir;
  const fe::Block b{.nx = 10, .ny = 4, .dx = 0.1, .dy = 0.1};
  const SeepRun r = RunSeep(dir, InputFor(b, 1.0, 0.0, 3, 1.0), {.block = b, .flownet = true, .drops = 5, .headFields = true});
  ASSERT_EQ(r.status, 0) << r.stt;
  std::string error;
  const auto mean = demo::ReadField(dir.file("seep.hpm"), error);
  const auto sd = demo::ReadField(dir.file("seep.hps"), error);
  ASSERT_TRUE(mean && sd) << error;
  ASSERT_EQ(mean->nx, 11);
  ASSERT_EQ(mean->ny, 5);
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i <= 10; ++i) {
      EXPECT_NEAR(mean->at(i, row), 1.0 - i / 10.0, 1e-5) << i;
      EXPECT_NEAR(sd->at(i, row), 0.0, 1e-6);
    }
  const std::string net = dir.read("seep.net");
  EXPECT_EQ(net.rfind("%!PS", 0), 0u);
  EXPECT_NE(net.find("Flownet of realization 1"), std::string::npos);
}

}  // namespace
}  // namespace korvel::engine
