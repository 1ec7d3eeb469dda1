// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// A front-end driven through its controls in a working folder whose tools
// folder holds its engine (without it the seepage programs say so at
// start-up), with Save as the tests use it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/formdriver.h"
#include "support/text.h"

namespace korvel::testing {

template <class Form>
class EngineDriver : public FormDriver<Form> {
 public:
  explicit EngineDriver(std::string engine)
      : FormDriver<Form>([](Environment& env) { return std::make_unique<Form>(env); },
                         [engine](Workspace& ws) {
                           std::filesystem::create_directories(ws.dir / "bin");
                           Workspace::write(ws.dir / "bin" / engine, "");
                         }) {}

  // Saves and returns the lines written.
  std::vector<std::string> Saved() {
    this->Execute("FileSave");
    return Lines(Workspace::read(this->form->DataFileName));
  }
};

}  // namespace korvel::testing
