// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The parts of the Qt layer that need Qt Print Support, Qt Charts and Qt Svg
// (the printer and the results window) live in a module of their own,
// loaded when one of them is first used: a front-end starts without mapping
// and relocating those libraries, which saves start-up time and memory.
// The module is looked for in the build tree's module folder by a program of
// the build tree, else in <libdir>/korvel relative to the program.
#pragma once

#include <memory>
#include <string>

#include "core/printer.h"

class QWidget;

namespace korvel {
struct SampleAnalysis;
}

namespace korvel::qt {

inline constexpr char kExtrasModule[] = "libkorvel-qt-extras.so";
inline constexpr char kExtrasEntry[] = "korvel_qt_extras";

// The printer the module makes: a QPrinter with its dialogs.
class ModulePrinter : public Printer {
 public:
  // From now on choose() shows no dialog and print() writes this PDF file.
  virtual void setPdfOutput(const std::string& path) = 0;
  // Shows the page set-up dialog.
  virtual void setup() = 0;
};

// What the module offers. Both sides are built together, so the table may
// carry C++ types.
struct ExtrasApi {
  std::unique_ptr<ModulePrinter> (*makePrinter)();
  // A results window, not yet shown, owned by the caller.
  std::unique_ptr<QWidget> (*makeResultsWindow)(const SampleAnalysis& analysis);
};

// The module's table, loaded on the first call; nullptr when the module
// cannot be loaded, after an error box saying why.
const ExtrasApi* Extras();

}  // namespace korvel::qt
