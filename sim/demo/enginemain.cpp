// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/enginemain.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/dataline.h"
#include "core/mainform.h"

namespace korvel::demo {

// Reads the data file through a windowless form, then fills the head of the input (title, echo,
// progress, debug, echo text, reader messages) before makeModel runs, so the factory finds those
// already set. When reading stops early, only error is set and model stays null.
LoadedRun LoadEngineRun(const std::string& path, const Headless::Factory& makeForm, const ModelFactory& makeModel) {
  Headless reader(makeForm, /*readSettings=*/false);
  reader.Load(path);
  TForm1Base& form = *reader.form;
  LoadedRun run;
  // A stop message means the reader did not get to the end of the file; the model factory is then
  // never called.
  if (!form.ReadStopMessage.empty()) {
    run.error = form.ReadStopMessage;
    return run;
  }
  EngineInput& input = run.input;
  input.jobTitle = form.JobTitle;
  input.echoData = form.EchoData;
  input.verbose = form.Verbose;
  input.debug = form.Debug;
  input.echoText = form.DataFileText();
  input.readerMessages = reader.dialogs.messages;
  run.model = makeModel(form, input);
  return run;
}

int EngineMain(int argc, char** argv, const EngineName& engine, const Headless::Factory& makeForm,
               const ModelFactory& makeModel) {
  // ENGINE [--threads N] DATAFILE
  int threads = 0;  // every core, or KORVEL_THREADS
  int at = 1;
  if (argc == 4 && std::string(argv[1]) == "--threads") {
    char* end = nullptr;
    const long n = std::strtol(argv[2], &end, 10);
    // Only a whole decimal number from 1 to 4096 is taken; "8x", "" or "0" give -1, which the
    // check below turns into the usage line. For example, "--threads 8" gives 8, and the data file
    // is then argv[3].
    threads = end != argv[2] && *end == '\0' && n > 0 && n <= 4096 ? static_cast<int>(n) : -1;
    at = 3;
  }
  // Without --threads argc must be 2, with it 4; any other count is a usage error, status 2.
  if (argc != at + 1 || threads < 0) {
    std::fprintf(stderr, "usage: %s [--threads N] DATAFILE\n", engine.name);
    return 2;
  }
  const std::string path = argv[at];
  const std::string baseName = BaseNameOf(path);
  LoadedRun run = LoadEngineRun(path, makeForm, makeModel);
  if (!run.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", engine.name, run.error.c_str());
    const Block report = {"Error: the data file " + path + " could not be read:", "  " + run.error,
                          engine.demo ? "The demo engine stopped without results." : "The engine stopped without results."};
    // The exit status stays 1 whether or not the error report could be written.
    if (!WriteErrorStatistics(engine, baseName, report))
      std::fprintf(stderr, "%s: cannot write %s.stt\n", engine.name, baseName.c_str());
    return 1;
  }
  return RunEngine(engine, run.input, *run.model, baseName, stdout, nullptr, threads);
}

}  // namespace korvel::demo
