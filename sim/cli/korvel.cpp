// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// korvel: create, check, normalise and run front-end data files from
// scripts, with the front-ends' own readers, writers, checks and messages.
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cleanread.h"
#include "cli/fieldcmd.h"
#include "cli/frontends.h"
#include "cli/setfield.h"
#include "cli/stats.h"
#include "core/mainform.h"
#include "core/summary.h"

namespace korvel::cli {
namespace {

constexpr int kOk = 0, kFailed = 1, kUsage = 2;

struct Help {
  const char* name;
  const char* text;
};

const Help kHelp[] = {
    {"", "usage: korvel COMMAND [ARGS]\n\n"
         "Commands:\n"
         "  programs                         list the front-ends served\n"
         "  defaults [--force] PROGRAM [FILE]\n"
         "                                   write PROGRAM's default data file\n"
         "  check PROGRAM FILE               print the reader's messages and failing checks\n"
         "  normalize PROGRAM IN OUT         read IN and write it again as OUT\n"
         "  set PROGRAM FILE NAME=VALUE...   set fields of FILE as the form would\n"
         "  run [--force] [--timeout SECONDS] PROGRAM FILE\n"
         "                                   write, run the engine, print the summary\n"
         "  summary PROGRAM BASENAME         print the summary of BASENAME.stt\n"
         "  stats PROGRAM BASENAME KIND [ITEM] [--threshold X --below|--above]\n"
         "                                   print the statistics of a histogram quantity\n"
         "  field --function NAME --cells ... --size ... --lengths ... --seed S\n"
         "        --realisations N [--fld] OUT\n"
         "                                   write random-field cell averages\n\n"
         "'korvel COMMAND --help' describes one command.\n"},
    {"programs", "usage: korvel programs\n\nPrints the front-ends korvel serves, one a line.\n"},
    {"defaults", "usage: korvel defaults [--force] PROGRAM [FILE]\n\n"
                 "Writes the data file PROGRAM writes on Save right after start-up, to FILE or\n"
                 "under its default name in the current folder. A file that is there already\n"
                 "is left as it is (exit 1) unless --force replaces it.\n"},
    {"check", "usage: korvel check PROGRAM FILE\n\n"
              "Reads FILE as the Open action does, then asks every check before a run,\n"
              "answering No to each. Prints every message, one a line (a line break inside a\n"
              "message is printed as \\n). Exit status 0 when nothing was printed, 1 when\n"
              "something was, 2 on a usage error.\n"},
    {"normalize", "usage: korvel normalize PROGRAM IN OUT\n\n"
                  "Reads IN as the Open action does (its messages on standard error) and writes\n"
                  "OUT as Save would, without asking the checks. Exit status 1 when the reader\n"
                  "gave a message (OUT is written all the same).\n"},
    {"set", "usage: korvel set PROGRAM FILE NAME=VALUE...\n\n"
            "Reads FILE, sets each named field as typing into its box (or choosing its item)\n"
            "would, in the order given, and writes FILE back. Names are record fields (Nsim,\n"
            "XScale, PltFld, WallDepth), property fields as PREFIX.FIELD (C.Mean,\n"
            "Phi.DistName, Phi.TanPhi, K0.Location) and correlations as Cor.CODE.CODE\n"
            "(Cor.c.phi). Flags take t or f; a choice of items takes an item or the\n"
            "number it stands for (SpacingCode=2). An unknown name or a value that does\n"
            "not convert is an error naming it (exit 1) and FILE is left untouched. So is\n"
            "a value with a line break or a NUL, a title longer than 255 characters, and a\n"
            "FILE whose reading gave a message or left some of its text unread.\n"},
    {"run", "usage: korvel run [--force] [--timeout SECONDS] PROGRAM FILE\n\n"
            "As the Run action: reads FILE, asks the checks (a failing check prints its\n"
            "question and exits 1, unless --force answers No to every question), writes\n"
            "FILE, starts the engine named by the settings file with its output on standard\n"
            "error (after a line naming the engine by its full path), then prints the\n"
            "summary as the summary window would hold it.\n\n"
            "The settings file's messages come first; a settings file that gives any, or a\n"
            "FILE whose reading gave a message or left some of its text unread, runs\n"
            "nothing (exit 1) unless --force. An engine missing from the BINDIR folder runs\n"
            "nothing (exit 1). An engine that ran and failed is reported with the error\n"
            "reports of its statistics file, or else its last output lines; one that could\n"
            "not be started with a line saying why. --timeout ends the engine and\n"
            "everything it started after SECONDS (exit 1); so does an interrupt or a\n"
            "termination of korvel.\n"},
    {"summary", "usage: korvel summary PROGRAM BASENAME\n\n"
                "Prints the summary extracted from BASENAME.stt.\n"},
    {"stats", kStatsHelp},
    {"field", kFieldHelp},
};

void PrintHelp(const char* command, std::FILE* to) {
  for (const Help& h : kHelp)
    if (std::strcmp(h.name, command) == 0) std::fputs(h.text, to);
}

// One message a line; a line break inside it printed as the two characters \n.
void PrintMessage(const std::string& text, std::FILE* to) {
  std::string line;
  for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  std::fprintf(to, "%s\n", line.c_str());
}

void PrintMessages(const std::vector<std::string>& messages, std::FILE* to) {
  for (const auto& m : messages) PrintMessage(m, to);
}

int Usage(const char* command) {
  PrintHelp(command, stderr);
  return kUsage;
}

const FrontEnd* Program(const char* id) {
  const FrontEnd* fe = FindFrontEnd(id);
  if (!fe) std::fprintf(stderr, "korvel: unknown program '%s' (see 'korvel programs')\n", id);
  return fe;
}

int Programs() {
  for (const FrontEnd* fe : FrontEnds()) std::printf("%s\n", fe->info.id);
  return kOk;
}

// Writes the form's data file to path as Save would after reading the boxes,
// without the checks.
int Write(Headless& h, const std::string& path) {
  h.form->DataFileName = path;
  h.form->ReadAllEdits();
  if (!h.form->CreateRunFileExecute()) {
    PrintMessages(h.dialogs.messages, stderr);
    return kFailed;
  }
  return kOk;
}

int Defaults(const FrontEnd& fe, const char* file, bool force) {
  Headless h(fe.make, false);
  std::string path = file ? file : h.form->DataFileName;
  if (!force && std::filesystem::exists(path)) {
    std::fprintf(stderr, "korvel: %s exists and is left as it is (--force replaces it)\n", path.c_str());
    return kFailed;
  }
  return Write(h, path);
}

// Reads file as the Open action does, naming a file of another program
// (one message) in place of reading it.
void Load(Headless& h, const char* file) {
  h.env.otherWriter = kit::OtherWriter;
  h.Load(file);
}

int Check(const FrontEnd& fe, const char* file) {
  Headless h(fe.make, false);
  Load(h, file);
  if (h.form->OtherProgramsFile) {
    PrintMessages(h.dialogs.messages, stdout);
    return kFailed;
  }
  h.form->ReadAllEdits();
  h.form->CheckBeforeRun();
  PrintMessages(h.dialogs.messages, stdout);
  return h.dialogs.messages.empty() ? kOk : kFailed;
}

// A file that cannot be opened is a failure for every command that goes on
// to write or run: a mistyped name must not turn into a default analysis.
// Nor may a file of another program, which was not read.
bool Opened(const Headless& h) { return h.form->DataFileOpened && !h.form->OtherProgramsFile; }

// Why a file that was opened was not read cleanly: a message of the reader
// (printed already), or text of the file that the reader did not take.
std::optional<std::string> NotReadCleanly(Headless& h, const char* file) {
  if (!h.dialogs.messages.empty()) return "its reading gave the messages above";
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  return UnreadText(text, h.form->DataFileText());
}

int Normalize(const FrontEnd& fe, const char* in, const char* out) {
  Headless h(fe.make, false);
  Load(h, in);
  PrintMessages(h.dialogs.messages, stderr);
  if (!Opened(h)) return kFailed;
  const bool messages = !h.dialogs.messages.empty();
  h.dialogs.messages.clear();
  const int written = Write(h, out);
  return written == kOk && messages ? kFailed : written;
}

int Set(const FrontEnd& fe, const char* file, const std::vector<std::string>& assignments) {
  Headless h(fe.make, false);
  Load(h, file);
  PrintMessages(h.dialogs.messages, stderr);
  if (!Opened(h)) return kFailed;
  // Writing back a file that was not read cleanly would replace what the
  // reader did not take by defaults.
  if (auto why = NotReadCleanly(h, file)) {
    std::fprintf(stderr, "korvel: %s was not read cleanly and is left as it is: ", file);
    PrintMessage(*why, stderr);
    return kFailed;
  }
  for (const auto& a : assignments) {
    std::size_t eq = a.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::fprintf(stderr, "korvel: '%s' is not NAME=VALUE\n", a.c_str());
      return kFailed;
    }
    if (auto error = SetField(*h.form, h.dialogs, a.substr(0, eq), a.substr(eq + 1))) {
      std::fprintf(stderr, "korvel: ");
      PrintMessage(*error, stderr);
      return kFailed;
    }
  }
  return Write(h, file);
}

int PrintSummary(const FrontEnd& fe, const std::string& baseName) {
  const ProgramInfo& program = fe.info;
  std::string stt = baseName + ".stt";
  auto result = ExtractSummaryFile(stt, program.summary);
  if (!result) {
    PrintMessage(SummaryNotFoundMessage(program, stt), stderr);
    return kFailed;
  }
  if (result->outcome != SummaryOutcome::Shown) {
    PrintMessage(SummaryFailureMessage(program, result->outcome, stt), stderr);
    return kFailed;
  }
  for (const auto& line : result->lines) std::printf("%s\n", line.c_str());
  return kOk;
}

struct RunOptions {
  bool force = false;      // run: answer No to every check, run despite settings or reading messages;
                           // defaults: replace a file that is there
  int timeoutSeconds = 0;  // 0: none
};

// The signal that asked korvel to end while a run was under way.
volatile std::sig_atomic_t gEndSignal = 0;
void NoteEndSignal(int signal) { gEndSignal = signal; }

// While a run is under way, an interrupt, termination or hang-up ends the
// engine's whole process group first; korvel then ends by the same signal.
// A signal that korvel was started ignoring (nohup) stays ignored.
class EndSignalsCaught {
 public:
  EndSignalsCaught() {
    struct sigaction note {};
    note.sa_handler = NoteEndSignal;
    sigemptyset(&note.sa_mask);
    for (std::size_t k = 0; k < kSignals.size(); ++k) {
      ::sigaction(kSignals[k], nullptr, &old_[k]);
      if (old_[k].sa_handler != SIG_IGN) ::sigaction(kSignals[k], &note, nullptr);
    }
  }
  ~EndSignalsCaught() {
    for (std::size_t k = 0; k < kSignals.size(); ++k) ::sigaction(kSignals[k], &old_[k], nullptr);
  }
  // Ends korvel by the signal it was sent, if any.
  void EndIfSignalled() {
    const int signal = gEndSignal;
    if (signal == 0) return;
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }

