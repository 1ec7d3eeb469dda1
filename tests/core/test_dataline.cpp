// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/dataline.h"
#include "core/numconv.h"

namespace korvel {
namespace {

// Reads every line of bytes with ReadDataLine; the last entry is the final
// result (-1) with what stood in the buffer.
std::vector<std::pair<int, std::string>> ReadAll(const std::string& bytes, std::size_t size = kDataLineSize) {
  std::FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
  if (bytes.empty()) f = std::tmpfile();
  std::vector<std::pair<int, std::string>> out;
  std::vector<char> buf(size);
  for (;;) {
    int n = ReadDataLine(f, buf.data(), size);
    out.emplace_back(n, std::string(buf.data()));
    if (n < 0) break;
  }
  std::fclose(f);
  return out;
}

TEST(ReadDataLine, SplitsLinesDropsCrBeforeLfAndTreatsAnUnterminatedLastLineAsEnd) {
  auto lines = ReadAll("one\r\n\ntwo\nlast");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (std::pair<int, std::string>{3, "one"}));
  EXPECT_EQ(lines[1], (std::pair<int, std::string>{0, ""}));
  EXPECT_EQ(lines[2], (std::pair<int, std::string>{3, "two"}));
  EXPECT_EQ(lines[3].first, -1);  // "last" has no LF: end of file
}

TEST(ReadDataLine, KeepsCrThatIsNotBeforeLfAndCutsLongLines) {
  auto cr = ReadAll("a\rb\r\n");
  EXPECT_EQ(cr[0].second, "a\rb");
  auto cronly = ReadAll("x\ry\r");  // CR-only line ends: one unterminated line
  EXPECT_EQ(cronly.size(), 1u);
  EXPECT_EQ(cronly[0].first, -1);

  std::string longLine(1000, 'x');
  auto cut = ReadAll(longLine + "\nnext\n");
  EXPECT_EQ(cut[0].first, 255);
  EXPECT_EQ(cut[0].second, std::string(255, 'x'));
  EXPECT_EQ(cut[1].second, "next");
  auto help = ReadAll(longLine + "\n", kTextLineSize);
  EXPECT_EQ(help[0].first, 511);
}

TEST(ReadDataLine, EmptyFileIsEndOfFile) {
  auto lines = ReadAll("");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, -1);
}

TEST(ParseFlag, FirstFoundLetterOfTheSearchOrderDecides) {
  struct Case {
    const char* text;
    uint8_t before, after;
  } cases[] = {
      {" t", 0, 1},      {" T", 0, 1},  {" f", 1, 0},
      {" F", 1, 0},      {" false", 1, 0},  // no t anywhere
      {" f  (note)", 0, 1},                 // a t anywhere wins over an f before it
      {" x", 1, 1},      {"", 0, 0},    {" 1", 0, 0},
      {" F then T", 0, 1},
  };
  for (const Case& c : cases) {
    uint8_t flag = c.before;
    ParseFlag(c.text, flag);
    EXPECT_EQ(flag, c.after) << "'" << c.text << "'";
  }
}

TEST(ValueText, StartsAtColumn49AndNeedsMoreThan49Characters) {
  std::string label49(49, '.');
  EXPECT_EQ(ValueText(label49.c_str()), nullptr);
  std::string line50 = label49 + " ";
  ASSERT_NE(ValueText(line50.c_str()), nullptr);
  EXPECT_STREQ(ValueText(line50.c_str()), " ");
  std::string full = "Echo input data to stats file (t/f)? . . . . . .  t";
  EXPECT_STREQ(ValueText(full.c_str()), " t");
}

