// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo slope stability engine: its closed form, the embankment's mesh,
// and the built engine run on the files both slope programs write.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>

#include "stbank2d/demo/slopemodel.h"
#include "support/demoengine.h"
#include "support/fakes.h"
#include "support/text.h"

namespace korvel::stbank2d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Workspace;

TEST(SlopeDemo, SafetyFactorAndTheFirstFactorThatFails) {
  // c / (gamma H 0.18) + tan(phi) x gradient
  EXPECT_NEAR(SafetyFactor(3.6, 0, 20, 1, 2), 1.0, 1e-12);
  EXPECT_NEAR(SafetyFactor(0, 45, 20, 1, 2), 2.0, 1e-12);
  EXPECT_NEAR(SafetyFactor(1, 30, 20, 0.5, 2), 1.0 / 1.8 + 2 * std::tan(std::acos(-1.0) / 6), 1e-12);
  const std::vector<double> factors = {1.0, 1.1, 1.2, 1.5, 2.0};
  EXPECT_EQ(FailingFactor(1.15, factors), 1.2);
  EXPECT_EQ(FailingFactor(0.9, factors), 1.0);
  EXPECT_EQ(FailingFactor(1.2, factors), 1.5) << "a slope whose FS equals the factor stands";
  EXPECT_EQ(FailingFactor(2.5, factors), std::nullopt);
  EXPECT_EQ(FailingFactor(1.15, std::vector<double>{2.0, 1.2}), 2.0) << "the factors are tried in the order given";
}

// The embankment's elements widen from the crest to the toe; the grid's
// corner above the slope is not part of the mesh.
TEST(SlopeDemo, EmbankmentMesh) {
  const SlopeMesh m{.nx1 = 4, .nx2 = 2, .ny1 = 2, .ny2 = 1, .dx = 1, .dy = 1, .gradient = 2};
  EXPECT_EQ(m.height(), 2);
  EXPECT_EQ(m.toe(), 8);
  EXPECT_EQ(m.width(), 10);
  EXPECT_EQ(m.node(4, 0), (std::pair<double, double>{4, 0}));  // the crest's edge
  EXPECT_EQ(m.node(4, 1), (std::pair<double, double>{6, 1}));  // on the face
  EXPECT_EQ(m.node(2, 2), (std::pair<double, double>{4, 2}));
  EXPECT_EQ(m.node(4, 3), (std::pair<double, double>{8, 3}));  // under the toe
  EXPECT_EQ(m.node(6, 3), (std::pair<double, double>{10, 3}));
  EXPECT_TRUE(m.inMesh(3, 0));
  EXPECT_FALSE(m.inMesh(4, 1));
  EXPECT_TRUE(m.inMesh(5, 2));
}

std::string RunEngine(const Workspace& ws, const std::string& file) {
  EXPECT_EQ(korvel::testing::RunDemoEngine(ws, "stbank2d", file), 0) << Workspace::read(ws.dir / "out.txt");
  return Workspace::read(ws.dir / (fs::path(file).stem().string() + ".stt"));
}

// gstbank's file, with its integer gradient line and no correlation
// entries, is read by the engine (with gstbank2d's reader): one
// realisation, and the field and the mesh that gstbank shows.
TEST(SlopeDemo, EngineRunsTheMinimalProgramsFile) {
  Workspace ws;
  Workspace::write(ws.dir / "bank2d.dat", korvel::testing::Golden("gstbank"));
  const std::string stt = RunEngine(ws, "bank2d.dat");
  EXPECT_NE(stt.find("Statistics based on 1 realizations"), std::string::npos) << stt;
  EXPECT_NE(stt.find("Factor of safety"), std::string::npos);
  EXPECT_TRUE(fs::exists(ws.dir / "bank2d.dis"));
  EXPECT_TRUE(fs::exists(ws.dir / "bank2d.fld"));
}

// No random property: the first listed factor above FS = 1/1.8 + 2 tan 30
// = 1.71 is 2.
TEST(SlopeDemo, DeterministicSlopeReportsTheFactorAtWhichItFails) {
  Workspace ws;
  auto lines = Lines(korvel::testing::Golden("gstbank2d"));
  lines[14] = "Cohesion mean, SD, dist  . . . . . . . . . . . .  1 0 deterministic";
  lines[15] = "Friction angle mean, SD, dist  . . . . . . . . .  30 0  deterministic";
  lines[17] = "Unit weight mean, SD, dist . . . . . . . . . . .  20 0 deterministic";
  lines[18] = "Elastic modulus mean, SD, dist . . . . . . . . .  100000 0 deterministic";
  lines[21] = "Number of realizations . . . . . . . . . . . . .  3";
  Workspace::write(ws.dir / "det.dat", Join(lines));
  const std::string stt = RunEngine(ws, "det.dat");
  EXPECT_NE(stt.find("the slope fails at strength reduction factor 2\n"), std::string::npos) << stt;
}

}  // namespace
}  // namespace korvel::stbank2d
