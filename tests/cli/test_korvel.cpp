// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The korvel command, run as the built executable in a temporary folder:
// its output streams, exit statuses and the files it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/process.h"
#include "kit/registry.h"
#include "support/paths.h"
#include "support/text.h"

namespace korvel::cli {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) { return testing::ReadFile(p); }
void Write(const fs::path& p, const std::string& text) { testing::WriteFile(p, text); }

// The text that `korvel defaults gstwall2d` is expected to write; the defaults tests compare the
// written file with it byte for byte.
std::string Golden() { return korvel::testing::GoldenDefault(); }

using korvel::testing::Lines;

using korvel::testing::Join;

// The default file with some of its lines (1-based) replaced.
std::string GoldenWith(const std::vector<std::pair<int, std::string>>& replaced) {
  // Line numbers are 1-based; at() throws for 0 or a number past the last line (0 - 1 wraps to a
  // huge size_t), so a wrong number fails the test instead of writing out of range.
  auto lines = Lines(Golden());
  for (const auto& [n, text] : replaced) lines.at(static_cast<std::size_t>(n - 1)) = text;
  // The lines are joined back into one text, which is written to a case file or compared with what
  // korvel wrote.
  return Join(lines);
}

// status stays -1 only if Wait never fills it; out and err are the whole captured stdout and
// stderr of one korvel run.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// A temporary folder with a working folder "work", a settings file in
// "config" (found through XDG_CONFIG_HOME) that names "bin" as the tools
// folder, and nothing else.
class Korvel : public ::testing::Test {
 protected:
  // Each fixture gets its own folder: the pid keeps concurrent test processes apart, the counter
  // keeps fixtures within one process apart.
  Korvel() {
    static int counter = 0;
    dir = fs::temp_directory_path() /
          ("korvel-cli-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    work = dir / "work";
    fs::create_directories(work);
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "config");
    // HELPDIR names a folder that is never created, and GHOSTVIEW a fixed path; both are still
    // present, so with this file the settings messages about them do not appear.
    settingsFile = (dir / "config" / "korvel.inf").string();
    Write(settingsFile, "BINDIR " + (dir / "bin").string() + "\nHELPDIR " + (dir / "help").string() +
                            "\nGHOSTVIEW /usr/bin/gv\n");
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~Korvel() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs korvel with args in the working folder.
  Outcome Run(const std::vector<std::string>& args) const { return Wait(Start(args)); }

  // Starts korvel with args in the working folder; Wait gives its outcome.
  pid_t Start(const std::vector<std::string>& args) const {
    // Every path is computed before fork, so the child does no allocation of its own before execv:
    // it only opens, changes folder, duplicates descriptors, sets the environment and executes.
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string(), cwd = work.string(),
                      config = (dir / "config").string();
    // argv[0] is the built korvel's full path, so execv runs it without any PATH search.
    std::vector<std::string> all = {KORVEL_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // a.data() gives a writable char* into each string of all; those strings stay alive in the
    // child until execv replaces the process.
    for (auto& a : all) argv.push_back(a.data());
    // execv needs a null pointer after the last argument.
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      // In the child, stdout and stderr go to files in the fixture folder, truncated on each run,
      // so Wait reads only this run's output.
      int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // Status 126 marks a failed redirect or chdir and 127 a failed execv; _exit leaves the test
      // process's atexit handlers and buffered streams untouched. Setting XDG_CONFIG_HOME makes
      // korvel look for korvel.inf under the fixture's config folder.
      if (o < 0 || e < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(126);
      ::dup2(o, STDOUT_FILENO);
      ::dup2(e, STDERR_FILENO);
      ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    // In the parent the child's pid is returned, for Wait or for the signal tests that kill it
    // first.
    return pid;
  }

  // The outcome of a korvel started by Start; the status of one ended by a
  // signal is 128 + the signal.
  Outcome Wait(pid_t pid) const {
    // waitpid blocks until the child ends, so both output files are complete when they are read.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit gives its code; a signal gives 128 + its number, as a shell reports it, e.g. SIGTERM
    // (15) gives 143.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Read(dir / "stdout"),
            Read(dir / "stderr")};
  }

  // A stand-in engine in the tools folder with the given shell body.
  void InstallEngineScript(const std::string& body, bool executable = true) const {
    // The script replaces whatever engine the folder held, so each case starts from its own body.
    const fs::path engine = dir / "bin" / "stwall2d";
    Write(engine, "#!/bin/sh\n" + body);
    // fs::permissions replaces all bits by default: owner_all gives rwx to the owner only, the
    // other choice leaves the execute bit off, which the no-execute-bit case needs.
    fs::permissions(engine, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
  }

  // The pid a stand-in engine wrote to a file in the working folder.
  pid_t PidIn(const char* name) const {
    pid_t pid = 0;
    // A file that is missing or does not yet hold a number leaves pid at 0.
    std::ifstream(work / name) >> pid;
    return pid;
  }

  // A stand-in engine in the tools folder: it copies the data file it was
  // given to seen.dat, says so on its output, writes BaseName.stt and ends
  // with the given status.
  void InstallEngine(int status) const {
    // The script copies its first argument to seen.dat, so a test can tell both whether the engine
    // ran and which text it was given. "${1%%.*}" strips the longest suffix starting at a dot, so
    // case.dat gives case.stt; the quoted END keeps the heredoc text from shell expansion.
    const fs::path engine = dir / "bin" / "stwall2d";
    Write(engine,
          "#!/bin/sh\n"
          "cp \"$1\" seen.dat\n"
          "echo \"stand-in engine on $1\"\n"
          "cat > \"${1%%.*}.stt\" <<'END'\n"
          "Data file echo\n"
          "Initial generator seed = 12345\n"
          "Realisation 1 done\n"
          "Statistics based on 1000 realizations\n"
          "Wall reaction mean 12.5\n"
          "Overturning moment mean 40.25\n"
          "END\n"
          "exit " +
              std::to_string(status) + "\n");
    fs::permissions(engine, fs::perms::owner_all);
  }

  // What run and summary print from the case.stt above: the seed line and the lines from the
  // statistics line on, each heading line after a blank line; the echo and the realisation
  // progress line are left out.
  static constexpr const char* kSummary =
      "\n"
      "Initial generator seed = 12345\n"
      "\n"
      "Statistics based on 1000 realizations\n"
      "\n"
      "Wall reaction mean 12.5\n"
      "Overturning moment mean 40.25\n";

  // dir holds everything the fixture made; work is korvel's working folder and the place each data
  // file lives.
  fs::path dir, work;
  // The settings file's full path appears in several of korvel's messages, so tests build their
  // expected text from it.
  std::string settingsFile;
};

// ---- programs, defaults

TEST_F(Korvel, ProgramsListsTheFrontEnds) {
  // The expected list comes from the front-ends registered in the test binary, so it matches the
  // executable only when both register the same ones in the same order.
  Outcome r = Run({"programs"});
  EXPECT_EQ(r.status, 0);
  // Every registered front-end, one a line, in registration order.
  std::string ids;
  for (const kit::FrontEnd* f : kit::FrontEnds()) ids += std::string(f->info.id) + "\n";
  // gstwall2d\n is 10 characters: the first registered front-end must be gstwall2d.
  EXPECT_EQ(r.out.substr(0, 10), "gstwall2d\n");
  EXPECT_EQ(r.out, ids);
  EXPECT_EQ(r.err, "");
}

TEST_F(Korvel, DefaultsWritesTheDefaultFileInTheCurrentFolderOrAsNamed) {
  // With no file named, the file takes the program's default base name plus .dat, in the working
  // folder.
  Outcome r = Run({"defaults", "gstwall2d"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_EQ(Read(work / "stwall2d.dat"), Golden());

  // The default file is removed first, so the last check shows that writing under another name
  // never also writes stwall2d.dat.
  fs::remove(work / "stwall2d.dat");
  fs::create_directories(work / "sub");
  for (const char* name : {"named.dat", "sub/case.dat"}) {
    SCOPED_TRACE(name);
    r = Run({"defaults", "gstwall2d", name});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(Read(work / name), Golden());
  }
  EXPECT_FALSE(fs::exists(work / "stwall2d.dat"));
}

TEST_F(Korvel, DefaultsIntoAFolderThatDoesNotExistFails) {
  // The folder is not created for the file; the failure is status 1, with the message on stderr
  // and nothing on stdout.
  Outcome r = Run({"defaults", "gstwall2d", "nofolder/x.dat"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Unable to open nofolder/x.dat to write output data file. Check your available disk space.\n");
}

// A file that is there already is replaced only when asked with --force.
TEST_F(Korvel, DefaultsLeavesAnExistingFileAloneUnlessForced) {
  struct Case {
    std::vector<std::string> args;
    const char* file;
    int status;
    const char* err;
  };
  // --force is taken before the program or after the file name; without it both the default and a
  // named file are refused with status 1.
  const Case cases[] = {
      {{"defaults", "gstwall2d"}, "stwall2d.dat", 1,
       "korvel: stwall2d.dat exists and is left as it is (--force replaces it)\n"},
      {{"defaults", "gstwall2d", "named.dat"}, "named.dat", 1,
       "korvel: named.dat exists and is left as it is (--force replaces it)\n"},
      {{"defaults", "--force", "gstwall2d"}, "stwall2d.dat", 0, ""},
      {{"defaults", "gstwall2d", "named.dat", "--force"}, "named.dat", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    // Each case starts from a file holding "mine\n", so a refused write shows as that text left
    // unchanged.
    Write(work / c.file, "mine\n");
    Outcome r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    // Only a forced write replaces the text, and then with the whole default file.
    EXPECT_EQ(Read(work / c.file), c.status == 0 ? Golden() : "mine\n");
  }
  // The subcommand's help must mention the option.
  Outcome help = Run({"defaults", "--help"});
  EXPECT_NE(help.out.find("--force"), std::string::npos) << help.out;
}

// A data file of another program is named as such, and nothing is read,
// written or run.
TEST_F(Korvel, AFileOfAnotherProgramIsNamedAndLeftAlone) {
  // An engine is installed so that any command which got as far as running it would leave seen.dat
  // behind.
  InstallEngine(0);
  const std::string sink = korvel::testing::Golden("gstsink2d");
  const std::string message =
      "sink.dat is a data file of gstsink2d, not of gstwall2d. Please open it with gstsink2d.\n";
  struct Case {
    std::vector<std::string> args;
    bool onStdout;
  };
  // check prints the message on stdout, like its other messages; every other command prints it on
  // stderr, and --force does not get run past it.
  const Case cases[] = {
      {{"check", "gstwall2d", "sink.dat"}, true},
      {{"normalize", "gstwall2d", "sink.dat", "out.dat"}, false},
      {{"set", "gstwall2d", "sink.dat", "Nsim=5"}, false},
      {{"run", "gstwall2d", "sink.dat"}, false},
      {{"run", "--force", "gstwall2d", "sink.dat"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    Write(work / "sink.dat", sink);
    Outcome r = Run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.onStdout ? message : "");
    EXPECT_EQ(r.err, c.onStdout ? "" : message);
    // The other program's file is left byte for byte, and neither an output file nor the engine's
    // copy appears.
    EXPECT_EQ(Read(work / "sink.dat"), sink);
    EXPECT_FALSE(fs::exists(work / "out.dat"));
    EXPECT_FALSE(fs::exists(work / "seen.dat"));
  }
}

// ---- check

TEST_F(Korvel, CheckOfTheDefaultFileSaysNothing) {
  // The default file passes every check, and a passing check prints nothing at all.
  Write(work / "case.dat", Golden());
  Outcome r = Run({"check", "gstwall2d", "case.dat"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out + r.err, "");
}

TEST_F(Korvel, CheckPrintsTheReadersMessagesThenTheFailingQuestionsInOrder) {
  // Broken on purpose: no element counts, one of the two step limits, a negative realisation
  // count, the covariance name in capitals, and two samples at (0,5) and (40,5). The wall depth is
  // set to 30 elements and rough.
  const std::string text = GoldenWith({
      {8, "Number of elements in X and Y directions . . . ."},
      {10, "Wall depth in elements [rough?]  . . . . . . . .  30 t"},
      {12, "Max displacement steps, max iterations . . . . .  60"},
      {20, "Number of realizations . . . . . . . . . . . . .  -5"},
      {23, "Name of covariance function  . . . . . . . . . .  DLSEP2"},
      {33, "Number of soil property samples to take  . . . .  2"},
      {34, "Locations of samples: (x,y) index pairs  . . . .  0 5 40 5"},
  });
  Write(work / "case.dat", text);
  Outcome r = Run({"check", "gstwall2d", "case.dat"});
  EXPECT_EQ(r.status, 1);
  // Reader messages come first, in file order, then the check questions. The element counts fell
  // back to the default 32, so x = 40 exceeds it; depth 30 is within 5 elements of the base 32 (30
  // > 27). Capitals make the covariance name unknown.
  EXPECT_EQ(r.out,
            "Number of elements not specified in input file. Using defaults.\n"
            "Error reading maximum displacement steps and iterations from input file. Using defaults.\n"
            "Unknown covariance function name. Please check input file.\n"
            "Sample point #0 has zero or negative x-location. Do you wish to revise this?\n"
            "Sample point #1 has x-location in excess of number of elements in the x-direction. Do you wish to "
            "revise this?\n"
            "You have specified a wall depth which is within 5 elements of base. This may lead to numerical "
            "difficulties. Do you wish to revise this?\n"
            "You have specified a negative number of realizations. Do you wish to revise this?\n");
  EXPECT_EQ(r.err, "");
  // check writes nothing, even after the reader fell back to defaults.
  EXPECT_EQ(Read(work / "case.dat"), text) << "check writes nothing";
}

// The path is part of the reader's message, so a file name with a line
// break in it gives a message with one; it is printed on one line.
TEST_F(Korvel, CheckPrintsALineBreakInAMessageAsBackslashN) {
  // The C++ literal "\\n" is the two characters backslash and n, so the whole message stays on one
  // output line.
  Outcome r = Run({"check", "gstwall2d", "no\nsuch.dat"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Unable to open no\\nsuch.dat. Please check path and that the file exists.\n");
}

// ---- normalize

TEST_F(Korvel, NormalizeRewritesTheFileAsSaveWouldWithoutTheChecks) {
  // normalize writes OUT as saving would: the field type "coh" is kept as its first letter, a
  // single element count is used for both directions, and the unknown covariance name is replaced
  // by the default.
  const std::string in = GoldenWith({
      {5, "Display a random field to *.fld (t/f)? . . . . .  t 1 coh"},
      {8, "Number of elements in X and Y directions . . . .  0"},
      {23, "Name of covariance function  . . . . . . . . . .  DLSEP2"},
  });
  Write(work / "in.dat", in);
  Outcome r = Run({"normalize", "gstwall2d", "in.dat", "out.dat"});
  // A reader message still gives status 1, yet OUT is written.
  EXPECT_EQ(r.status, 1) << "the reader gave a message; OUT is written all the same";
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Unknown covariance function name. Please check input file.\n");
  // Only the field-type and element-count lines differ from the default file; the covariance line
  // is back to the default name.
  EXPECT_EQ(Read(work / "out.dat"), GoldenWith({
                                        {5, "Display a random field to *.fld (t/f)? . . . . .  t 1 c"},
                                        {8, "Number of elements in X and Y directions . . . .  0 0"},
                                    }));
  // The input file is never rewritten by normalize.
  EXPECT_EQ(Read(work / "in.dat"), in);
}

// ---- set

TEST_F(Korvel, SetChangesFieldsAsTheBoxesWould) {
  Write(work / "case.dat", Golden());
  // Flags take t or f, numbers and names are given as text, property members as Property.Member,
  // and a correlation as Cor.first.second.
  Outcome r = Run({"set", "gstwall2d", "case.dat", "EchoData=f", "PltMesh=t", "DumpReact=f", "WallRough=t",
                   "Nsim=500", "GenSeed=1234", "XScale=2.5", "YScale=0.5", "VarFnc=dlsep2", "C.DistName=normal",
                   "C.Mean=10", "C.SD=2", "Phi.DistName=normal", "Phi.TanPhi=f", "Cor.c.phi=0.3"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out + r.err, "");
  // Each changed field rewrites its own line; every other line stays as in the default file.
  auto expected = Lines(GoldenWith({
      {2, "Echo input data to stats file (t/f)? . . . . . .  f"},
      {6, "Plot displaced FE mesh to *.dis (t/f)? . . . . .  t 1"},
      {7, "Output soil force samples? . . . . . . . . . . .  f"},
      {10, "Wall depth in elements [rough?]  . . . . . . . .  16 t"},
      {13, "Cohesion mean, SD, dist  . . . . . . . . . . . .  10 2 normal"},
      {14, "Friction angle mean, SD, dist  . . . . . . . . .  0.57735 0.173205  normal"},
      {20, "Number of realizations . . . . . . . . . . . . .  500"},
      {21, "Generator seed (0 for random seed) . . . . . . .  1234"},
      {22, "Scale of fluctuation in X [and Y] directions . .  2.5 0.5"},
      {23, "Name of covariance function  . . . . . . . . . .  dlsep2"},
  }));
  // Once cohesion is no longer deterministic its correlation with phi is in use, so a correlation
  // row appears, written in %f form; inserting at index 28 makes it the 29th line.
  expected.insert(expected.begin() + 28, "   c              phi           0.300000");
  EXPECT_EQ(Read(work / "case.dat"), Join(expected));
}

// A radio group is set by the text of its item (the number of footings),
// or by a flag for its second item.
TEST_F(Korvel, SetChoosesARadioGroupItemByItsText) {
  // gstfoot2d's own defaults are written first, so this test does not depend on gstwall2d's file.
  ASSERT_EQ(Run({"defaults", "gstfoot2d", "foot.dat"}).status, 0);
  Outcome r = Run({"set", "gstfoot2d", "foot.dat", "NumFoot=2", "FootGap=3"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out + r.err, "");
  // at(10) is the 11th line: the item text 2 sets two footings, with the set width 5 and the new
  // gap 3.
  EXPECT_EQ(Lines(Read(work / "foot.dat")).at(10), "Number of footings, width, gap . . . . . . . . .  2 5 3");
  r = Run({"set", "gstfoot2d", "foot.dat", "NumFoot=3"});
  // An item not in the group is refused, and the message lists the items and the t/f flag.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("NumFoot: no item '3' (one of: 1, 2; or t or f)"), std::string::npos) << r.err;
}

// Each bad assignment follows a good one (Nsim=600), and the file is left byte for byte, so set
// changes nothing unless every assignment is taken. The cases: an unknown field, an unknown
// property member, a word for a number, a decimal comma, a bad flag, an unknown covariance
// function, a correlation whose property is deterministic, an unknown partner, and no equals sign.
TEST_F(Korvel, SetWithABadAssignmentNamesItAndLeavesTheFileAlone) {
  // Cohesion is deterministic in the default file, so its correlation
  // boxes are not in use.
  const struct {
    const char* assignment;
    const char* name;
  } cases[] = {
      {"Bogus=1", "Bogus"},         {"C.Nope=1", "C.Nope"},         {"Nxe=abc", "Nxe"},
      {"XScale=1,5", "XScale"},     {"PltMesh=x", "PltMesh"},       {"VarFnc=dlnone", "VarFnc"},
      {"Cor.c.phi=0.3", "Cor.c.phi"}, {"Cor.phi.zz=0.3", "Cor.phi.zz"}, {"Nsim", "Nsim"},
  };
  // The case file is the default file with element counts 40 and 30.
  const std::string text = GoldenWith({{8, "Number of elements in X and Y directions . . . .  40 30"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    Write(work / "case.dat", text);
    Outcome r = Run({"set", "gstwall2d", "case.dat", "Nsim=600", c.assignment});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.name), std::string::npos) << r.err;
    EXPECT_EQ(Read(work / "case.dat"), text);
  }
}

TEST_F(Korvel, AFileThatCannotBeReadWholeIsNeitherRewrittenNorRun) {
  InstallEngine(0);
  // set, normalize and run each fail on a missing file with the reader's message, and none of them
  // creates it, an output file or the engine's copy.
  for (const char* command : {"set", "normalize", "run"}) {
    SCOPED_TRACE(command);
    std::vector<std::string> args = {command, "gstwall2d", "missing.dat"};
    if (std::string(command) == "set") args.push_back("Nsim=5");
    if (std::string(command) == "normalize") args.push_back("out.dat");
    Outcome r = Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Unable to open missing.dat. Please check path and that the file exists."), std::string::npos);
    EXPECT_FALSE(fs::exists(work / "missing.dat"));
    EXPECT_FALSE(fs::exists(work / "out.dat"));
    EXPECT_FALSE(fs::exists(work / "seen.dat"));
  }
  // A file whose reading stops early keeps its remaining lines.
  const std::string cut = Golden().substr(0, Golden().find("Number of realizations"));
  Write(work / "cut.dat", cut);
  Outcome r = Run({"set", "gstwall2d", "cut.dat", "Nxe=20"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Read(work / "cut.dat"), cut);
}

// ---- run

TEST_F(Korvel, RunWritesTheFileRunsTheEngineAndPrintsTheSummary) {
  InstallEngine(0);
  // The element-count line holds one number; run writes the file first, repeating that number for
  // the second direction.
  const std::string in = GoldenWith({{8, "Number of elements in X and Y directions . . . .  40"}});
  Write(work / "case.dat", in);
  Outcome r = Run({"run", "gstwall2d", "case.dat"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kSummary);
  // The engine's own output goes to korvel's stderr; stdout carries only the summary.
  EXPECT_NE(r.err.find("stand-in engine on case.dat"), std::string::npos) << r.err;
  // The engine was given the file as the form writes it.
  const std::string written = GoldenWith({{8, "Number of elements in X and Y directions . . . .  40 40"}});
  // The file on disk and the engine's copy are the same normalized text, so the engine ran on what
  // was written.
  EXPECT_EQ(Read(work / "case.dat"), written);
  EXPECT_EQ(Read(work / "seen.dat"), written);
}

TEST_F(Korvel, RunWithAFailingEngineSaysWhyItFailed) {
  Write(work / "case.dat", Golden());
  const std::string engine = (dir / "bin" / "stwall2d").string();
  // The first body writes a case.stt whose error paragraph korvel quotes, up to the blank line
  // that ends it; the echo before it and the warning after it are left out. The second body writes
  // no report, so korvel repeats the engine's last output, stdout and stderr together.
  const struct {
    const char* name;
    const char* body;
    std::string err;
  } cases[] = {
      {"error report in the statistics file",
       "echo reading\nprintf 'Echo\\nError: no soil below the wall.\\n  Give a depth.\\n\\nWarning: w\\n\\n' "
       "> case.stt\nexit 4\n",
       "Engine: " + engine +
           "\nreading\nThe run of stwall2d failed (exit status 4). case.stt reports:\nError: no soil below the "
           "wall.\n  Give a depth.\n"},
      {"no report: its last output", "echo starting\necho 'stwall2d: cannot allocate' >&2\nexit 3\n",
       "Engine: " + engine +
           "\nstarting\nstwall2d: cannot allocate\nThe run of stwall2d failed (exit status 3). Its last "
           "output:\nstarting\nstwall2d: cannot allocate\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstallEngineScript(c.body);
    Outcome r = Run({"run", "gstwall2d", "case.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(Korvel, RunWithoutTheEngineInTheBinDirFolderRunsNothing) {
  // The engine is moved out of the BINDIR folder: korvel must not find it anywhere else and must
  // run nothing.
  fs::create_directories(dir / "installed");
  InstallEngine(0);
  fs::rename(dir / "bin" / "stwall2d", dir / "installed" / "stwall2d");
  Write(work / "case.dat", Golden());
  Outcome r = Run({"run", "gstwall2d", "case.dat"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cannot find the engine " + (dir / "bin" / "stwall2d").string() + ". Check the BINDIR set in " +
                       settingsFile + ". Nothing was run.\n");
  EXPECT_FALSE(fs::exists(work / "seen.dat"));
  // Found there, it is named before its output.
  fs::rename(dir / "installed" / "stwall2d", dir / "bin" / "stwall2d");
  r = Run({"run", "gstwall2d", "case.dat"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Engine: " + (dir / "bin" / "stwall2d").string() + "\nstand-in engine on case.dat\n");
}

TEST_F(Korvel, RunWithAFailingCheckRunsNothingUnlessForced) {
  InstallEngine(0);
  // Both element counts are given ("0 32") and the realisation count is already in written form,
  // so writing the file changes nothing and the engine's copy equals the input.
  const std::string in = GoldenWith({{8, "Number of elements in X and Y directions . . . .  0 32"},
                                     {20, "Number of realizations . . . . . . . . . . . . .  -1"}});
  Write(work / "case.dat", in);
  Outcome r = Run({"run", "gstwall2d", "case.dat"});
  EXPECT_EQ(r.status, 1);
  // Without --force only the first failing question is printed, on stdout, and neither the engine
  // nor its statistics file ran.
  EXPECT_EQ(r.out, "You have specified a non-positive number of elements. Do you wish to revise this?\n");
  EXPECT_FALSE(fs::exists(work / "seen.dat"));
  EXPECT_FALSE(fs::exists(work / "case.stt"));
  EXPECT_EQ(Read(work / "case.dat"), in);

  // Forced, every failing question goes to stderr, and the engine runs on the file unchanged.
  r = Run({"run", "--force", "gstwall2d", "case.dat"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kSummary);
  EXPECT_NE(r.err.find("You have specified a non-positive number of elements. Do you wish to revise this?\n"
                       "You have specified a negative number of realizations. Do you wish to revise this?\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(Read(work / "seen.dat"), in);
}

// ---- files that were not read cleanly

// A value the reader could not take, or text it never reached: set and run
// leave the file as it is (run unless --force).
TEST_F(Korvel, AFileNotReadCleanlyIsNeitherRewrittenNorRun) {
  // Each case is a file the reader could not take whole: a word where a number or the seed goes,
  // decimal commas, a line after the last one read, and a last line with no line end. The why text
  // is what korvel gives as the reason.
  InstallEngine(0);
  const struct {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"word for a number", GoldenWith({{9, "Element size in X and Y directions . . . . . . .  abc 0.1"}}),
       "its reading gave the messages above"},
      {"word for the seed", GoldenWith({{21, "Generator seed (0 for random seed) . . . . . . .  zz"}}),
       "its reading gave the messages above"},
      {"decimal comma", GoldenWith({{9, "Element size in X and Y directions . . . . . . .  0,2 0,2"}}),
       "line 9: '0,2' was not read"},
      {"line after the last", Golden() + "Extra remark . . . . . . . . . . . . . . . . . .  5\n",
       "line 36 comes after the last line read"},
      {"last line without its end", Golden() + "no line end", "line 36 has no line end, so it was not read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(work / "case.dat", c.text);
    // set refuses with the reason and keeps the text, so what was not read is not lost.
    Outcome r = Run({"set", "gstwall2d", "case.dat", "Nsim=5"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("korvel: case.dat was not read cleanly and is left as it is: " + std::string(c.why) + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read(work / "case.dat"), c.text);
    // run refuses with the same reason, and the engine never starts.
    r = Run({"run", "gstwall2d", "case.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("korvel: case.dat was not read cleanly, so nothing was run: " + std::string(c.why) + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read(work / "case.dat"), c.text);
    EXPECT_FALSE(fs::exists(work / "seen.dat"));
  }
  // --force runs anyway; the last case (no final line end) is the file run here.
  EXPECT_EQ(Run({"run", "--force", "gstwall2d", "case.dat"}).status, 0);
}

// What the writer changes without losing anything is no unread text.
TEST_F(Korvel, FilesWhoseValuesAreAllReadAreSetAsBefore) {
  // Variants the writer rewrites without losing a value: a capital T, one element count for both,
  // a tab and exponent form, trailing blanks, and an extra empty line at the end.
  const std::string text = GoldenWith({
      {2, "Echo input data to stats file (t/f)? . . . . . .  T"},
      {8, "Number of elements in X and Y directions . . . .  32"},
      {9, "Element size in X and Y directions . . . . . . .  0.10\t1e-1"},
      {20, "Number of realizations . . . . . . . . . . . . .  1000   "},
  }) + "\n";
  Write(work / "case.dat", text);
  Outcome r = Run({"set", "gstwall2d", "case.dat", "Nsim=5"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Every program with the head rows (the reduced frame has no echo flag).
  for (const kit::FrontEnd* fe : kit::FrontEnds()) {
    if (fe->info.minimalFrame) continue;
    const char* id = fe->info.id;
    SCOPED_TRACE(id);
    Write(work / "golden.dat", korvel::testing::Golden(id));
    r = Run({"set", id, "golden.dat", "EchoData=f"});
    EXPECT_EQ(r.status, 0) << r.err;
  }
}

TEST_F(Korvel, SetRefusesATitleThatWouldNotReadBack) {
  Write(work / "case.dat", Golden());
  // A title with a line feed, a carriage return or 256 characters is refused with a message
  // starting "korvel: JobTitle: ", and the file is left unchanged.
  for (const std::string& value : {std::string("two\nlines"), std::string("cr\rinside"), std::string(256, 'x')}) {
    SCOPED_TRACE(value.size());
    Outcome r = Run({"set", "gstwall2d", "case.dat", "JobTitle=" + value});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("korvel: JobTitle: ", 0), 0u) << r.err;
    EXPECT_EQ(Read(work / "case.dat"), Golden());
  }
  // The longest title that reads back.
  const std::string longest(255, 'x');
  ASSERT_EQ(Run({"set", "gstwall2d", "case.dat", "JobTitle=" + longest}).status, 0);
  EXPECT_EQ(Lines(Read(work / "case.dat")).at(0), longest);
  EXPECT_EQ(Run({"check", "gstwall2d", "case.dat"}).status, 0);
}

// ---- run: settings, engine failures, hangs and signals

TEST_F(Korvel, RunPrintsTheSettingsMessagesFirstAndRunsNothingUnlessForced) {
  InstallEngine(0);
  Write(work / "case.dat", Golden());
  // Each of the two messages below ends with the settings file's path, which comes from the
  // fixture.
  const std::string noHelp =
      "KORVEL help root directory not found in korvel.inf file. Please edit " + settingsFile +
      " to provide this location. Using default in paths\n";
  const std::string noViewer =
      "Path name of ghostview not found in korvel.inf file. Ensure that ghostview is installed, and provide the full "
      "path name in " + settingsFile +
      ". Without it, the Postscript output files cannot be viewed under the Results menu. Trying default location in "
      "paths\n";
  // Each case gives the settings file's text (or none), the messages korvel must print first, and
  // where the engine is then looked for.
  const struct {
    const char* name;
    std::optional<std::string> settings;  // none: no settings file
    std::string first;                    // the first lines printed
    bool defaultBin;                      // the engine is looked for in the default folder
                                          // (a file without BINDIR); else in "my", where BINDIR
                                          // is cut at the blank
  } cases[] = {
      {"no settings file", std::nullopt,
       "korvel.inf file not found, or couldn't be opened to read. Check that " + settingsFile +
           " exists and contains directories of KORVEL executables, help files and GhostView. Without it, help "
           "files, ghostview, fieldview, drawfig, etc., routines cannot be found.\n",
       false},
      {"empty", "",
       "KORVEL executables directory not found in korvel.inf file. Please edit " + settingsFile +
           " to provide this location. Using default in paths\n" + noHelp + noViewer,
       true},
      {"blank in a path", "BINDIR " + (dir / "my bin").string() + "\nHELPDIR /h\nGHOSTVIEW /usr/bin/gv\n",
       noHelp + noViewer, false},
  };
  // Without a file of the user's the shared one is read, where one is
  // installed (as in a build whose prefix holds the demo installation).
  const bool sharedFile = fs::exists(KorvelSysconfDir() + "/korvel.inf") || fs::exists("/etc/korvel.inf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its own settings file or removes it, then checks that the messages stop the
    // run and the data file stays as it was.
    if (!c.settings && sharedFile) continue;
    fs::remove(settingsFile);
    if (c.settings) Write(settingsFile, *c.settings);
    Outcome r = Run({"run", "gstwall2d", "case.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.first + "korvel: the settings file " + settingsFile + " gave the messages above; nothing was run\n");
    EXPECT_FALSE(fs::exists(work / "seen.dat"));
    EXPECT_EQ(Read(work / "case.dat"), Golden());
    // Forced, it goes on with what it has: the engine in the default
    // folder, which holds one where this build is installed; where it does
    // not, it says why the engine failed.
    r = Run({"run", "--force", "gstwall2d", "case.dat"});
    EXPECT_EQ(r.err.rfind(c.first, 0), 0u) << r.err;
    const ProgramInfo& wall = kit::FindFrontEnd("gstwall2d")->info;
    // An empty file has no BINDIR, so the default engine path is used; "my bin" is cut at the
    // blank, so the engine is looked for as my/stwall2d.
    const std::string engine =
        c.defaultBin ? PathStyle::Native().defaultEnginePath(wall) : (dir / "my" / "stwall2d").string();
    // Where the default engine is installed the forced run succeeds; with a settings file only the
    // named or default folder is tried; with no file at all the failure comes from trying to
    // execute the engine.
    if (c.defaultBin && fs::exists(engine)) {
      EXPECT_EQ(r.status, 0) << r.err;
    } else if (c.settings) {
      // The folder named (or the installed one, when none is) is the only
      // place the engine is looked for.
      EXPECT_NE(r.err.find("Cannot find the engine " + engine + ". Check the BINDIR set in " + settingsFile +
                           ". Nothing was run.\n"),
                std::string::npos)
          << r.err;
    } else {
      EXPECT_NE(r.err.find("Unable to execute stwall2d. Check that it is in the BINDIR set in " + settingsFile +
                           ".\ncannot be executed: "),
                std::string::npos)
          << r.err;
    }
  }
}

TEST_F(Korvel, EachEngineFailureSaysItsCauseUnderTheRunMessage) {
  Write(work / "case.dat", Golden());
  // The engine's path is printed before its run; the no-execute-bit case expects only the execute
  // message, with no such line before it.
  const std::string announced = "Engine: " + (dir / "bin" / "stwall2d").string() + "\n";
  const std::string unable = "Unable to execute stwall2d. Check that it is in the BINDIR set in " + settingsFile + ".\n";
  const struct {
    const char* name;
    const char* body;
    bool executable;
    std::string err;
  } cases[] = {
      {"exit status", "exit 3\n", true, announced + "The run of stwall2d failed (exit status 3) without saying why.\n"},
      {"crash", "kill -SEGV $$\n", true,
       announced + "The run of stwall2d failed (killed by signal SIGSEGV) without saying why.\n"},
      {"no execute bit", "exit 0\n", false, unable + "cannot be executed: Permission denied\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstallEngineScript(c.body, c.executable);
    Outcome r = Run({"run", "gstwall2d", "case.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
  }
}

// Whether a process is still running (a zombie has ended).
bool Alive(pid_t pid) {
  // /proc/pid/stat gives the state letter two characters after the last ')'; rfind is used because
  // the command name in parentheses can itself contain ')'.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::size_t close = text.rfind(')');
  // A missing process gives empty text and counts as ended, and state Z (a zombie) counts as ended
  // too.
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

bool EndsSoon(pid_t pid) {
  // Polls up to 100 times, 20 ms apart, so a process has about 2 seconds to end.
  for (int k = 0; k < 100 && Alive(pid); ++k) ::usleep(20000);
  return !Alive(pid);
}

// The script starts sleep 60 in the background, writes its pid to child and the shell's own pid to
// engine, then waits, so it hangs for a minute unless both are ended.
constexpr const char* kHangingEngine = "sleep 60 & echo $! > child\necho $$ > engine\nwait\n";

TEST_F(Korvel, ATimeLimitEndsAHangingEngineAndEverythingItStarted) {
  InstallEngineScript(kHangingEngine);
  Write(work / "case.dat", Golden());
  const auto start = std::chrono::steady_clock::now();
  // A 1-second limit; the 10-second bound shows korvel did not wait for the sleep.
  Outcome r = Run({"run", "--timeout", "1", "gstwall2d", "case.dat"});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Engine: " + (dir / "bin" / "stwall2d").string() +
                "\nThe run of stwall2d was cancelled before it finished. The result files it wrote are incomplete, so they "
            "cannot be viewed until a run completes.\nended after the time limit of 1 seconds\n");
  // Both the shell and its background sleep end, so korvel ends the engine's whole process group,
  // not just the engine.
  EXPECT_TRUE(EndsSoon(PidIn("engine")));
  EXPECT_TRUE(EndsSoon(PidIn("child")));
  // A zero, negative, non-numeric or fractional limit is a usage error (status 2).
  for (const char* bad : {"0", "-1", "x", "1.5"}) EXPECT_EQ(Run({"run", "--timeout", bad, "gstwall2d", "case.dat"}).status, 2);
}

TEST_F(Korvel, AnInterruptedKorvelEndsTheEnginesGroupFirst) {
  InstallEngineScript(kHangingEngine);
  Write(work / "case.dat", Golden());
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    fs::remove(work / "engine");
    fs::remove(work / "child");
    // Start returns at once, so the signal can be sent while the engine is still hanging.
    pid_t korvel = Start({"run", "gstwall2d", "case.dat"});
    // Polls up to 500 times, 10 ms apart; engine is written after child, and its pid is checked
    // too, because the file can exist before the pid is in it.
    for (int k = 0; k < 500 && !(fs::exists(work / "child") && fs::exists(work / "engine") && PidIn("engine") > 0);
         ++k)
      ::usleep(10000);
    ASSERT_GT(PidIn("engine"), 0);
    ::kill(korvel, signal);
    Outcome r = Wait(korvel);
    // After ending the engine group and reporting, korvel ends by the same signal it received.
    EXPECT_EQ(r.status, 128 + signal) << "korvel ends by the signal it was sent";
    EXPECT_NE(r.err.find("ended when korvel received " + korvel::SignalName(signal) + "\n"), std::string::npos)
        << r.err;
    EXPECT_TRUE(EndsSoon(PidIn("engine")));
    EXPECT_TRUE(EndsSoon(PidIn("child")));
  }
}

// ---- summary

TEST_F(Korvel, SummaryPrintsWhatTheSummaryWindowWouldHold) {
  // summary takes the base name (old) and reads old.stt: the heading is dropped, and the warning
  // paragraph comes first, then the seed line and the lines from the statistics line on.
  Write(work / "old.stt",
        "Heading\n"
        "Warning: few realisations\n"
        "  only 10 were asked for\n"
        "\n"
        "Initial generator seed = 99\n"
        "Statistics based on 10 realizations\n"
        "mean 1\n");
  Outcome r = Run({"summary", "gstwall2d", "old"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "\n"
            "Warning: few realisations\n"
            "  only 10 were asked for\n"
            "Initial generator seed = 99\n"
            "\n"
            "Statistics based on 10 realizations\n"
            "\n"
            "mean 1\n");
}

TEST_F(Korvel, SummaryWithoutAUsableStatisticsFileFails) {
  // short has no statistics line, and noseed has statistics but no seed line.
  Write(work / "short.stt", "Data file echo\nRealisation 1 done\n");
  Write(work / "noseed.stt", "Statistics based on 10 realizations\nmean 1\n");
  const struct {
    const char* base;
    const char* message;
  } cases[] = {
      {"missing", "Results file, missing.stt, not found! Run STWALL2D before viewing summary.\n"},
      {"short",
       "Ouput results file, short.stt, ended prematurely. No summary available. Please check input STWALL2D data "
       "file and rerun.\n"},
      {"noseed", "Couldn't find the generator seed from results file noseed.stt\n"},
  };
  // Each unusable file gives status 1 and one message on stderr, with nothing on stdout.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    Outcome r = Run({"summary", "gstwall2d", c.base});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message);
  }
}

// ---- usage

TEST_F(Korvel, UsageErrorsExitWith2) {
  // Missing arguments, an unknown command or program, extra arguments and a missing file all give
  // status 2, a message on stderr and nothing on stdout.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"programs", "extra"},
      {"defaults"},
      {"defaults", "gstnothing"},
      {"defaults", "gstwall2d", "a.dat", "b.dat"},
      {"check", "gstwall2d"},
      {"normalize", "gstwall2d", "in.dat"},
      {"set", "gstwall2d", "case.dat"},
      {"run", "gstwall2d"},
      {"run", "--force"},
      {"summary", "gstwall2d"},
  };
  for (const auto& args : cases) {
    std::string trace;
    for (const auto& a : args) trace += a + " ";
    SCOPED_TRACE(trace);
    Outcome r = Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
  // The working folder is still empty, so a usage error creates no file.
  EXPECT_TRUE(fs::is_empty(work)) << "a usage error writes nothing";
}

TEST_F(Korvel, HelpForTheCommandAndEachSubcommand) {
  // --help and -h both print the command's usage on stdout with status 0, and it names every
  // subcommand.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}}) {
    Outcome r = Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: korvel ", 0), 0u) << r.out;
    for (const char* command : {"programs", "defaults", "check", "normalize", "set", "run", "summary"})
      EXPECT_NE(r.out.find(std::string("  ") + command + " "), std::string::npos) << command;
  }
  // Each subcommand's --help prints its own usage line, with nothing on stderr.
  for (const char* command : {"programs", "defaults", "check", "normalize", "set", "run", "summary"}) {
    SCOPED_TRACE(command);
    Outcome r = Run({command, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind(std::string("usage: korvel ") + command, 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
  }
  // Asking for help writes no file.
  EXPECT_TRUE(fs::is_empty(work));
}

}  // namespace
}  // namespace korvel::cli
