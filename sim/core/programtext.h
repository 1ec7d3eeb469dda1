// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Texts shared by several programs name the program's engine by a
// placeholder, filled from the program's constants where the text is shown:
// "then rerun {ENGINE}." reads "then rerun STFOOT2D." in gstfoot2d.
#pragma once

#include <string>

namespace korvel {

struct ProgramInfo;

// Stands for ProgramInfo::engineCaps.
inline constexpr char kEnginePlaceholder[] = "{ENGINE}";

// The text with every placeholder filled in for program.
std::string FillProgramText(std::string text, const ProgramInfo& program);

}  // namespace korvel
