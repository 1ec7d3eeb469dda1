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

// What korvel_frontend (cmake/KorvelFrontend.cmake) says of a program: its
// id, engine, title and histogram program, compiled into its form library.
struct Identity {
  const char* id;
  const char* engine;
  const char* engineCaps;
  const char* appTitle;
  const char* histProgram;  // nullptr: no histogram window
};

// A program's constants: the identity from its CMake call and the rest from
// its entry. The entry writing an identity member is a fault (one place for
// each fact), as is a histogram window without a histogram program.
ProgramInfo Identified(const Identity& identity, ProgramInfo rest);

// The registered program with the given id ("gstwall2d"); throws
// std::invalid_argument for an unknown id.
const ProgramInfo& Program(std::string_view id);

}  // namespace korvel::kit

// Defines a program's constants and registry entry, in its folder's
// gui/entry.cpp. The form class declares `static const ProgramInfo& Info();`;
// the rest are ProgramInfo members as designated initialisers:
//
//   KORVEL_FRONTEND(korvel::stwall2d::TForm1,
//                   {.caption = "Stwall2D", .defaultJobTitle = "Active Earth Pressure Analysis",
//                    .defaultBaseName = "stwall2d", .hist = {.group = "ShowEarthGroup"}})
//
// The id, engine, title and histogram program come from the program's
// korvel_frontend call, as the KORVEL_FRONTEND_* definitions of its form
// library.
#define KORVEL_FRONTEND(FormClass, ...)                                                                       \
  const ::korvel::ProgramInfo& FormClass::Info() {                                                            \
    static const ::korvel::ProgramInfo info =                                                                 \
        ::korvel::kit::Identified({KORVEL_FRONTEND_NAME, KORVEL_FRONTEND_ENGINE, KORVEL_FRONTEND_ENGINE_CAPS, \
                                   KORVEL_FRONTEND_TITLE, KORVEL_FRONTEND_HISTOGRAM},                         \
                                  ::korvel::ProgramInfo __VA_ARGS__);                                         \
    return info;                                                                                              \
  }                                                                                                           \
  KORVEL_FRONTEND_ENTRY(KORVEL_FRONTEND_ID, FormClass)

// The registry entry of a form class: registry::<id>().
#define KORVEL_FRONTEND_ENTRY(id, FormClass)                                                                  \
  namespace korvel::registry {                                                                                \
  const kit::FrontEnd& id() {                                                                                 \
    static const kit::FrontEnd entry{FormClass::Info(), [](Environment& env) -> std::unique_ptr<TForm1Base> { \
                                       return std::make_unique<FormClass>(env);                               \
                                     }};                                                                      \
    return entry;                                                                                             \
  }                                                                                                           \
  }

// Declares a program's entry, for code that serves one program only (its
// demo engine).
#define KORVEL_DECLARE_FRONTEND(id) \
  namespace korvel::registry {      \
  const kit::FrontEnd& id();        \
  }
