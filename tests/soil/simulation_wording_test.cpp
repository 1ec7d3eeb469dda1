// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The simulation block of the programs after gstwall2d: the third correlation
// length, and the line labels and reader messages each program words its
// own way.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "soil/simulation.h"
#include "soil_fixture.h"

namespace korvel::soil {
namespace {

using testing::FormTest;
using testing::Labelled;
using testing::Unvalued;
using Messages = std::vector<std::string>;

// Fixture for one SimulationBlock built over the fixture's form and the settings member s; the
// tests read s after each call to see what the block stored.
class Wording : public FormTest {
 protected:
  // Must run before read, write or box, which all go through sim; SetDefaults with default
  // settings gives the values the tests expect at first, such as lengths of 1 and 1000
  // realisations.
  void build(const SimulationLabels& labels, Dimensions dims, const SimulationMessages& messages) {
    sim = std::make_unique<SimulationBlock>(ctx, s, labels, dims, nullptr, messages);
    sim->SetDefaults(SimulationSettings{});
  }
  // Runs one line reader; the messages shown, and whether the reading goes on.
  Messages read(bool (SimulationBlock::*line)(DataReader&), const std::string& file, bool* goesOn = nullptr) {
    // An empty text stays empty so the reader meets the end of the file at once. Any other text
    // gets a further labelled line, so the file does not end right after the line under test and a
    // stop can be told apart from the end of the file.
    auto r = reader(file.empty() ? file : file + Labelled("next"));
    const bool ok = (sim.get()->*line)(*r);
    // The reading goes on only when the line reader returned true and the DataReader has not
    // stopped; either one alone reports a stop.
    if (goesOn) *goesOn = ok && !r->stopped();
    // Each shown dialog comes back as one string with its kind in front, as in "Error: ..." or
    // "Revise(Warning): ...".
    return dialogs.take();
  }
  // Runs one line writer into an empty string and returns what it appended, so an empty result
  // means the block wrote nothing for that line.
  std::string write(void (SimulationBlock::*line)(std::string&) const) {
    std::string out;
    (sim.get()->*line)(out);
    return out;
  }
  forms::Edit& box(const char* name) { return get<forms::Edit>(name); }

