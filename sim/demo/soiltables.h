// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The demo engines' soil taken straight from soil's tables: the property
// rows (codes and names), the distribution records, the correlation matrix
// and the simulation settings of a front-end's record.
#pragma once

#include <span>
#include <string>

#include "demo/engine.h"
#include "soil/correlation.h"
#include "soil/properties.h"
#include "soil/simulation.h"

namespace korvel::demo {

// One property's distribution record as the sampler takes it. f(phi) counts
// only when fphiAllowed; an unknown type is deterministic.
PropSpec DistributionOf(const soil::PropertyDistribution& d, bool fphiAllowed);

// A front-end's properties in its own order, with codes and names from its
// list, correlations from the upper triangle of the matrix, and the friction
// angle (when the list carries it) in degrees or as tan(phi).
SoilSpec SoilOf(const soil::PropertyList& list, std::span<const soil::PropertyDistribution> props, bool tanPhi,
                const soil::CorrelationMatrix& correlations);

// Realisations, seed, correlation lengths in x and y, the random-field plot
// and the background shading. The plot codes pick properties of list (the
// first where the list does not carry the code, or no list is given).
void TakeSimulation(const soil::SimulationSettings& s, const soil::PropertyList* list, EngineInput& input);

// The row of soil's tables with this code ("c", "phi", ...), or null.
const soil::PropertySpec* PropertyRowOfCode(const std::string& code);

}  // namespace korvel::demo
