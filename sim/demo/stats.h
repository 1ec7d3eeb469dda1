// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Statistics of the demo histogram programs: the core's fitted
// distributions and goodness-of-fit measures, which the results window
// shares, so that both give the same figures.
#pragma once

#include "core/distributions.h"

namespace korvel::demo {

using korvel::AndersonDarling;
using korvel::ChiSquareFit;
using korvel::ChiSquarePValue;
using korvel::ChiSquareResult;
using korvel::DistKind;
using korvel::DistName;
using korvel::DistParameterCount;
using korvel::Distribution;
using korvel::FitDistribution;
using korvel::kDistKinds;
using korvel::kMinExpected;
using korvel::NormalCdf;
using korvel::RegularizedBeta;
using korvel::RegularizedGammaP;
using korvel::RegularizedGammaQ;
using korvel::Summarize;
using korvel::Summary;

}  // namespace korvel::demo
