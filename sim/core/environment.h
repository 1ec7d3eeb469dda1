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
};

}  // namespace korvel
