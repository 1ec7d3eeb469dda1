// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/programtext.h"

#include <string_view>

#include "core/programs.h"

namespace korvel {

std::string FillProgramText(std::string text, const ProgramInfo& program) {
  constexpr std::string_view from = kEnginePlaceholder;
  const std::string_view to = program.engineCaps;
  // Each search restarts just past the inserted name, so a name that itself contains the
  // placeholder is not filled again and the loop always ends.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace korvel
