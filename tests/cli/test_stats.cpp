// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// korvel stats, run as the built executable on a small sample file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace korvel::cli {
namespace {

namespace fs = std::filesystem;

// Result of one run: the exit status, the captured stdout and stderr, and each stdout line split
// at its first ": " into a key and a value.
struct Outcome {
  // Stays -1 when the child did not exit normally, for instance when a signal killed it.
  int status = -1;
  std::map<std::string, std::string> figures;  // key: value lines of the output
  std::string out, err;
};

// Each test gets a fresh temp directory holding the sample capacity file, and teardown removes the
// directory again.
class KorvelStats : public ::testing::Test {
 protected:
  KorvelStats() {
    // The pid in the name keeps concurrent runs of the test binary from sharing one directory.
    dir = fs::temp_directory_path() / ("korvel-stats-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Reactions 1..10 (with a NaN and a word), moments 10 times as large.
    std::ofstream(dir / "wall.cap") << "# reaction moment\n1 10\n2 20\nnan 0\n3 30\n4 40\n5 50\nabc 0\n"
                                       "6 60\n7 70\n8 80\n9 90\n10 100\n";
  }
  // remove_all also deletes the stderr capture and any run.* files the tests wrote.
  ~KorvelStats() override { fs::remove_all(dir); }

  // The arguments are the test's own words: no blank or quote in them.
  Outcome Stats(const std::string& args) const {
    // stderr is sent to a file because popen captures only stdout.
    const std::string err = (dir / "stderr").string();
    // The command goes through the shell, so args are split at blanks, and a backslash before a
    // blank keeps a multiword caption as one argument.
    std::string command = std::string(KORVEL_EXE) + " stats " + args + " 2>" + err;
    Outcome o;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
      o.out += line;
      // Drops the last character, the newline that fgets keeps, before searching for the
      // separator.
      std::string text(line, std::strlen(line) - 1);
      auto colon = text.find(": ");
      // find returns the first ": ", so a value may itself contain ": ", and a repeated key keeps
      // only its last value.
      if (colon != std::string::npos) o.figures[text.substr(0, colon)] = text.substr(colon + 2);
    }
    int status = ::pclose(pipe);
    // WEXITSTATUS is read only after WIFEXITED confirms a normal exit.
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    o.err.assign(std::istreambuf_iterator<char>(in), {});
    return o;
  }

  // Tests pass the path without an extension; the rows below show the program choosing it, which
  // is .cap for gstwall2d.
  std::string base() const { return (dir / "wall").string(); }
  fs::path dir;
};

// With --threshold 3 --below, the reactions 1, 2 and 3 fail, giving 3 of 10.
TEST_F(KorvelStats, PrintsTheTableAndProbabilitiesOneFigureALine) {
  Outcome o = Stats("gstwall2d " + base() + " ViewEarthHist --threshold 3 --below");
  ASSERT_EQ(o.status, 0) << o.err;
  // Every line is one figure.
  std::size_t lines = 0;
  for (char c : o.out) lines += c == '\n';
  // A key printed twice would be stored once in the map, so this check fails on duplicates too.
  EXPECT_EQ(lines, o.figures.size());
  // The 12 records are the data lines after the header; nan and abc are skipped once each, which
  // leaves n = 10.
  const std::map<std::string, std::string> expected = {
      {"column", "1"},
      {"quantity", "Wall Reaction"},
      {"records", "12"},
      {"skipped_nonfinite", "1"},
      {"skipped_unreadable", "1"},
      {"n", "10"},
      {"mean", "5.5"},
      {"sd", "3.02765"},  // sqrt(82.5 / 9)
      {"cov", "0.550482"},
      {"min", "1"},
      {"max", "10"},
      {"skewness", "0"},
      {"q05", "1.45"},  // rank 0.45
      {"q50", "5.5"},
      {"q95", "9.55"},
      {"fit", "normal (no fit chosen)"},
      {"threshold", "3"},
      {"failure", "below"},
      {"failures", "3 of 10"},
      {"pf", "0.3"},
      {"pf_lower", "0.107791"},  // Wilson, 3 of 10
      {"pf_upper", "0.603222"},
      {"beta", "0.524401"},  // -Phi^-1(0.3)
  };
  // operator[] inserts an empty string for a missing key, so an absent figure shows up as a
  // mismatch instead of throwing.
  for (const auto& [key, value] : expected) EXPECT_EQ(o.figures[key], value) << key;
  // Phi((3 - 5.5) / 3.02765)
  EXPECT_NEAR(std::stod(o.figures["fitted_pf"]), 0.204481, 1e-6);
}

TEST_F(KorvelStats, KindAndItemByNameCaptionOrNumber) {
  // The same moment column is reached by kind name plus caption, by caption plus item number 2,
  // and by kind number 0 plus a lowercase caption.
  for (const char* args : {"ViewEarthHist Overturning\\ Moment", "earth\\ forces 2", "0 overturning\\ moment"}) {
    SCOPED_TRACE(args);
    Outcome o = Stats("gstwall2d " + base() + " " + args + " --threshold 95 --above");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.figures["column"], "2");
    EXPECT_EQ(o.figures["mean"], "45.8333");  // the rows with a bad reaction have a moment of 0: 550 / 12
    // Only the moment 100 exceeds 95, and all 12 rows count because a moment of 0 is finite.
    EXPECT_EQ(o.figures["failures"], "1 of 12");
  }
}

