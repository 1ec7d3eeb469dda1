// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// korvel stats: the results window's figures on standard output.
#pragma once

#include <string>
#include <vector>

#include "cli/frontends.h"

namespace korvel::cli {

extern const char* const kStatsHelp;

// args: BASENAME KIND [ITEM] [--threshold X --below|--above]. Returns the
// exit status: 0 printed, 1 the figures could not be had, 2 a usage error.
int Stats(const FrontEnd& fe, const std::vector<std::string>& args);

}  // namespace korvel::cli
