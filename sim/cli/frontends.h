// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The front-ends the command-line companion serves: the registry's.
#pragma once

#include "kit/registry.h"

namespace korvel::cli {

using kit::FindFrontEnd;
using kit::FrontEnd;
using kit::FrontEnds;

}  // namespace korvel::cli
