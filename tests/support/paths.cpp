// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "support/paths.h"

// Each folder is copied once, on first call, from a build-time macro into a function-local static,
// so every caller gets a reference valid for the whole run.
const std::string& KorvelSourceDir() {
  static const std::string dir = KORVEL_SOURCE_DIR;
  return dir;
}

const std::string& KorvelBinaryDir() {
  static const std::string dir = KORVEL_BINARY_DIR;
  return dir;
}

const std::string& KorvelDemoToolDir() {
  static const std::string dir = KORVEL_DEMO_TOOL_DIR;
  return dir;
}

const std::string& KorvelSysconfDir() {
  static const std::string dir = KORVEL_SYSCONFDIR;
  return dir;
}
