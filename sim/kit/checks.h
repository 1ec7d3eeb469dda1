// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Value tests of the checks before a run. A data file may carry "nan" where
// a number belongs, and every comparison with NaN is false: a check written
// as "v <= 0" would let it through. These tests count NaN as failing.
#pragma once

namespace korvel::kit {

// A value a check refuses when it is not above zero (NaN included).
inline bool NotPositive(float v) { return !(v > 0); }
// A value a check refuses when it is below zero (NaN included).
inline bool Negative(float v) { return !(v >= 0); }

}  // namespace korvel::kit
