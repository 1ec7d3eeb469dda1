// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <stdexcept>
#include <string>

#include "kit/registry.h"

namespace korvel::kit {

// Merges the identity from the build into the entry's other constants. It throws std::logic_error
// before copying anything, so an entry can never override a fact the build supplies.
ProgramInfo Identified(const Identity& identity, ProgramInfo rest) {
  const std::string id = identity.id;
  // Any identity member that the entry already set is refused, and the message names the program.
  if (rest.id || rest.engine || rest.engineCaps || rest.appTitle || rest.histProgram)
    throw std::logic_error(id + ": the id, engine, title and histogram program come from korvel_frontend");
  // A histogram group without a histogram program is refused. For example, a null histProgram with
  // hist.group "ShowEarthGroup" throws.
  if (!identity.histProgram && rest.hist.group)
    throw std::logic_error(id + ": a histogram window needs the HISTOGRAM of korvel_frontend");
  rest.id = identity.id;
  rest.engine = identity.engine;
  rest.engineCaps = identity.engineCaps;
  rest.appTitle = identity.appTitle;
  rest.histProgram = identity.histProgram;
  return rest;
}

}  // namespace korvel::kit
