// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/dataline.h"
#include "core/environment.h"
#include "core/summary.h"
#include "core/summarywin.h"
#include "kit/registry.h"
#include "support/fake_dialogs.h"
#include "support/fakes.h"

namespace korvel {
namespace {

using Lines = std::vector<std::string>;
using Outcome = SummaryOutcome;

// Appends the process id so separate test processes sharing TempDir() never write the same file;
// the name is appended directly to TempDir(), so it separates the files within one process.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "korvel_summary_" + std::to_string(::getpid()) + "_" + name;
}

// Binary mode keeps CR and NUL bytes as given. The temporary ofstream is destroyed at the end of
// the statement, which flushes and closes the file before the path is returned.
std::string WriteTemp(const std::string& name, const std::string& bytes) {
  const std::string path = TempPath(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// On a missing result the failed expectation is recorded and an empty SummaryResult is returned,
// so the caller's comparisons still run and report what differs.
SummaryResult Extract(const std::string& text, SummaryVariant variant = SummaryVariant::Standard) {
  const std::string path = WriteTemp("extract.stt", text);
  auto result = ExtractSummaryFile(path, variant);
  // The file is removed before the result is checked, so a failed extraction leaves nothing
  // behind.
  std::remove(path.c_str());
  EXPECT_TRUE(result.has_value());
  return result ? *result : SummaryResult{};
}

// In the cases below, lines always begins with an empty string, because every summary starts with
// one empty line.
struct Case {
  const char* what;
  SummaryVariant variant;
  std::string file;
  Outcome outcome;
  Lines lines;
};

TEST(SummaryExtraction, MarkersReportsAndOutcomes) {
  const auto S = SummaryVariant::Standard;
  const auto B = SummaryVariant::Bank;
  // Rules the cases show: a line containing Error or Warning opens a block that is copied up to,
  // but not including, the next empty line or the end of the file. A seed line and a Statistics
  // line are each followed by an added empty line. After the Statistics line every remaining line
  // is copied, empty ones included. In Bank only the seed ends the scan, and the lines after it
  // are copied.
  const std::vector<Case> cases = {
      {"warning block, seed, statistics and the rest", S,
       "echo of input\n\n*** Warning: no convergence\n  in realization 3\n\nskipped\n"
       "Initial generator seed = 1234\nskipped too\nStatistics based on 100 realizations\nmean 1.5\n\nsd 0.2\n",
       Outcome::Shown,
       {"", "*** Warning: no convergence", "  in realization 3", "Initial generator seed = 1234", "",
        "Statistics based on 100 realizations", "", "mean 1.5", "", "sd 0.2"}},
      {"a heading with the word Error opens a block; the file then ends", S,
       "Error estimates (percent)\nrow 1\n\nrow 2\n", Outcome::Shown, {"", "Error estimates (percent)", "row 1"}},
      {"an error block runs to the end of the file", S, "start\n*** Error: singular matrix\nat element 12\n",
       Outcome::Shown, {"", "*** Error: singular matrix", "at element 12"}},
      {"markers inside a report are part of the report", S,
       "Error:\nStatistics based on nothing\n\nInitial generator seed = 1\nStatistics based on 5\nx\n", Outcome::Shown,
       {"", "Error:", "Statistics based on nothing", "Initial generator seed = 1", "", "Statistics based on 5", "",
        "x"}},
      {"two seed lines", S, "Initial generator seed = 1\nInitial generator seed = 2\nStatistics based on 5\nx\n",
       Outcome::SeedMissing,
       {"", "Initial generator seed = 1", "", "Initial generator seed = 2", "", "Statistics based on 5", ""}},
      {"no seed line", S, "Statistics based on 5\nx\n", Outcome::SeedMissing, {"", "Statistics based on 5", ""}},
      {"seed after the statistics line", S, "Statistics based on 5\nInitial generator seed = 1\n",
       Outcome::SeedMissing, {"", "Statistics based on 5", ""}},
      {"no markers at all", S, "just\nsome\noutput\n", Outcome::Premature, {""}},
      {"seed only", S, "Initial generator seed = 9\nmore\n", Outcome::Premature, {"", "Initial generator seed = 9", ""}},
      {"empty file", S, "", Outcome::Premature, {""}},
      {"CR before LF dropped, other CRs kept; a last line without LF is not used", S,
       "Initial generator seed = 1\r\nStatistics based on 5\r\na\rb\r\n\r\nlast",
       Outcome::Shown, {"", "Initial generator seed = 1", "", "Statistics based on 5", "", "a\rb", ""}},
      {"a marker without the LF of its line is never read", S, "x\nWarning", Outcome::Premature, {""}},
      {"case matters", S, "error\nwarning\nINITIAL GENERATOR SEED\nstatistics based on\n", Outcome::Premature, {""}},
      {"gstbank: results follow the seed; Statistics based on is not a marker", B,
       "Statistics based on 5\nWarning: slow\n\nInitial generator seed = 3\nFS = 1.4\nStatistics based on 5\n",
       Outcome::Shown,
       {"", "Warning: slow", "Initial generator seed = 3", "", "FS = 1.4", "Statistics based on 5"}},
      {"gstbank: no seed line", B, "Statistics based on 5\nx\n", Outcome::Premature, {""}},
  };
  // SCOPED_TRACE attaches the case's description to any failure, because every case runs in one
  // loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SummaryResult r = Extract(c.file, c.variant);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.lines, c.lines);
  }
}

TEST(SummaryExtraction, LinesHoldAtMost511CharactersAndEndAtANul) {
  const std::string x511(511, 'x');
  // The first line is 511 x's and then more text; only the first 511 characters are kept, and the
  // rest of that physical line is dropped rather than read as a new line, so its Error is not
  // seen. In the second line the NUL hides everything after "Err". The same cap drops "yz" and the
  // CR after the x's. With 510 w's, the CR before the LF is dropped as usual. "cd" after the NUL
  // is lost.
  const std::string file = x511 + "Error beyond the stored characters\n"  // not a marker
                           + std::string("Err") + '\0' + "Warning after a NUL\n"  // not a marker
                           + "Initial generator seed = 1\n" + "Statistics based on 5\n" + x511 + "yz\r\n" +
                           std::string(510, 'w') + "\r\n" + "ab" + '\0' + "cd\n";
  const SummaryResult r = Extract(file);
  EXPECT_EQ(r.outcome, Outcome::Shown);
  EXPECT_EQ(r.lines, (Lines{"", "Initial generator seed = 1", "", "Statistics based on 5", "", x511,
                            std::string(510, 'w'), "ab"}));
}

// Files are read in large blocks: a marker line that straddles a power-of-two
// offset (where a block is likely to end) after a long stretch without
// markers must still be found whole, whether the offset falls before the
// marker or inside it.
TEST(SummaryExtraction, MarkerLinesAcrossPowerOfTwoOffsets) {
  // With split 3 the power-of-two offset lies in the leading dashes, before the word; with split
  // 43 it falls on the 'n' of "Warning", because the dashes fill positions 0 to 39.
  for (int split : {3, 43}) {
    SCOPED_TRACE(split);
    std::string file;
    Lines expected{""};
    // k from 10 to 22 puts marker lines near offsets from 1 KiB up to 4 MiB, so the file is a
    // little over 4 MiB.
    for (int k = 10; k <= 22; ++k) {
      const std::size_t lineStart = (std::size_t{1} << k) - static_cast<std::size_t>(split);
      while (lineStart - file.size() > 101) file += std::string(100, 'f') + "\n";
      // This last filler line holds 0 to 100 f's, so the marker line starts exactly at lineStart.
      // The f's and empty lines contain no marker and never enter the summary.
      file += std::string(lineStart - file.size() - 1, 'f') + "\n";
      const std::string line = std::string(40, '-') + "Warning at " + std::to_string(k);
      // The empty line closes the Warning block, so only the marker line itself is expected.
      file += line + "\n\n";
      expected.push_back(line);
    }
    const SummaryResult r = Extract(file);
    // No Statistics line appears, so the outcome is Shown only because Warning blocks were found.
    EXPECT_EQ(r.outcome, Outcome::Shown);
    EXPECT_EQ(r.lines, expected);
  }
}

// The summary read plainly, line by line with ReadDataLine: the definition
// the block reader must agree with on any bytes.
SummaryResult PlainSummary(const std::string& path, SummaryVariant variant) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // A buffer of kTextLineSize bytes, passed to ReadDataLine as its size, which is where the
  // 511-character cap tested above comes from.
  char buf[kTextLineSize];
  // ReadDataLine returns -1 when no further line can be read; every other return value counts as a
  // line.
  auto next = [&] { return ReadDataLine(f, buf, sizeof buf) != -1; };
  SummaryResult r;
  // Every summary starts with one empty line, whatever the file holds.
  r.lines.emplace_back();
  auto add = [&](const char* s) { r.lines.emplace_back(s); };
  // Copies every remaining line, empty lines included, until the end of the file.
  auto rest = [&] {
    while (next()) add(buf);
  };
  const bool bank = variant == SummaryVariant::Bank;
  // reports counts Error and Warning blocks; markers counts seed and Statistics lines together, so
  // exactly one seed followed by a Statistics line makes 2.
  int reports = 0, markers = 0;
  r.outcome = Outcome::Premature;
  while (next()) {
    // This test comes first, so a line holding both Error and a seed or Statistics marker opens a
    // report.
    if (std::strstr(buf, "Error") || std::strstr(buf, "Warning")) {
      add(buf);
      while (next() && buf[0] != '\0') add(buf);
      ++reports;
    } else if (std::strstr(buf, "Initial generator seed")) {
      add(buf);
      add("");
      ++markers;
      // In Bank, the first seed line ends the scan and everything after it is the summary.
      if (bank) {
        rest();
        r.outcome = Outcome::Shown;
        break;
      }
    } else if (!bank && std::strstr(buf, "Statistics based on")) {
      add(buf);
      add("");
      // For example, two seed lines and then Statistics make markers 3, and Statistics with no
      // seed before it makes 1; both give SeedMissing. The break means later lines are never
      // looked at.
      if (++markers == 2) rest();
      r.outcome = markers == 2 ? Outcome::Shown : Outcome::SeedMissing;
      break;
    }
  }
  // Reached when no Statistics line (Standard) or seed line (Bank) ended the scan. Any report
  // block then makes a summary, for example the "Error estimates" case; otherwise the file ended
  // prematurely.
  if (r.outcome == Outcome::Premature && reports != 0) r.outcome = Outcome::Shown;
  std::fclose(f);
  return r;
}

// Files of a few hundred kilobytes to a few megabytes (so lines and markers
// fall across the reader's blocks) with long lines, CRs, NULs, empty lines
// and markers placed rarely at any column.
std::string RandomSttFile(std::mt19937& rng) {
  static const char* const kMarkers[] = {"Error", "Warning", "Initial generator seed", "Statistics based on"};
  std::uniform_int_distribution<int> perMille(0, 999), per10k(0, 9999);
  // Files of 100000 to 3099999 bytes.
  const std::size_t size = 100000 + rng() % 3000000;
  // Each line gets a 1 to 3 in 10000 chance of holding a marker.
  const int markerRate = 1 + static_cast<int>(rng() % 3);  // per 10000 lines
  std::string out;
  while (out.size() < size) {
    // About 2% of lines are long (400 to 2399 characters), well over the 511-character cap; the
    // rest have 0 to 89 characters.
    const std::size_t len = perMille(rng) < 20 ? 400 + rng() % 2000 : rng() % 90;
    std::string line;
    // The alphabet has 24 characters, so the modulus never reaches the literal's terminating NUL.
    // It includes 'E', 'r' and spaces but cannot spell a marker by chance.
    for (std::size_t i = 0; i < len; ++i) line += "Eabcdefr o0123456789.+- "[rng() % 24];
    if (per10k(rng) < markerRate) line.insert(rng() % (line.size() + 1), kMarkers[rng() % 4]);
    const int kind = perMille(rng);
    // Lines are altered by kind: 0.5% get a NUL at a random position, which may cut a marker
    // short; 9.5% become empty, which ends report blocks; 5% get a CR before the LF.
    if (kind < 5 && !line.empty()) line[rng() % line.size()] = '\0';
    if (kind >= 5 && kind < 100) line.clear();
    if (kind >= 100 && kind < 150) line += '\r';
    out += line;
    out += '\n';
  }
  // Half of the files end with an unterminated line containing Error, so both readers must treat a
  // last line without LF alike.
  if (rng() % 2) out += "unterminated Error line";
  return out;
}

TEST(SummaryExtraction, AgreesWithPlainLineByLineReading) {
  // A fixed seed makes the same 24 files on every run.
  std::mt19937 rng(20240611);
  for (int i = 0; i < 24; ++i) {
    // i = 0, 3, ..., 21 are Bank: 8 of the 24 files.
    const auto variant = i % 3 == 0 ? SummaryVariant::Bank : SummaryVariant::Standard;
    SCOPED_TRACE("file " + std::to_string(i));
    const std::string path = WriteTemp("random.stt", RandomSttFile(rng));
    const SummaryResult expected = PlainSummary(path, variant);
    const auto got = ExtractSummaryFile(path, variant);
    std::remove(path.c_str());
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->outcome, expected.outcome);
    EXPECT_EQ(got->lines, expected.lines);
  }
}

