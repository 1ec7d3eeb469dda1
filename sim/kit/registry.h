// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The registered front-ends. Each program folder defines its entry (see
// KORVEL_FRONTEND below); the build collects them into one list that the
// command-line companion, the fuzz driver, the GUI tests and the start-up
// benchmark read.
#pragma once

#include <memory>
#include <string>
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

// The program of another engine than reader's that wrote a data file's
// text, told by the labels of its lines against those of each program's
// default data file, as its writer writes it (core/documentfiles.h);
// nullptr when the file is as much reader's as anyone's.
const ProgramInfo* OtherWriterAmong(const std::vector<const FrontEnd*>& programs, const ProgramInfo& reader,
                                    const std::string& text);
// The same among every registered front-end: the lookup a front-end and
// korvel give their Environment.
inline const ProgramInfo* OtherWriter(const ProgramInfo& reader, const std::string& text) {
  return OtherWriterAmong(FrontEnds(), reader, text);
}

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