 private:
  static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, 3> old_{};
};

// The line under the run's failure message: why the engine did not succeed.
std::string EngineCause(const Headless& h) {
  if (gEndSignal) return "ended when korvel received " + SignalName(gEndSignal);
  if (!h.form->locations.EnginePath) return "cannot be executed: no engine location, as the settings file was not read";
  return h.runner.lastCause();
}

int Run(const FrontEnd& fe, const char* file, const RunOptions& options) {
  EndSignalsCaught signals;
  Headless h(fe.make, true);
  // The settings file was read as the form was made: its messages first.
  if (!h.dialogs.messages.empty()) {
    PrintMessages(h.dialogs.messages, stderr);
    if (!options.force) {
      std::fprintf(stderr, "korvel: the settings file %s gave the messages above; nothing was run\n",
                   h.env.style.settingsFile.c_str());
      return kFailed;
    }
    h.dialogs.messages.clear();
  }
  h.dialogs.onMessage = [](const std::string& m) { PrintMessage(m, stderr); };
  Load(h, file);
  h.dialogs.onMessage = {};
  if (!Opened(h)) return kFailed;
  if (auto why = NotReadCleanly(h, file); why && !options.force) {
    std::fprintf(stderr, "korvel: %s was not read cleanly, so nothing was run: ", file);
    PrintMessage(*why, stderr);
    return kFailed;
  }
  h.dialogs.messages.clear();
  h.dialogs.reviseAnswer = !options.force;
  h.runner.setLimits({[] { return gEndSignal != 0; }, options.timeoutSeconds});
  signals.EndIfSignalled();
  auto outcome = h.form->RunExecute();
  if (outcome == TForm1Base::RunOutcome::Revised) {
    PrintMessages(h.dialogs.messages, stdout);
    return kFailed;
  }
  using Outcome = TForm1Base::RunOutcome;
  // The report of an engine that ran and failed keeps its lines: it quotes
  // the engine's own error report or output.
  std::optional<std::string> report;
  if (outcome == Outcome::EngineFailed && !h.dialogs.messages.empty()) {
    report = std::move(h.dialogs.messages.back());
    h.dialogs.messages.pop_back();
  }
  PrintMessages(h.dialogs.messages, stderr);
  if (report) std::fprintf(stderr, "%s\n", report->c_str());
  if (outcome == Outcome::EngineNotStarted || outcome == Outcome::Cancelled) PrintMessage(EngineCause(h), stderr);
  signals.EndIfSignalled();
  if (outcome != TForm1Base::RunOutcome::Done) return kFailed;
  return PrintSummary(fe, h.form->BaseName);
}

// A whole number of seconds, at least 1.
std::optional<int> Seconds(const std::string& text) {
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(text);
  return n > 0 ? std::optional<int>(n) : std::nullopt;
}

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("");
  const std::string command = args[0];
  if (command == "--help" || command == "-h") {
    PrintHelp("", stdout);
    return kOk;
  }
  bool known = false;
  for (const Help& h : kHelp) known = known || command == h.name;
  if (!known || command.empty()) {
    std::fprintf(stderr, "korvel: unknown command '%s'\n", command.c_str());
    return Usage("");
  }
  for (const auto& a : args)
    if (a == "--help" || a == "-h") {
      PrintHelp(command.c_str(), stdout);
      return kOk;
    }
  RunOptions options;
  std::vector<std::string> rest;
  for (std::size_t k = 1; k < args.size(); ++k) {
    if ((command == "run" || command == "defaults") && args[k] == "--force") {
      options.force = true;
    } else if (command == "run" && (args[k] == "--timeout" || args[k].rfind("--timeout=", 0) == 0)) {
      const bool joined = args[k] != "--timeout";
      if (!joined && k + 1 == args.size()) return Usage("run");
      const std::string value = joined ? args[k].substr(10) : args[++k];
      const auto seconds = Seconds(value);
      if (!seconds) {
        std::fprintf(stderr, "korvel: --timeout takes a whole number of seconds, not '%s'\n", value.c_str());
        return Usage("run");
      }
      options.timeoutSeconds = *seconds;
    } else {
      rest.push_back(args[k]);
    }
  }
  auto n = rest.size();
  if (command == "programs") return n == 0 ? Programs() : Usage("programs");
  if (command == "field") return FieldCommand(rest);

  if (n < 1) return Usage(command.c_str());
  const FrontEnd* fe = Program(rest[0].c_str());
  if (!fe) return kUsage;
  if (command == "defaults" && n <= 2) return Defaults(*fe, n == 2 ? rest[1].c_str() : nullptr, options.force);
  if (command == "check" && n == 2) return Check(*fe, rest[1].c_str());
  if (command == "normalize" && n == 3) return Normalize(*fe, rest[1].c_str(), rest[2].c_str());
  if (command == "set" && n >= 3) return Set(*fe, rest[1].c_str(), {rest.begin() + 2, rest.end()});
  if (command == "run" && n == 2) return Run(*fe, rest[1].c_str(), options);
  if (command == "summary" && n == 2) return PrintSummary(*fe, rest[1]);
  if (command == "stats") return Stats(*fe, {rest.begin() + 1, rest.end()});
  return Usage(command.c_str());
}

}  // namespace
}  // namespace korvel::cli

int main(int argc, char** argv) { return korvel::cli::Main(argc, argv); }