TEST(SummaryExtraction, MissingFileGivesNothing) {
  // A file that cannot be opened yields no result at all, not a Premature outcome.
  EXPECT_FALSE(ExtractSummaryFile(TempPath("no_such.stt"), SummaryVariant::Standard).has_value());
}

TEST(SummaryMessages, NameTheFileAndTheEngine) {
  const std::string f = "c:\\runs\\wall.stt";
  EXPECT_EQ(SummaryNotFoundMessage(kit::Program("gstwall2d"), f),
            "Results file, c:\\runs\\wall.stt, not found! Run STWALL2D before viewing summary.");
  EXPECT_EQ(SummaryNotFoundMessage(kit::Program("gstbank"), f),
            "Results file, c:\\runs\\wall.stt, not found! Run STBANK2D before viewing summary.");
  struct Row {
    const char* program;
    Outcome outcome;
    const char* text;
  };
  // The SeedMissing wording differs between programs, and a Shown outcome gives an empty message.
  const Row rows[] = {
      {"gstwall2d", Outcome::SeedMissing, "Couldn't find the generator seed from results file c:\\runs\\wall.stt"},
      {"gstsink3d", Outcome::SeedMissing, "Couldn't find the generator seed from results file c:\\runs\\wall.stt"},
      {"gstlevee2d", Outcome::SeedMissing,
       "Couldn't find both the initial generator seed and 'Statistics based on' lines from results file "
       "c:\\runs\\wall.stt"},
      {"gstseep2d", Outcome::SeedMissing,
       "Couldn't find the initial generator seed from results file c:\\runs\\wall.stt"},
      {"gstseep3d", Outcome::SeedMissing,
       "Couldn't find the initial generator seed from results file c:\\runs\\wall.stt"},
      {"gstfoot2d", Outcome::Premature,
       "Ouput results file, c:\\runs\\wall.stt, ended prematurely. No summary available. Please check input "
       "STFOOT2D data file and rerun."},
      {"gstbank", Outcome::Premature,
       "Ouput results file, c:\\runs\\wall.stt, ended prematurely. No summary available. Please check input "
       "STBANK2D data file and rerun."},
      {"gstwall2d", Outcome::Shown, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.program);
    EXPECT_EQ(SummaryFailureMessage(kit::Program(r.program), r.outcome, f), r.text);
  }
}