  // The settings the block reads into and the boxes store to; build passes it by name, and the
  // tests check its fields directly.
  SimulationSettings s;
  std::unique_ptr<SimulationBlock> sim;
};

TEST_F(Wording, ThirdCorrelationLength) {
  build(kStcol3dSimLabels, Dimensions::Three, kSimMessages);
  // With three dimensions the block adds a z label and box; the box starts at the default length
  // of 1, and the line is written with six decimals.
  EXPECT_EQ(get<forms::Label>("ZScaleLabel").caption(), "in z-direction");
  EXPECT_EQ(box("ZScaleBox").text(), "1");
  EXPECT_EQ(write(&SimulationBlock::WriteScaleLine),
            "Correlation length in X, Y, and Z directions . .  1.000000 1.000000 1.000000\n");

  // One value sets all three, two give z the y value.
  read(&SimulationBlock::ReadScaleLine, Labelled("2.5"));
  // A single value is copied to y and z, so x, y and z all become 2.5.
  EXPECT_EQ((std::vector<float>{s.XScale, s.YScale, s.ZScale}), (std::vector<float>{2.5f, 2.5f, 2.5f}));
  read(&SimulationBlock::ReadScaleLine, Labelled("3 0.5"));
  // Two values set x to 3 and y to 0.5, and z takes the y value, 0.5.
  EXPECT_EQ((std::vector<float>{s.XScale, s.YScale, s.ZScale}), (std::vector<float>{3, 0.5f, 0.5f}));
  // A read also rewrites the z box, so the form matches the settings after a file is loaded.
  EXPECT_EQ(box("ZScaleBox").text(), "0.5");
  // With three values z is taken as given, here 8.
  read(&SimulationBlock::ReadScaleLine, Labelled("3 0.5 8"));
  EXPECT_EQ(s.ZScale, 8.0f);

  // Reset so that the check below sees the flag set by the box edit and not by an earlier step.
  changed = false;
  box("ZScaleBox").userType("4.5");
  // The value reaches s.ZScale only when the box is left; typing alone does not store it.
  box("ZScaleBox").fireExit();
  EXPECT_EQ(s.ZScale, 4.5f);
  EXPECT_TRUE(changed);

  sim->PlaceScaleRow(300);
  EXPECT_EQ(get<forms::Label>("ZScaleLabel").top(), 300);
  // The box sits 3 pixels above the row top given, so that its text lines up with the label placed
  // at 300.
  EXPECT_EQ(box("ZScaleBox").top(), 297);
  // x, y and z boxes with their labels in one row, left to right, apart.
  int right = 0;
  // Each control has to start at or after the right edge of the one before it, so no two overlap
  // and the order is x, y, z.
  for (const char* name : {"XScaleBox", "XScaleLabel", "YScaleBox", "YScaleLabel", "ZScaleBox", "ZScaleLabel"}) {
    const forms::Control& c = *form.find(name);
    EXPECT_GE(c.left(), right) << name;
    right = c.left() + c.width();
  }
  // The whole row must end by 740.
  EXPECT_LE(right, 740);
}

TEST_F(Wording, TwoDimensionsHaveNoZ) {
  // A 2D block has no z box, and its scale line is labelled from kStsink2dSimLabels.
  build(kStsink2dSimLabels, Dimensions::Two, kStsink2dSimMessages);
  EXPECT_EQ(form.find("ZScaleBox"), nullptr);
  EXPECT_EQ(write(&SimulationBlock::WriteScaleLine), "Correlation lengths in X [and Y] directions  . .  1.000000 1.000000\n");
  // A negative z length left in the record by a 3D program is not asked for.
  s.ZScale = -1;
  EXPECT_FALSE(sim->CheckScale());
}

TEST_F(Wording, NegativeZLengthIsAsked) {
  // 3D labels with kStsink2dSimMessages, as some 3D programs use the 2D message set.
  build(kStseep3dSimLabels, Dimensions::Three, kStsink2dSimMessages);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN counts as a negative length here, as -0.5 does, so both raise the same question.
  for (float z : {-0.5f, nan}) {
    s.ZScale = z;
    // Answering yes to the revise question makes CheckScale return true.
    dialogs.reviseAnswers = {true};
    EXPECT_TRUE(sim->CheckScale());
    EXPECT_EQ(dialogs.take(),
              Messages{"Revise(Error): You have specified a negative correlation length. Do you wish to revise this?"});
  }
}

TEST_F(Wording, CovarianceNameCheck) {
  build(kStcol3dSimLabels, Dimensions::Three, kSimMessages);
  // The default covariance name passes without a question.
  EXPECT_FALSE(sim->CheckVarFnc());
  read(&SimulationBlock::ReadVarFncLine, Labelled("dlavx2"));  // a 2D name in a 3D program
  // Answering no makes CheckVarFnc return false, but the warning is still shown first.
  dialogs.reviseAnswers = {false};
  EXPECT_FALSE(sim->CheckVarFnc());
  EXPECT_EQ(dialogs.take(),
            Messages{"Revise(Warning): dlavx2 is an unknown covariance function name. Do you wish to revise it?"});
}

TEST_F(Wording, LabelsOfEachProgram) {
  struct Case {
    const SimulationLabels* labels;
    Dimensions dims;
    std::string text;  // realisations, seed, lengths and covariance lines
  };
  // The four programs differ in the covariance label, in whether a realisations line is written at
  // all (not for gstlevee2d) and in the 2D or 3D covariance name.
  const Case cases[] = {
      {&kStcol3dSimLabels, Dimensions::Three,
       "Number of realizations . . . . . . . . . . . . .  1000\n"
       "Generator seed (0 for random seed) . . . . . . .  0\n"
       "Correlation length in X, Y, and Z directions . .  1.000000 1.000000 1.000000\n"
       "Name of covariance function  . . . . . . . . . .  dlavx3\n"},
      {&kStlevee2dSimLabels, Dimensions::Two,
       "Generator seed (0 for random seed) . . . . . . .  0\n"
       "Correlation length in X [and Y] directions . . .  1.000000 1.000000\n"
       "Name of covariance function used by simulator  .  dlavx2\n"},
      {&kStseep2dSimLabels, Dimensions::Two,
       "Number of realizations . . . . . . . . . . . . .  1000\n"
       "Generator seed (0 for random seed) . . . . . . .  0\n"
       "Correlation length in X [and Y] directions . . .  1.000000 1.000000\n"
       "Name of covariance function used by simulator  .  dlavx2\n"},
      {&kStseep3dSimLabels, Dimensions::Three,
       "Number of realizations . . . . . . . . . . . . .  1000\n"
       "Generator seed (0 for random seed) . . . . . . .  0\n"
       "Correlation length in X, Y, and Z directions . .  1.000000 1.000000 1.000000\n"
       "Name of covariance function used by simulator  .  dlavx3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets its own form and settings, so controls added by one program's block cannot
    // clash with the next.
    forms::Form programForm{"Form1"};
    SimulationSettings settings;
    // Built without a messages argument; only the line writers are used here.
    SimulationBlock block({programForm, dialogs, changed}, settings, *c.labels, c.dims, nullptr);
    block.SetDefaults(SimulationSettings{});
    // Lines the program writes itself (the field plot, the background, and
    // gstlevee2d's realisations) are not written by the block.
    std::string out;
    // All six writers run in file order; the field plot and background writers add nothing, so the
    // text holds only the block's own lines.
    block.WriteFieldPlotLine(out);
    block.WriteNsimLine(out);
    block.WriteGenSeedLine(out);
    block.WriteScaleLine(out);
    block.WriteVarFncLine(out);
    block.WriteBackgroundLine(out);
    EXPECT_EQ(out, c.text);
  }
}

// The reader messages that differ from the common wording.
struct MessageCase {
  const char* program;
  const SimulationMessages* messages;
  Dimensions dims;
  // The line reader under test, called through read.
  bool (SimulationBlock::*reader)(DataReader&);
  std::string file;     // "" for an empty file
  std::string message;  // "" for none
  bool goesOn;
};

// Reuses the Wording helpers with one MessageCase for each instantiation.
class ProgramMessages : public Wording, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ProgramMessages, ShownAndStops) {
  const MessageCase& c = GetParam();
  // The labels are the same for every case; only the messages and dimensions set the wording
  // checked.
  build(kStcol3dSimLabels, c.dims, *c.messages);
  // Copy taken before the read, so that a failed or empty line can be shown to keep the defaults.
  const SimulationSettings before = s;
  bool goesOn = false;
  // A case with no message expects no dialog at all; the rest expect one error dialog with exactly
  // that text.
  EXPECT_EQ(read(c.reader, c.file, &goesOn), c.message.empty() ? Messages{} : Messages{"Error: " + c.message});
  EXPECT_EQ(goesOn, c.goesOn);
  // No case here stores a value: the file ends, the field is empty or the value does not read.
  EXPECT_EQ(s.Nsim, before.Nsim);
  EXPECT_EQ(s.GenSeed, before.GenSeed);
  EXPECT_EQ(s.XScale, before.XScale);
  EXPECT_EQ(s.ZScale, before.ZScale);
}

// The stop rules differ by program: a scale line that does not read stops the reading for
// gstsink3d but goes on for gstlevee2d and gstseep3d, and an empty seed field in gstlevee2d goes
// on without any message.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramMessages,
    ::testing::Values(
        MessageCase{"gstsink2d", &kStsink2dSimMessages, Dimensions::Two, &SimulationBlock::ReadNsimLine, "",
                    "Input file ends before number of realizations. Using defaults for remainder of data.", false},
        MessageCase{"gstsink2d", &kStsink2dSimMessages, Dimensions::Two, &SimulationBlock::ReadNsimLine, Unvalued(),
                    "Number of realizations not specified in data file. Using default.", true},
        MessageCase{"gstsink3d", &kStsink3dSimMessages, Dimensions::Three, &SimulationBlock::ReadScaleLine, "",
                    "Input file ends before correlation lengths entries. Using defaults for remainder of data.",
                    false},
        MessageCase{"gstsink3d", &kStsink3dSimMessages, Dimensions::Three, &SimulationBlock::ReadScaleLine,
                    Labelled("x"), "Correlation lengths not specified in data file. Using defaults.", false},
        MessageCase{"gstsink3d", &kStsink3dSimMessages, Dimensions::Three, &SimulationBlock::ReadScaleLine,
                    Unvalued(), "Correlation lengths not specified in input file. Using defaults.", true},
        MessageCase{"gstlevee2d", &kStlevee2dSimMessages, Dimensions::Two, &SimulationBlock::ReadGenSeedLine, "",
                    "Input file ended before generator seed entry. Using defaults for remainder of data.", false},
        MessageCase{"gstlevee2d", &kStlevee2dSimMessages, Dimensions::Two, &SimulationBlock::ReadGenSeedLine,
                    Unvalued(), "", true},
        MessageCase{"gstlevee2d", &kStlevee2dSimMessages, Dimensions::Two, &SimulationBlock::ReadGenSeedLine,
                    Labelled("x"), "Error reading generator seed from input file. Please check input data file.", true},
        MessageCase{"gstlevee2d", &kStlevee2dSimMessages, Dimensions::Two, &SimulationBlock::ReadScaleLine,
                    Labelled("x"), "Error reading correlation lengths from data file. Please check input data file.",
                    true},
        MessageCase{"gstseep3d", &kStsink2dSimMessages, Dimensions::Three, &SimulationBlock::ReadScaleLine,
                    Labelled("x"), "Error reading correlation lengths from data file. Please check data file.", true}),
    [](const ::testing::TestParamInfo<MessageCase>& info) {
      // Program names repeat across cases, so the index is added to keep each test name unique, as
      // in gstsink3d_2.
      return std::string(info.param.program) + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace korvel::soil
