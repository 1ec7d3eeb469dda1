// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace korvel::demo {
namespace {

using testing_support::ScratchDir;

// Six values fill the 3 by 2 grid row by row, and every field must come back after writing and
// reading.
TEST(FieldFile, WrittenFieldReadsBack) {
  ScratchDir dir;
  Field f;
  f.title = "first realisation";
  f.nx = 3;
  f.ny = 2;
  f.dx = 0.5;
  f.dy = 0.25;
  f.property = "gam";
  f.values = {1, 2, 3, 4.5, -5, 6e-3};
  ASSERT_TRUE(WriteField(dir.file("a.fld"), f));

  std::string error;
  auto back = ReadField(dir.file("a.fld"), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->title, f.title);
  EXPECT_EQ(back->nx, 3);
  EXPECT_EQ(back->ny, 2);
  EXPECT_DOUBLE_EQ(back->dx, 0.5);
  EXPECT_DOUBLE_EQ(back->dy, 0.25);
  EXPECT_EQ(back->property, "gam");
  ASSERT_EQ(back->values.size(), 6u);
  // Each value is compared within a millionth of its own size, so the written text need not keep
  // every digit.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(back->values[i], f.values[i], 1e-6 * std::abs(f.values[i]));
  // at(x, y) reads values[x + y * nx], so (0, 1) is index 0 + 1 * 3 = 3, which holds 4.5.
  EXPECT_DOUBLE_EQ(back->at(0, 1), 4.5);  // second row, first column
}

TEST(FieldFile, HandWrittenFieldWithValuesSpreadOverLines) {
  std::string error;
  // Carriage returns are dropped, and the four values for the 2 by 2 grid may be split over lines,
  // here as 3 and 1.
  auto f = ParseField("KORVEL-DEMO-FIELD 1\r\ntitle\r\n2 2 1 1\r\nc\r\n1 2 3\r\n4\r\n", error);
  ASSERT_TRUE(f) << error;
  EXPECT_EQ(f->values, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(f->title, "title");
}

TEST(FieldFile, RejectsBrokenFiles) {
  // Each text must be refused with a non-empty message; 9000 by 9000 is 81 million cells, which is
  // refused as too large.
  const char* cases[] = {
      "",
      "KORVEL-DEMO-FIELD 2\nt\n1 1 1 1\nc\n1\n",        // unknown version
      "FIELD 1\nt\n1 1 1 1\nc\n1\n",                    // wrong magic
      "KORVEL-DEMO-FIELD 1\nt\n",                       // ends early
      "KORVEL-DEMO-FIELD 1\nt\n2 2 1\nc\n1 2 3 4\n",    // size line short
      "KORVEL-DEMO-FIELD 1\nt\n0 2 1 1\nc\n\n",          // no cells
      "KORVEL-DEMO-FIELD 1\nt\n9000 9000 1 1\nc\n1\n",  // too large
      "KORVEL-DEMO-FIELD 1\nt\n2 2 -1 1\nc\n1 2 3 4\n", // negative cell size
      "KORVEL-DEMO-FIELD 1\nt\n2 2 1 1\nc\n1 2 3\n",    // too few values
      "KORVEL-DEMO-FIELD 1\nt\n2 2 1 1\nc\n1 2 3 4 5\n",// too many
      "KORVEL-DEMO-FIELD 1\nt\n2 2 1 1\nc\n1 2 x 4\n",  // not a number
      "KORVEL-DEMO-FIELD 1\nt\n2 2 1 1\nc\n1 2 nan 4\n",
      "KORVEL-DEMO-FIELD 1\nt\n2 2 1 1\nc d\n1 2 3 4\n",// two property names
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ParseField(text, error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // A file that cannot be opened gives an error that names the file.
  EXPECT_FALSE(ReadField("/nonexistent/folder/x.fld", error));
  EXPECT_NE(error.find("x.fld"), std::string::npos);
}

TEST(SampleFile, ReadsTheChosenColumnSkippingCommentsAndBlankLines) {
  // Column 1 is the first. Rows may hold more columns than the one read, blank and whitespace-only
  // lines are skipped, and the last line needs no newline.
  const std::string text =
      "# reaction moment\n"
      "1.5e+01  2.0e+01  3  4\n"
      "\n"
      "   \t\n"
      "16 21\r\n"
      "-17 22";
  std::string error;
  auto first = ParseSampleColumn(text, 1, error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(*first, (std::vector<double>{15, 16, -17}));
  auto second = ParseSampleColumn(text, 2, error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ(*second, (std::vector<double>{20, 21, 22}));
}

TEST(SampleFile, ErrorsNameTheLine) {
  std::string error;
  // The third row lacks column 2, so reading fails there, and the error names that row's line.
  EXPECT_FALSE(ParseSampleColumn("1 2\n3 4\n5\n", 2, error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_FALSE(ParseSampleColumn("1 2\n3 x\n", 1, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  // Column numbers start at 1, so column 0 is refused.
  EXPECT_FALSE(ParseSampleColumn("1 2\n", 0, error));
  // A file of comments only is not an error; it gives no values.
  auto none = ParseSampleColumn("# nothing yet\n", 1, error);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(SampleFile, RowsWrittenReadBack) {
  ScratchDir dir;
  // Each number is written in %e form with six decimals, two spaces apart, and the row ends with a
  // newline.
  std::string rows = FormatSampleRow(std::vector<double>{12.5, -3.25e4, 0.001, 7});
  EXPECT_EQ(rows, "1.250000e+01  -3.250000e+04  1.000000e-03  7.000000e+00\n");
  dir.write("r.cap", rows + rows);
  std::string error;
  // Writing the row twice gives two rows, so column 2 reads back the same value twice.
  auto col = ReadSampleColumn(dir.file("r.cap"), 2, error);
  ASSERT_TRUE(col) << error;
  EXPECT_EQ(*col, (std::vector<double>{-3.25e4, -3.25e4}));
}

}  // namespace
}  // namespace korvel::demo
