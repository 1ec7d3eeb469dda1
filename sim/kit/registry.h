// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The registered front-ends. Each program folder defines its entry (see
// KORVEL_FRONTEND below); the build collects them into one list that the
// command-line companion, the fuzz driver, the GUI tests and the start-up
// benchmark read.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/headless.h"
#include "core/programs.h"
#include "kit/form.h"

namespace korvel::kit {

struct FrontEnd {
  const ProgramInfo& info;
  Headless::Factory make;
};

// Every registered front-end, in registration order.
const std::vector<const FrontEnd*>& FrontEnds();
// The front-end with the given id ("gstwall2d"), or nullptr.
const FrontEnd* FindFrontEnd(std::string_view id);

}  // namespace korvel::kit

// Defines a program's registry entry: its id and its form class.
//   KORVEL_FRONTEND(gstwall2d, korvel::stwall2d::TForm1)
#define KORVEL_FRONTEND(id, FormClass)                                                                   \
  namespace korvel::registry {                                                                           \
  const kit::FrontEnd& id() {                                                                            \
    static const kit::FrontEnd entry{Program(#id), [](Environment& env) -> std::unique_ptr<TForm1Base> { \
                                       return std::make_unique<FormClass>(env);                          \
                                     }};                                                                 \
    return entry;                                                                                        \
  }                                                                                                      \
  }

// Declares a program's entry, for code that serves one program only (its
// demo engine).
#define KORVEL_DECLARE_FRONTEND(id) \
  namespace korvel::registry {      \
  const kit::FrontEnd& id();        \
  }
