// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The main program of every demo engine: `ENGINE DATAFILE` reads the data
// file with the front-end's own reader (a form without a window), so it
// accepts exactly what the front-end reads, with the same messages; then the
// program's model is run by the frame (engine.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/headless.h"
#include "demo/engine.h"

namespace korvel {
class TForm1Base;
}

namespace korvel::demo {

// Fills the program's part of the input from the form that read the data
// file (the head is filled already) and makes the model.
using ModelFactory = std::function<std::unique_ptr<Model>(TForm1Base& form, EngineInput& input)>;

// A data file read as the engine reads it: the model and its input, or why
// the file could not be read (the reader's stop message).
struct LoadedRun {
  std::unique_ptr<Model> model;
  EngineInput input;
  std::string error;
};
LoadedRun LoadEngineRun(const std::string& path, const Headless::Factory& makeForm, const ModelFactory& makeModel);

// The whole program: ENGINE [--threads N] DATAFILE (without --threads,
// KORVEL_THREADS or every core). Exit status 2 for a wrong command line; 1, with an
// Error block in BaseName.stt, when the data file cannot be read to the end
// or its input cannot be run; 0 after a complete run.
int EngineMain(int argc, char** argv, const EngineName& engine, const Headless::Factory& makeForm,
               const ModelFactory& makeModel);

}  // namespace korvel::demo