// The summary window.

using testing::FakePrinter;

using testing::NoRunner;

// Members are initialised in declaration order, so good is written after the form exists and is
// removed in TearDown. The printer cancels its dialog, and the form is built for gstwall2d, which
// sets the program name in the messages.
class SummaryWindow : public ::testing::Test {
 protected:
  testing::FakeDialogs dialogs;
  NoRunner runner;
  FakePrinter printer = testing::CancellingPrinter();
  Environment env{PathStyle::Windows(), dialogs, runner, printer};
  TSummaryForm form{kit::Program("gstwall2d"), env};
  const std::string good = WriteTemp("good.stt", "Initial generator seed = 7\nStatistics based on 9\nmean 2\n");
  // What the memo holds for good: the leading empty line, then the seed and Statistics lines, each
  // followed by an empty line, then the rest of the file.
  const Lines goodLines{"", "Initial generator seed = 7", "", "Statistics based on 9", "", "mean 2"};

  void TearDown() override { std::remove(good.c_str()); }
};

TEST_F(SummaryWindow, Design) {
  EXPECT_EQ(form.caption(), "Summary");
  EXPECT_EQ(form.width(), 696);
  EXPECT_EQ(form.height(), 492);
  EXPECT_EQ(form.color(), 0xFFFFFFu);
  EXPECT_TRUE(form.SumLabel.centered());
  EXPECT_EQ(form.SumMemo.height(), 410);
  EXPECT_EQ(form.SumMemo.fontName(), "Courier New");
  EXPECT_EQ(form.SumMemo.fontSize(), 8);
  EXPECT_TRUE(form.SumMemo.scrollBar());
  // The memo is editable, and printing uses its current text, as PrintsWhatTheMemoHolds shows.
  EXPECT_FALSE(form.SumMemo.readOnly());
  EXPECT_EQ(form.PrintSummaryButton.caption(), "Print");
  EXPECT_EQ(form.SummaryCancelButton.caption(), "Close");
  for (auto* b : {&form.PrintSummaryButton, &form.SummaryCancelButton}) {
    EXPECT_EQ(b->width(), 60);
    EXPECT_EQ(b->height(), 25);
  }
}

