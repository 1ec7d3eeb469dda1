// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The demo field viewer: a random-field file drawn as a greyscale picture.
#pragma once

#include <span>
#include <string>

#include "demo/formats.h"

namespace korvel::demo {

// The field as a one-page PostScript document: the cells in grey (white the
// smallest value, black the largest), a title and a grey scale bar.
std::string RenderField(const Field& field);

// The display name of a property code from soil's tables ("c" is
// "Cohesion"); unknown codes are shown as they are.
std::string PropertyDisplayName(const std::string& code);

// The whole program: fieldview FILE.fld writes graph1.ps into the current
// folder. Returns the exit status.
int RunFieldview(std::span<const std::string> args);

}  // namespace korvel::demo