// Two versions of one analysis, x.v1.dat and x.v2.dat, must not share their
// results: the base name keeps every dot but the last of the file name.
TEST(BaseNameOf, CutsBeforeTheLastDotOfTheFileNameKeepingTheFolder) {
  struct Case {
    const char* path;
    const char* base;
  };
  const Case cases[] = {
      {"stwall2d.dat", "stwall2d"},
      {"x.v1.dat", "x.v1"},
      {"x.v2.dat", "x.v2"},
      {"theta_0.5.dat", "theta_0.5"},
      {"C:\\runs.old\\wall.dat", "C:\\runs.old\\wall"},
      {"/home/u/runs.old/wall.dat", "/home/u/runs.old/wall"},
      {".demo/work/stwall2d.dat", ".demo/work/stwall2d"},
      {"/home/u/a.b.dat", "/home/u/a.b"},
      {"/home/u/.hidden.dat", "/home/u/.hidden"},
      {"/home/u/.hidden", "/home/u/.hidden"},
      {"/home/u.v/nodot", "/home/u.v/nodot"},
      {"nodot", "nodot"},
  };
  for (const Case& c : cases) EXPECT_EQ(BaseNameOf(c.path), c.base) << c.path;
}

// A real keeps the text of its conversion when that reads back as the same
// single-precision number, and is otherwise written with the fewest digits
// that do: a conductivity of 1e-7 must not reach the engine as 0.
TEST(ExactReal, KeepsTheConversionsTextOnlyWhenItReadsBackExactly) {
  struct Case {
    const char* conversion;
    float value;
    const char* text;
  };
  const Case cases[] = {
      {"%f", 0.5f, "0.500000"},
      {"%f", 0.05f, "0.050000"},
      {"%f", 100.0f, "100.000000"},
      {"%f", -3.0f, "-3.000000"},
      {"%f", 0.0f, "0.000000"},
      {"%f", 1e-7f, "1e-07"},
      {"%f", 1.5e-6f, "1.5e-06"},
      {"%f", 0.1234567f, "0.1234567"},
      {"%f", 123456.7f, "123456.703125"},
      {"%f", 3e9f, "3000000000.000000"},
      {"%g", 0.1f, "0.1"},
      {"%g", -1e-05f, "-1e-05"},
      {"%g", 1.2345678f, "1.2345678"},
      {"%g", 16777216.0f, "16777216"},
      {"%.2f", 0.25f, "0.25"},
      {"%.2f", 0.333f, "0.333"},
      {"%.8f", 1e-9f, "1e-09"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExactReal(c.conversion, static_cast<double>(c.value)), c.text) << c.conversion << " " << c.value;
}

TEST(Writef, WritesEveryConversionAsPrintfButRealsThatWouldNotReadBack) {
  std::string out;
  writef(out, "Element size . . .  %f %f\n", static_cast<double>(1e-7f), static_cast<double>(0.05f));
  writef(out, "%s|%c|%d|%5d|%ld|%u|%x|%%|%g|%e\n", "word", 't', -12, 7, 123456789012L, 4000000000u, 255u, 0.5,
         static_cast<double>(2.5e-8f));
  EXPECT_EQ(out,
            "Element size . . .  1e-07 0.050000\n"
            "word|t|-12|    7|123456789012|4000000000|ff|%|0.5|2.500000e-08\n");
}

TEST(FormatReal, SevenSignificantDigitsWithoutTrailingZeros) {
  EXPECT_EQ(FormatReal(0.1f), "0.1");
  EXPECT_EQ(FormatReal(4.0f), "4");
  EXPECT_EQ(FormatReal(0.57735f), "0.57735");
  EXPECT_EQ(FormatReal(100000.0f), "100000");
  EXPECT_EQ(FormatReal(0.173205f), "0.173205");
}

TEST(NumberBoxes, ConvertWholeTextsOnly) {
  EXPECT_EQ(TextToInt("42"), 42);
  EXPECT_EQ(TextToInt(" -7 "), -7);
  EXPECT_FALSE(TextToInt("abc"));
  EXPECT_FALSE(TextToInt("4x"));
  EXPECT_FALSE(TextToInt("99999999999"));
  EXPECT_EQ(TextToReal("1.0"), 1.0f);
  EXPECT_EQ(TextToReal("-1e-05"), -0.00001f);
  EXPECT_FALSE(TextToReal("-"));
  EXPECT_FALSE(TextToReal("."));
  EXPECT_FALSE(TextToReal("nan"));
  EXPECT_FALSE(TextToReal("0x10"));
  EXPECT_EQ(IntConversionMessage("abc"), "'abc' is not a valid integer value");
  EXPECT_EQ(RealConversionMessage("abc"), "'abc' is not a valid floating point value");
}

}  // namespace
}  // namespace korvel
