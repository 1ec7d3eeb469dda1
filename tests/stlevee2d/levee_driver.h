// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstlevee2d driven through its controls in a working folder whose tools
// folder holds the engine, with the data-file helpers of its tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stlevee2d/gui/Mainform.h"
#include "support/enginedriver.h"

namespace korvel::stlevee2d::testing {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

inline const korvel::testing::GoldenFile kGolden{"gstlevee2d"};

class LeveeDriver : public korvel::testing::EngineDriver<TForm1> {
 public:
  LeveeDriver() : EngineDriver<TForm1>("stlevee2d") {}
};

}  // namespace korvel::stlevee2d::testing
