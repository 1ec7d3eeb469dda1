// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo model of stseep2d and stseep3d (the 3D block is the plane model
// times its depth in z): Darcy flow under walls along a path lengthened
// by twice each wall's depth. A DEMO estimate, never to be taken for
// finite-element results.
//
//   q      = k_eff dH (T - d) / (L + 2 d)       per wall of depth d (the
//            deeper wall when there are two, the lengthening of both)
//   i_exit = dH / (pi d)                        downstream of the last wall
//   U      = gamma_w (dH / 2) gap               between two walls
// with k_eff the geometric mean of the realisation's conductivities, T the
// block's depth, L its length and dH a unit head difference.
#pragma once

#include <string>
#include <vector>

#include "demo/engine.h"

namespace korvel::demo {

struct SeepSetup {
  int walls = 0;
  int nx1 = 60, nx2 = 0, nx3 = 0, nc1 = 0, nc2 = 0;  // element counts
  double depthScale = 1.0;                           // 3D: the block's depth in z
  bool outputFlow = true, outputExit = false, outputBlock = false, outputAve = false, uniform = false;
  bool flownet = false;
  double flownetWidth = 4.0;
  bool showTitles = true;
};

// The walls and the outputs both seepage programs have, from a record with
// their member names (NumWall, Nxe, Nx2, Nx3, Nc1, Nc2, OutputFlow,
// OutputBlock, OutputAve, UniformFld); the plane program adds its own.
template <class Record>
SeepSetup SeepSetupOf(const Record& p) {
  return {.walls = p.NumWall,
          .nx1 = p.Nxe,
          .nx2 = p.Nx2,
          .nx3 = p.Nx3,
          .nc1 = p.Nc1,
          .nc2 = p.Nc2,
          .outputFlow = p.OutputFlow != 0,
          .outputBlock = p.OutputBlock != 0,
          .outputAve = p.OutputAve != 0,
          .uniform = p.UniformFld != 0};
}

// The element columns of the block: Nxe, and Nx2 and Nx3 as far as the
// walls use them.
template <class Record>
int WallColumns(const Record& p) {
  return p.Nxe + (p.NumWall >= 1 ? p.Nx2 : 0) + (p.NumWall >= 2 ? p.Nx3 : 0);
}

class SeepModel : public demo::Model {
 public:
  explicit SeepModel(SeepSetup setup) : setup_(setup) {}

  void checkInput(const demo::EngineInput& in, demo::Block& errors) const override;
  void prepare(const demo::EngineInput& in, std::vector<demo::Block>&) override { in_ = &in; }
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;

  // The closed-form flow, exit gradient and uplift of one conductivity.
  struct Flow {
    double q = 0, exitGradient = 0, uplift = 0;
  };
  Flow FlowOf(double kEff) const;

 private:
  int exitNodes() const;

  SeepSetup setup_;
  const demo::EngineInput* in_ = nullptr;
};

}  // namespace korvel::demo
