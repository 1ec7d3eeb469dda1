// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The ports and the path style one front-end runs with.
#pragma once

#include <functional>
#include <string>

#include "core/dialogs.h"
#include "core/printer.h"
#include "core/process.h"
#include "core/programs.h"
#include "core/settings.h"

namespace korvel {

// Names the program that wrote a data file's text when it is a program of
// another engine than reader's; nullptr otherwise.
using OtherWriterLookup = std::function<const ProgramInfo*(const ProgramInfo& reader, const std::string& text)>;

struct Environment {
  PathStyle style;
  Dialogs& dialogs;
  ProcessRunner& runner;
  Printer& printer;
  // False for headless use that must not read the settings file (the
  // locations then stay unset).
  bool readSettings = true;
  // Set where every program's writer is at hand (the front-ends and korvel,
  // through the registry); unset, every file is read as the reader's own.
  OtherWriterLookup otherWriter = nullptr;
};

}  // namespace korvel
