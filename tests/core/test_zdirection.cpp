// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The z direction of the three-dimensional programs: lines of three numbers
// and the plot-plane selector (node index and perpendicular axis).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/datareader.h"
#include "core/fields.h"
#include "core/forms/form.h"
#include "core/lineshapes.h"
#include "core/plotplane.h"
#include "support/fake_dialogs.h"

namespace korvel {
namespace {

using Shown = std::vector<std::string>;

// Forty-eight dots and two spaces, so the values start at index 50 of the line.
std::string Labelled(const std::string& values) { return std::string(48, '.') + "  " + values + "\n"; }

class ZDirection : public ::testing::Test {
 protected:
  // A reader over the file text followed by one more line.
  std::unique_ptr<DataReader> reader(const std::string& text) {
    std::FILE* f = std::tmpfile();
    // An empty text stays empty so the eof case sees an empty file. Otherwise one more labelled
    // line follows, so reading the line under test never meets the end of the file.
    const std::string all = text.empty() ? text : text + Labelled("next");
    std::fwrite(all.data(), 1, all.size(), f);
    std::rewind(f);
    return std::make_unique<DataReader>(f, dialogs);
  }

  forms::Form form{"Form1"};
  testing::FakeDialogs dialogs;
  bool changed = false;
  FormContext ctx{form, dialogs, changed};
};

// The three messages the triple readers show for end of file, a missing value and an unreadable
// value.
constexpr LineMessages kSizeMessages{"Input file ended before element dimensions. Using defaults for remainder of data.",
                                     "Element size not specified in input file. Using defaults.",
                                     "Error reading element size from input file. Please check input file."};

TEST_F(ZDirection, LinesOfThreeNumbers) {
  struct Case {
    std::string file;  // "" for an empty file
    TripleFill fill;
    LineMessages messages;
    std::vector<float> values;  // after the line, from 1 2 3 before
    std::string message;
    bool goesOn;
  };
  LineMessages stopping = kSizeMessages;
  stopping.errorStops = true;
  // The designated initialisers set one flag each and leave the other at its default.
  const TripleFill needsTwo{.oneSetsAll = false};
  const TripleFill keepsThird{.thirdTakesSecond = false};
  // Worked cases starting from 1 2 3: one value fills all three; with two values the third takes
  // the second, and a trailing "x" is ignored; keepsThird leaves 3. needsTwo turns a single value
  // into an error. Any error leaves all three values untouched, and only errorStops stops the
  // reader. A line of dots alone gives noValue, and an empty file gives eof and does not go on.
  const Case cases[] = {
      {Labelled("0.5 0.25 0.125"), {}, kSizeMessages, {0.5f, 0.25f, 0.125f}, "", true},
      {Labelled("0.5"), {}, kSizeMessages, {0.5f, 0.5f, 0.5f}, "", true},
      {Labelled("0.1 0.2"), {}, kSizeMessages, {0.1f, 0.2f, 0.2f}, "", true},
      {Labelled("0.1 0.2 x"), {}, kSizeMessages, {0.1f, 0.2f, 0.2f}, "", true},
      {Labelled("0.1 0.2"), keepsThird, kSizeMessages, {0.1f, 0.2f, 3}, "", true},
      {Labelled("0.002 0.01"), needsTwo, kSizeMessages, {0.002f, 0.01f, 0.01f}, "", true},
      {Labelled("0.002"), needsTwo, kSizeMessages, {1, 2, 3}, kSizeMessages.error, true},
      {Labelled("x"), {}, kSizeMessages, {1, 2, 3}, kSizeMessages.error, true},
      {Labelled("x"), {}, stopping, {1, 2, 3}, kSizeMessages.error, false},
      {std::string(49, '.') + "\n", {}, stopping, {1, 2, 3}, kSizeMessages.noValue, true},
      {"", {}, kSizeMessages, {1, 2, 3}, kSizeMessages.eof, false},
  };
  // Only the first and third values have boxes; the nullptr at 783 leaves the second value without
  // one. After each read the boxes show FormatReal of the value.
  auto& x = form.add<forms::Edit>("XDimenBox");
  auto& z = form.add<forms::Edit>("ZDimenBox");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    float a = 1, b = 2, d = 3;
    x.setText("1");
    z.setText("3");
    auto r = reader(c.file);
    const bool ok = ReadRealTripleLine(*r, c.messages, a, b, d, {&x, nullptr, &z}, c.fill);
    // The reader counts as going on only if the call succeeded and the reader was not stopped.
    EXPECT_EQ(ok && !r->stopped(), c.goesOn);
    EXPECT_EQ(dialogs.take(), c.message.empty() ? Shown{} : Shown{"Error: " + c.message});
    EXPECT_EQ((std::vector<float>{a, b, d}), c.values);
    EXPECT_EQ(x.text(), FormatReal(a));
    EXPECT_EQ(z.text(), FormatReal(d));
  }
}

TEST_F(ZDirection, IntegerLinesFollowTheSameRules) {
  int32_t nx = 16, ny = 16, nz = 20;
  auto r = reader(Labelled("12 6") + Labelled("40") + Labelled("8 9 10"));
  // The integer reader follows the same rules: "12 6" gives 12 6 6, a single 40 fills all three,
  // and three values are taken as they stand.
  ASSERT_TRUE(ReadIntTripleLine(*r, kSizeMessages, nx, ny, nz, {}));
  EXPECT_EQ((std::vector<int32_t>{nx, ny, nz}), (std::vector<int32_t>{12, 6, 6}));
  ASSERT_TRUE(ReadIntTripleLine(*r, kSizeMessages, nx, ny, nz, {}));
  EXPECT_EQ((std::vector<int32_t>{nx, ny, nz}), (std::vector<int32_t>{40, 40, 40}));
  ASSERT_TRUE(ReadIntTripleLine(*r, kSizeMessages, nx, ny, nz, {}));
  EXPECT_EQ((std::vector<int32_t>{nx, ny, nz}), (std::vector<int32_t>{8, 9, 10}));
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(ZDirection, TripleWriter) {
  std::string out;
  WriteRealTripleLine(out, "Correlation length in X, Y, and Z directions . .  %f %f %f\n", 1.0f, 0.5f, 2.0f);
  // The format is applied printf-style, so %f gives six decimals.
  EXPECT_EQ(out, "Correlation length in X, Y, and Z directions . .  1.000000 0.500000 2.000000\n");
}

TEST(PlotPlane, Triples) {
  EXPECT_EQ(TripleOf(5, kXAxis), (PlaneTriple{5, 0, 0}));
  EXPECT_EQ(TripleOf(10, kYAxis), (PlaneTriple{0, 10, 0}));
  EXPECT_EQ(TripleOf(7, kZAxis), (PlaneTriple{0, 0, 7}));
  struct Case {
    PlaneTriple triple;
    bool found;
    int32_t index, axis;  // from index 4 on the x-axis before
  };
  // PlaneOf picks the first positive component in x, y, z order: {3, 6, 9} gives index 3 on the
  // x-axis, and {0, -2, 2} skips the -2. Zero and negative components are never chosen. With none
  // positive it returns false and leaves index and axis as they were.
  const Case cases[] = {
      {{0, 5, 0}, true, 5, kYAxis}, {{0, 0, 7}, true, 7, kZAxis},  {{3, 6, 9}, true, 3, kXAxis},
      {{0, -2, 2}, true, 2, kZAxis}, {{0, 0, 0}, false, 4, kXAxis}, {{-1, -1, -1}, false, 4, kXAxis},
  };
  for (const Case& c : cases) {
    int32_t index = 4, axis = kXAxis;
    EXPECT_EQ(PlaneOf(c.triple, index, axis), c.found);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(axis, c.axis);
  }
}

TEST_F(ZDirection, PlaneSelector) {
  int32_t index = 8, axis = kXAxis;
  // kFieldPlotPlane gives the controls their PltFld names; ShowRecord then shows index 8 and the
  // first list item.
  PlotPlaneSelector plane(ctx, kFieldPlotPlane, index, axis);
  plane.ShowRecord();
  auto& box = form.get<forms::Edit>("PltFldIndexBox");
  auto& list = form.get<forms::ComboBox>("PltFldPlaneBox");
  EXPECT_EQ(form.get<forms::Label>("PltFldIndexLabel").caption(), "Plot node index number:");
  EXPECT_EQ(form.get<forms::Label>("PltFldPlaneLabel").caption(), "Perpendicular to:");
  EXPECT_EQ(list.items(), (std::vector<std::string>{"x-axis", "y-axis", "z-axis"}));
  EXPECT_EQ(box.text(), "8");
  EXPECT_EQ(list.itemIndex(), 0);

  // Choosing another axis marks the form changed; the same axis does not.
  list.userSelect(1);
  EXPECT_EQ(axis, kYAxis);
  EXPECT_TRUE(changed);
  changed = false;
  // Selecting the axis already chosen, and leaving the list, does not mark the form changed.
  list.userSelect(1);
  list.fireExit();
  EXPECT_FALSE(changed);

  // An empty box reads as index 0 and marks the form changed.
  box.userType("");
  box.fireExit();
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(changed);

  // TakeTriple follows the PlaneOf rule. It updates the box and the list, and a triple with no
  // positive component is refused and leaves Triple() unchanged.
  EXPECT_TRUE(plane.TakeTriple({0, 0, 7}));
  EXPECT_EQ(box.text(), "7");
  EXPECT_EQ(list.text(), "z-axis");
  EXPECT_EQ(plane.Triple(), (PlaneTriple{0, 0, 7}));
  EXPECT_FALSE(plane.TakeTriple({0, 0, 0}));
  EXPECT_EQ(plane.Triple(), (PlaneTriple{0, 0, 7}));

  plane.SetEnabled(false);
  for (const char* name : {"PltFldIndexLabel", "PltFldIndexBox", "PltFldPlaneLabel", "PltFldPlaneBox"})
    EXPECT_FALSE(form.find(name)->enabled()) << name;
  plane.Place(200);
  EXPECT_EQ(form.find("PltFldIndexLabel")->top(), 200);
  EXPECT_EQ(form.find("PltFldPlaneLabel")->top(), 200);
  // The box and the list sit 3 above the labels' top.
  EXPECT_EQ(box.top(), 197);
  EXPECT_EQ(list.top(), 197);

  // The mesh plot's selector stands beside it under its own names.
  int32_t meshIndex = 32, meshAxis = kXAxis;
  // A second selector on the same form adds its own PltMesh controls without clashing with the
  // field selector, and shows no dialog.
  PlotPlaneSelector mesh(ctx, kMeshPlotPlane, meshIndex, meshAxis);
  EXPECT_NE(form.find("PltMeshPlaneBox"), nullptr);
  EXPECT_TRUE(dialogs.take().empty());
}

}  // namespace
}  // namespace korvel