TEST_F(SummaryWindow, ShowsTheSummaryUnderTheJobTitle) {
  EXPECT_TRUE(form.ViewSummary(good, "Wall job", false));
  // The third argument false means the stale-form question is not asked.
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(form.showing());
  EXPECT_EQ(form.SumLabel.caption(), "Wall job");
  EXPECT_EQ(form.SumMemo.lines(), goodLines);
  form.SummaryCancelButton.fireClick();
  EXPECT_FALSE(form.showing());
}

TEST_F(SummaryWindow, MissingFileLeavesTheWindowAlone) {
  form.ViewSummary(good, "first", false);
  const std::string missing = TempPath("missing.stt");
  // Even with true passed as the third argument, a missing file gives only the not-found message
  // and no stale question, so the file is checked first; the window keeps its earlier contents and
  // title.
  EXPECT_FALSE(form.ViewSummary(missing, "second", true));
  EXPECT_EQ(dialogs.take(),
            Lines{"Error: Results file, " + missing + ", not found! Run STWALL2D before viewing summary."});
  EXPECT_TRUE(form.showing());
  EXPECT_EQ(form.SumLabel.caption(), "first");
}

TEST_F(SummaryWindow, ChangedFormAsksFirst) {
  form.ViewSummary(good, "first", false);
  const std::string other = WriteTemp("other.stt", "Warning: w\n");
  // Declining the stale question returns false and leaves the earlier summary in place.
  dialogs.staleAnswers = {false};
  EXPECT_FALSE(form.ViewSummary(other, "second", true));
  EXPECT_EQ(dialogs.take(), Lines{"Stale: Form has changed. You will be viewing an old summary."});
  EXPECT_TRUE(form.showing());
  EXPECT_EQ(form.SumMemo.lines(), goodLines);

  dialogs.staleAnswers = {true};
  // The file has no seed but does have a Warning block, so the outcome is Shown.
  EXPECT_TRUE(form.ViewSummary(other, "second", true));
  EXPECT_EQ(dialogs.take().size(), 1u);
  EXPECT_EQ(form.SumMemo.lines(), (Lines{"", "Warning: w"}));
  std::remove(other.c_str());
}

