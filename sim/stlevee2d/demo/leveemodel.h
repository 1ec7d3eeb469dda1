// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo earth dam seepage engine stlevee2d: per realisation
// Dupuit's closed-form flow through the dam with the geometric mean of the
// sampled conductivity field, gradients about the head lost over the flow
// path, and a potential falling linearly across the dam. Its numbers are
// NOT finite-element results.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "demo/engine.h"
#include "demo/meshplot.h"

namespace korvel::stlevee2d {

// The dam's cross-section: a trapezoid standing on its base, the reservoir
// upstream (left) at its full height, a drain (when drainWidth > 0) along
// the base from the downstream toe.
struct DamSection {
  double top = 1.2, base = 4.8, height = 3.2;
  double drainWidth = 0, drainThickness = 0;

  // Horizontal run of each face (the dam is symmetric).
  double faceRun() const { return (base - top) / 2; }
  // Width of the dam at height y above its base.
  double widthAt(double y) const { return base - (base - top) * y / height; }
  // Height of the dam's surface at x from the upstream toe.
  double surfaceAt(double x) const {
    const double run = faceRun();
    if (run <= 0) return height;
    return std::clamp(std::min(x, base - x) * height / run, 0.0, height);
  }
};

struct DupuitFlow {
  double exitHeight = 0;  // where the free surface leaves the dam, above the base
  double exitX = 0;       // and how far from the upstream toe
  double pathLength = 0;  // the mean width, less the drain
  double q = 0;           // flow per unit length of dam
};

// q = k (H^2 - h^2) / (2 L): L the mean width of the dam less the drain's
// width (at least a tenth of the mean width), h the exit height: 0 into a
// drain, else Schaffernak's exit height on the downstream face for a
// parabolic free surface starting 0.3 of the upstream face's run from the
// water's edge, times exitFactor (within the dam's height).
DupuitFlow DamFlow(const DamSection& dam, double k, double exitFactor = 1.0);

// The height of the parabolic free surface at x (from the upstream toe),
// from the reservoir level at the top of the upstream face to the exit
// point.
double FreeSurfaceAt(const DamSection& dam, const DupuitFlow& flow, double x);

// The options of the flownet picture.
struct FlownetLook {
  bool on = false;
  bool streamLines = true, showEqDrops = true, showMesh = false, showLogCnd = true, showDimen = true, showTitles = true;
  int numEqDrops = 10;
  double width = 4.0;
};

// The rest of the data file that the model uses.
struct LeveeSetup {
  DamSection dam;
  double condMean = 1.0;
  double drainConductivity = 100;
  bool uniform = false;
  bool outputFlow = true, outputBlock = false, outputAve = false;
  std::vector<int> gradNodes;  // 1-based node numbers, row by row from the top, upstream first
  bool gradStats = false;
  int nsim = 1000;  // the statistics pictures are drawn after the last realisation
  FlownetLook net;
};

// Sample files: .flo (flow rate, exit height), .cnd (block and/or the
// arithmetic, geometric and harmonic averages), .grd (gradient, flux and
// potential at each gradient node). Pictures: .net (the first flownet) and
// the six statistics maps .gpm .gps .fpm .fps .hpm .hps.
class LeveeModel : public demo::Model {
 public:
  explicit LeveeModel(LeveeSetup setup) : setup_(std::move(setup)) {}

  void checkInput(const demo::EngineInput& in, demo::Block& errors) const override;
  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;

 private:
  struct NodeValues {
    double gradient = 0, flux = 0, potential = 0;
  };
  struct Welford {
    long n = 0;
    double mean = 0, m2 = 0;
    void add(double x);
    double sd() const;
  };
  // Node n (1-based) as column i (0 to nx) and row j (0 to ny, from the top).
  std::pair<int, int> nodeOf(int n) const;
  demo::MeshPoint nodePoint(int i, int j) const;
  // The geometric mean conductivity of the downstream quarter of the dam.
  double downstreamMean(const std::vector<double>& lnk) const;
  NodeValues nodeValues(int i, int j, const std::vector<double>& lnk, double kEff, const DupuitFlow& flow) const;
  std::string flownet(const demo::Realisation& r) const;
  std::string statisticsMap(int index) const;

  LeveeSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  DupuitFlow lastFlow_;
  std::vector<Welford> nodeStats_;  // 3 a node: gradient, flux, potential
};

}  // namespace korvel::stlevee2d
