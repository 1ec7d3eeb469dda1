// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Writing a data file without ever leaving a half-written one behind.
#pragma once

#include <string>

namespace korvel {

// Writes content to a temporary file in the target's folder, checks every
// write and the close, then renames it over the target. On any failure the
// temporary file is removed, the target is left as it was, and false is
// returned.
bool SafeSave(const std::string& path, const std::string& content);

}  // namespace korvel
