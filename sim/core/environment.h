// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The ports and the path style one front-end runs with.
#pragma once

#include "core/dialogs.h"
#include "core/printer.h"
#include "core/process.h"
#include "core/settings.h"

namespace korvel {

struct Environment {
  PathStyle style;
  Dialogs& dialogs;
  ProcessRunner& runner;
  Printer& printer;
  // False for headless use that must not read the settings file (the
  // locations then stay unset).
  bool readSettings = true;
};

}  // namespace korvel
