// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/soiltables.h"

#include <algorithm>

namespace korvel::demo {

// Every numeric field is copied whatever the kind, so PropertyValue and FPhiValue find them.
PropSpec DistributionOf(const soil::PropertyDistribution& d, bool fphiAllowed) {
  PropSpec p;
  p.mean = d.Mean;
  p.sd = d.SD;
  p.lower = d.Lower;
  p.upper = d.Upper;
  p.location = d.Location;
  p.scale = d.Scale;
  using soil::DistributionType;
  // A name that does not resolve, or f(phi) where it is not allowed, gives nothing, and value_or
  // makes it deterministic.
  switch (soil::TypeOfName(d.DistName, fphiAllowed).value_or(DistributionType::Deterministic)) {
    case DistributionType::Deterministic: p.kind = PropKind::Deterministic; break;
    case DistributionType::Normal: p.kind = PropKind::Normal; break;
    case DistributionType::Lognormal: p.kind = PropKind::Lognormal; break;
    case DistributionType::Bounded: p.kind = PropKind::Bounded; break;
    case DistributionType::FPhi: {
      p.kind = PropKind::FPhi;
      // For f(phi), Location holds the choice of function; any code other than sine or tangent
      // gives phi itself.
      const int code = soil::PhiFunctionIndex(d.Location);
      p.fphi = code == static_cast<int>(soil::PhiFunction::Sin)   ? PhiFn::Sin
               : code == static_cast<int>(soil::PhiFunction::Tan) ? PhiFn::Tan
                                                                   : PhiFn::Phi;
      break;
    }
  }
  return p;
}

SoilSpec SoilOf(const soil::PropertyList& list, std::span<const soil::PropertyDistribution> props, bool tanPhi,
                const soil::CorrelationMatrix& correlations) {
  SoilSpec s;
  const int n = list.size();
  for (int k = 0; k < n; ++k) {
    const PropSpec dist = DistributionOf(props[static_cast<std::size_t>(k)], list.hasFPhi(k));
    s.properties.push_back({list[k].code, list[k].plotItem, dist});
  }
  // The matrix is filled as a full symmetric n x n block. For example entry (2, 0) reads at(0, 2),
  // and the diagonal is set to 1.
  s.correlation.assign(static_cast<std::size_t>(n) * n, 0.0);
  // The upper triangle is the one the form and the writer keep.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      s.correlation[static_cast<std::size_t>(i) * n + j] =
          i == j ? 1.0 : correlations.at(std::min(i, j), std::max(i, j));
  // This is -1 when the list has no friction angle, which switches off friction clipping and
  // f(phi).
  s.friction = list.indexOf(soil::Property::Friction);
  s.tanPhi = tanPhi;
  return s;
}

void TakeSimulation(const soil::SimulationSettings& s, const soil::PropertyList* list, EngineInput& input) {
  // A null list, or a negative result from PlotItemOfWord, yields property 0.
  auto property = [list](const char* code) { return list ? std::max(0, soil::PlotItemOfWord(*list, code)) : 0; };
  input.nsim = s.Nsim;
  input.seed = s.GenSeed;
  input.xScale = s.XScale;
  input.yScale = s.YScale;
  input.zScale = s.ZScale;
  input.covariance = s.VarFnc;
  input.field.on = s.PltFld;
  input.field.realisation = s.PltFldRealization;
  input.field.property = property(s.PltFldType);
  input.background.on = s.ShowFld;
  input.background.log = s.ShowLogFld;
  input.background.property = property(s.GreyFldType);
}

const soil::PropertySpec* PropertyRowOfCode(const std::string& code) {
  static const soil::PropertySpec* const kRows[] = {&soil::kCohesion, &soil::kFriction, &soil::kDilation,
                                                    &soil::kElastic,  &soil::kPoisson,  &soil::kUnitWeight,
                                                    &soil::kK0};
  // This is a linear search over the seven rows, and the first matching code wins.
  for (const soil::PropertySpec* row : kRows)
    if (code == row->code) return row;
  return nullptr;
}

}  // namespace korvel::demo
