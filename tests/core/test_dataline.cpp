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

TEST(BaseNameOf, CutsAtTheFirstDotOfTheFileNameKeepingTheFolder) {
  EXPECT_EQ(BaseNameOf("stwall2d.dat"), "stwall2d");
  EXPECT_EQ(BaseNameOf("C:\\runs.old\\wall.dat"), "C:\\runs.old\\wall");
  EXPECT_EQ(BaseNameOf("/home/u/runs.old/wall.dat"), "/home/u/runs.old/wall");
  EXPECT_EQ(BaseNameOf(".demo/work/stwall2d.dat"), ".demo/work/stwall2d");
  EXPECT_EQ(BaseNameOf("/home/u/a.b.dat"), "/home/u/a");
  EXPECT_EQ(BaseNameOf("/home/u/.hidden.dat"), "/home/u/.hidden");
  EXPECT_EQ(BaseNameOf("/home/u.v/nodot"), "/home/u.v/nodot");
  EXPECT_EQ(BaseNameOf("nodot"), "nodot");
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
