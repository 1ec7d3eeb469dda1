// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// korvel field: the cell averages of a standard-normal random field of a
// named covariance function, as CSV, or its first realisation as a field
// file for the field viewer.
#pragma once

#include <string>
#include <vector>

namespace korvel::cli {

extern const char* const kFieldHelp;

// The command's arguments after "field"; the exit status (0, 1 when OUT
// cannot be written, 2 on a usage error, with the message on standard error).
int FieldCommand(const std::vector<std::string>& args);

}  // namespace korvel::cli