// Usage and lookup errors, including an item number out of range, exit with 2, and an unopenable
// file exits with 1; in every case stdout stays empty.
TEST_F(KorvelStats, ErrorsAndTheirStatuses) {
  const struct {
    std::string args;
    int status;
    const char* says;
  } cases[] = {
      {"gstwall2d " + base() + " NoSuchHist", 2, "has no histogram kind 'NoSuchHist'"},
      {"gstwall2d " + base() + " ViewEarthHist Torque", 2, "no quantity 'Torque'"},
      {"gstwall2d " + base() + " ViewEarthHist 9", 2, "no quantity '9'"},
      {"gstwall2d " + base() + " ViewEarthHist --below", 2, "usage: korvel stats"},
      {"gstwall2d " + base() + " ViewEarthHist --threshold x", 2, "'x' is not a number"},
      {"gstwall2d " + base(), 2, "usage: korvel stats"},
      {"gstwall2d " + (dir / "none").string() + " ViewEarthHist", 1, "cannot open"},
      {"gstbank2d " + base() + " 0", 2, "has no histogram kind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome o = Stats(c.args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_TRUE(o.out.empty());
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
}

// Each program at its defaults (no BASENAME.dat): the quantity's name and
// the side on which it fails when the threshold is given alone; a demo
// engine's statistics file is named first.
TEST_F(KorvelStats, QuantitiesAreNamedAndFailOnTheirOwnSide) {
  const struct {
    const char *program, *extension, *kind, *quantity, *side;
  } rows[] = {
      {"gstsink2d", ".set", "ViewSetHist", "Settlement at node 21", "above"},
      {"gstsink2d", ".dif", "ViewDifHist", "Differential settlement 21-41", "above"},
      {"gstsink3d", ".set", "ViewSetHist", "Settlement of footing 1", "above"},
      {"gstsink3d", ".dif", "ViewDifHist", "Differential settlement of footings 1-2", "above"},
      {"gstfoot2d", ".cap", "ViewBearHist", "Bearing capacity of footing 1", "below"},
      {"gstcol2d", ".cap", "ViewPillHist", "Pillar Capacity", "below"},
      {"gstwall2d", ".cap", "ViewEarthHist", "Wall Reaction", "below"},
      {"gstseep2d", ".flo", "ViewFlowHist", "Flow Rate", "above"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.program) + " " + r.kind);
    // The values 1 to 4 with threshold 2 give a valid run for each program, and each row writes
    // its own extension, so the file must be found through the program.
    std::ofstream(dir / (std::string("run") + r.extension)) << "1\n2\n3\n4\n";
    const std::string args = std::string(r.program) + " " + (dir / "run").string() + " " + r.kind;
    Outcome o = Stats(args + " --threshold 2");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.figures["quantity"], r.quantity);
    EXPECT_EQ(o.figures["failure"], r.side);
    // Without a .stt file beside the data, no engine line is printed.
    EXPECT_EQ(o.figures.count("engine"), 0u);
    // A side given wins.
    EXPECT_EQ(Stats(args + " --threshold 2 --below").figures["failure"], "below");
  }

  // The file is written after the loop so that the earlier rows ran without it.
  std::ofstream(dir / "run.stt") << "KORVEL demo engine stsink2d\nClosed-form estimate\n";
  Outcome o = Stats("gstsink2d " + (dir / "run").string() + " ViewSetHist");
  ASSERT_EQ(o.status, 0) << o.err;
  // The engine figure comes first, before the table.
  EXPECT_EQ(o.out.substr(0, o.out.find('\n')),
            "engine: demo stand-in: closed-form estimates that are not finite-element results");
}

}  // namespace
}  // namespace korvel::cli
