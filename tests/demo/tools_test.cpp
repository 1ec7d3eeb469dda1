// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The built demo programs run as the front-ends run them: in the folder of
// the data, with the option text split into words.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/process.h"
#include "demo/formats.h"
#include "scratch_dir.h"
#include "support/paths.h"

namespace korvel::demo {
namespace {

using testing_support::ScratchDir;

std::string Tool(const std::string& name) { return KorvelDemoToolDir() + "/" + name; }

struct ToolRun {
  int status;
  std::string output;
};

// Splits the option text on white space, so repeated spaces give no empty words, then runs the
// tool in the scratch folder and gathers all its output through the callback.
ToolRun RunTool(const ScratchDir& dir, const std::string& name, const std::string& arguments) {
  Command c;
  c.program = Tool(name);
  std::istringstream in(arguments);
  for (std::string w; in >> w;) c.args.push_back(w);
  c.workDir = dir.path().string();
  c.display = name + " " + arguments;
  ToolRun r{0, {}};
  r.status = RunAndWait(c, [&](const std::string& text) { r.output += text; });
  return r;
}

// A .cap file of 200 realisations with four columns.
std::string CapFile() {
  std::string text;
  for (int i = 0; i < 200; ++i) {
    // Midpoints (i + 0.5) / 200 keep u strictly inside 0 to 1; the other three columns are fixed
    // multiples of the reaction.
    double u = (i + 0.5) / 200.0;
    double reaction = 40.0 + 8.0 * std::sin(7.0 * u) + 10.0 * u;
    double row[] = {reaction, reaction * 1.6 / 3.0, reaction * 0.9, reaction * 0.9 * 1.6 / 3.0};
    text += FormatSampleRow(row);
  }
  return text;
}

// PostScript here means text that starts with %!PS and contains %%EOF; rfind from position 0 is a
// starts-with test.
bool IsPostScript(const std::string& text) { return text.rfind("%!PS", 0) == 0 && text.find("%%EOF") != std::string::npos; }

TEST(DemoTools, HistogramPipelineWritesTheDescriptionThenThePlot) {
  ScratchDir dir;
  dir.write("stwall2d.cap", CapFile());

  // The expected axis line follows from -e: the origin is (1.75, 1.25), with 1.75 + 6.00 = 7.75
  // across and 1.25 + 4.50 = 5.75 up.
  ToolRun bar = RunTool(dir, "barwall2d", "-A -b20 -c -d0 -e6.00,4.50,1.75,1.25 -k0.25,0.10 -o0.25 -p2   stwall2d.cap");
  ASSERT_EQ(bar.status, 0) << bar.output;
  ASSERT_TRUE(dir.exists("hist.drawfig"));
  const std::string description = dir.read("hist.drawfig");
  EXPECT_EQ(description.rfind("drawfig 1\n", 0), 0u);
  EXPECT_NE(description.find("Column 2 of stwall2d.cap"), std::string::npos);
  EXPECT_NE(description.find("Chi-square p-value = "), std::string::npos);
  EXPECT_NE(description.find("Anderson-Darling A^2 = "), std::string::npos);
  EXPECT_NE(description.find("Fitted normal distribution"), std::string::npos);
  // The x axis starts at the origin given with -e.
  EXPECT_NE(description.find("line 1.7500 5.7500 1.7500 1.2500 7.7500 1.2500"), std::string::npos);

  // drawfig reads the description barwall2d wrote and turns it into graph1.ps in the same folder.
  ToolRun draw = RunTool(dir, "drawfig", "hist.drawfig");
  ASSERT_EQ(draw.status, 0) << draw.output;
  EXPECT_TRUE(IsPostScript(dir.read("graph1.ps")));
}

TEST(DemoTools, TitlesAndKeyCanBeTurnedOff) {
  ScratchDir dir;
  dir.write("run.cap", CapFile());
  // With titles and key turned off, the statistics text must still appear, here with the log scale
  // noted.
  ToolRun bar = RunTool(dir, "barwall2d", "-c -d1 -K -L -T -p4 run.cap");
  ASSERT_EQ(bar.status, 0) << bar.output;
  const std::string description = dir.read("hist.drawfig");
  EXPECT_EQ(description.find("Histogram of"), std::string::npos);
  EXPECT_EQ(description.find("Fitted lognormal distribution"), std::string::npos);
  EXPECT_NE(description.find("Chi-square p-value"), std::string::npos);
  EXPECT_NE(description.find("(log scale)"), std::string::npos);
}

TEST(DemoTools, FieldViewerDrawsAFieldFile) {
  ScratchDir dir;
  // A 4 by 3 field of friction values from 30 to 41; the viewer's title must show the property's
  // full name for the code phi.
  Field f;
  f.title = "demo";
  f.nx = 4;
  f.ny = 3;
  f.property = "phi";
  for (int i = 0; i < 12; ++i) f.values.push_back(30 + i);
  ASSERT_TRUE(WriteField(dir.file("stwall2d.fld"), f));
  ToolRun view = RunTool(dir, "fieldview", "stwall2d.fld");
  ASSERT_EQ(view.status, 0) << view.output;
  const std::string ps = dir.read("graph1.ps");
  EXPECT_TRUE(IsPostScript(ps));
  EXPECT_NE(ps.find("Random field: Friction angle"), std::string::npos);
  EXPECT_NE(ps.find(" image\n"), std::string::npos);
}

TEST(DemoTools, FailuresGiveANonZeroStatusAndAMessage) {
  ScratchDir dir;
  dir.write("run.cap", CapFile());
  dir.write("broken.fld", "KORVEL-DEMO-FIELD 1\nt\n2 2 1 1\nc\n1 2 3\n");
  dir.write("broken.drawfig", "drawfig 1\nsquare 1 1 1\n");
  dir.write("short.cap", "1 2\n3\n");
  struct Case {
    const char* tool;
    const char* arguments;
  };
  // Each case is a missing file, a malformed file, a rejected option or no arguments at all.
  const Case cases[] = {
      {"barwall2d", "missing.cap"},
      {"barwall2d", "-c  missing.cap"},
      {"barwall2d", "-q run.cap"},
      {"barwall2d", "-d9 run.cap"},
      {"barwall2d", "-p2 short.cap"},
      {"barwall2d", ""},
      {"drawfig", "missing.drawfig"},
      {"drawfig", "broken.drawfig"},
      {"drawfig", ""},
      {"fieldview", "missing.fld"},
      {"fieldview", "broken.fld"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.arguments);
    ToolRun r = RunTool(dir, c.tool, c.arguments);
    EXPECT_NE(r.status, 0);
    // Every failure must name the tool in its output.
    EXPECT_NE(r.output.find(c.tool), std::string::npos) << r.output;
  }
  // No failing run may leave a description or a picture behind.
  EXPECT_FALSE(dir.exists("hist.drawfig"));
  EXPECT_FALSE(dir.exists("graph1.ps"));
}

}  // namespace
}  // namespace korvel::demo