TEST_F(SummaryWindow, NoSummaryClosesTheWindowAndSaysWhy) {
  form.ViewSummary(good, "first", false);
  const std::string bad = WriteTemp("bad.stt", "Statistics based on 9\nmean 2\n");
  // A SeedMissing outcome hides the window, yet the memo still holds the lines read before the
  // scan stopped.
  EXPECT_FALSE(form.ViewSummary(bad, "second", false));
  EXPECT_EQ(dialogs.take(), Lines{"Error: Couldn't find the generator seed from results file " + bad});
  EXPECT_FALSE(form.showing());
  EXPECT_EQ(form.SumMemo.lines(), (Lines{"", "Statistics based on 9", ""}));
  std::remove(bad.c_str());
}

TEST_F(SummaryWindow, PrintsWhatTheMemoHolds) {
  form.ViewSummary(good, "job", false);
  // CancellingPrinter cancels the print dialog, so no job is made.
  form.PrintSummaryButton.fireClick();  // dialog cancelled
  EXPECT_TRUE(printer.jobs.empty());

  form.SumMemo.userEdit({"edited by the user"});
  printer.metrics = PrinterMetrics{600, 600, 5100, 6600};
  form.PrintSummaryButton.fireClick();
  ASSERT_EQ(printer.jobs.size(), 1u);
  const PrintJob& job = printer.jobs[0];
  EXPECT_EQ(job.title, "STWALL2D Results Summary");
  ASSERT_EQ(job.pages.size(), 1u);
  const auto& ops = job.pages[0].ops;
  // ops[2], the rule, is not checked.
  ASSERT_EQ(ops.size(), 4u);  // heading, the line, rule, page number
  EXPECT_EQ(ops[0].text, "STWALL2D Results Summary");
  // The printed line is the user's edit, not the file's text, so printing reads the memo.
  EXPECT_EQ(ops[1].text, "edited by the user");
  EXPECT_EQ(ops[3].text, "Page: 1");
  EXPECT_TRUE(form.showing());
}

}  // namespace
}  // namespace korvel
