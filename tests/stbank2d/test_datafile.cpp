// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The slope data file as gstbank2d reads it: a round trip, the messages and
// stop rules of the embankment lines, the strength reduction factor line
// (its cap of 20, the words that end it, the text rebuilt for the box), the
// unit weight's word in the table and its letter in the plot lists.
#include <gtest/gtest.h>

#include <functional>

#include "stbank2d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/readercases.h"
#include "support/text.h"

namespace korvel::stbank2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// The default gstbank2d data file; text gives it whole, firstLines(n) its first n lines and
// withLine(n, t) the file with line n replaced by t.
const korvel::testing::GoldenFile kGolden{"gstbank2d"};

// The label of line n of the default file, without its value.
std::string LabelOf(int n) { return Lines(kGolden.text()).at(static_cast<std::size_t>(n - 1)).substr(0, 48); }

// Line numbers count from 1, as in LabelOf.
constexpr int kFactorLine = 21;
// The 48-character label plus one blank; adding a blank and the values gives the usual two blanks,
// and the label alone makes a line with no value.
const std::string kFactorLabel = "Deterministic strength reduction factors . . . . ";
// Holds its own "Error: " prefix, so cases use it as it stands.
const std::string kTooMany =
    "Error: Too many strength reduction factors specified (the maximum is 20). Using the first 20.";

// FormDriver supplies the form and Open, SaveAs, Fresh and Leave; Open returns the dialogs a read
// shows.
class BankFile : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {
 protected:
  std::string FactorBox() const { return form->get<forms::Edit>("RedFactorBox").text(); }
  // Only the first count entries of the list hold factors; the rest are ignored.
  std::vector<float> Factors() const {
    const RedFactorList& l = form->params.RedFactor;
    return {l.values.begin(), l.values.begin() + l.count};
  }
};

// The default file reads back without a message; the box then shows the
// factors with two decimals and a leading blank, and the next save writes
// the same nine numbers. (The reader gives the bounded friction angle and
// the deterministic Poisson's ratio a standard deviation of 0.)
TEST_F(BankFile, DefaultFileReadsBackAndShowsTheFactorsWithTwoDecimals) {
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  // Each factor is written with two decimals after a blank, which gives the leading blank.
  EXPECT_EQ(FactorBox(), " 1.00 1.10 1.20 1.30 1.40 1.50 2.00 2.50 3.00");
  // The stored text is the box's text, so it can be written back without reading the box again.
  EXPECT_EQ(form->params.RedFactorText, FactorBox());
  auto expected = Lines(kGolden.text());
  // Indexes 15 and 19 are the friction and Poisson's ratio lines, the two the reader rewrites with
  // a standard deviation of 0.
  expected[15] = "Friction mean/SD, dist, lower/upper/loc/scale  .  30 0  bounded 20 40 0 1";
  expected[19] = "Poisson's ratio mean, SD, dist . . . . . . . . .  0.3 0 deterministic";
  EXPECT_EQ(Lines(SaveAs("out.dat")), expected);
}

TEST_F(BankFile, WriteReadWriteGivesIdenticalBytes) {
  // Each line is already in the form the writer produces, so a read followed by a save must give
  // the same bytes.
  const std::string text = Join({
      "Steep slope",
      "Echo input data to stats file (t/f)? . . . . . .  f",
      "Report progress to standard output (t/f)?. . . .  t",
      "Dump debug data to *.stt file (t/f)? . . . . . .  t",
      "Display a random field (t/f)?  . . . . . . . . .  t 2 gam",
      "Display displaced FE mesh (t/f)? . . . . . . . .  t 3",
      "Number of x-elements to left of embankment . . .  24",
      "Number of x-elements to right of embankment  . .  12",
      "Number of y-elements in embankment . . . . . . .  8",
      "Number of y-elements in foundation . . . . . . .  0",
      "Slope gradient (x/y) . . . . . . . . . . . . . .  1.5",
      "Element size . . . . . . . . . . . . . . . . . .  0.1 0.125",
      "Convergence tolerance  . . . . . . . . . . . . .  0.001",
      "Maximum number of iterations . . . . . . . . . .  250",
      "Cohesion mean/SD, dist, lower/upper/loc/scale  .  4 0 bounded 2 6 0.5 2",
      "Friction angle mean, SD, dist  . . . . . . . . .  0.5 0.1 tnormal",
      "Dilation angle mean, SD, dist  . . . . . . . . .  5 0 deterministic",
      "Unit weight mean/SD, dist, lower/upper/loc/scale  20 0 bounded 18 22 0 1",
      "Elastic modulus mean, SD, dist . . . . . . . . .  100000 20000 lognormal",
      "Poisson's ratio mean, SD, dist . . . . . . . . .  0.3 0 deterministic",
      "Deterministic strength reduction factors . . . .  0.9 1 1.25 1.75",
      "Number of realizations . . . . . . . . . . . . .  500",
      "Generator seed (0 for random seed) . . . . . . .  1234",
      "Correlation length in X [and Y] directions . . .  2.5 0.5",
      "Name of covariance function  . . . . . . . . . .  dlsep2",
      "",
      "Material Property Correlation Matrix Data",
      "=========================================",
      "Property 1    Property 2    Correlation",
      "----------    ----------    -----------",
      "   c              phi           -0.500000",
      "   c              gam           0.250000",
      "   gam            e             0.100000",
      "",
      "Show element boundaries  . . . . . . . . . . . .  f",
      "Show random field as background [log?] [prop?] .  t f e",
      "Width of displaced mesh output plot in inches  .  5.5",
  });
  EXPECT_EQ(Open(text), Shown{});
  EXPECT_EQ(SaveAs("out.dat"), text);
  // The field plot letters "gam" select item 3 of the plot list.
  EXPECT_EQ(form->get<forms::ComboBox>("PltFldTypeBox").itemIndex(), 3);
  // The background property "e" selects item 4.
  EXPECT_EQ(form->get<forms::ComboBox>("GreyFldBox").itemIndex(), 4);
  // The four factors come back with two decimals and a leading blank, whatever their number of
  // decimals in the file.
  EXPECT_EQ(FactorBox(), " 0.90 1.00 1.25 1.75");
}

// Lines 7 to 14: each has a message for the end of the file (which stops
// the reading), for an empty value field and for a value that does not
// read (both go on with the default).
TEST_F(BankFile, EmbankmentLinesHaveThreeMessagesEach) {
  struct Line {
    int n;
    const char* eof;
    const char* empty;
    const char* error;
  };
  const Line lines[] = {
      {7,
       "Input file ends before number of elements in x-direction to left of embankment entry. Using defaults for "
       "remainder of data.",
       "Number of elements in x-direction to left of embankment not specified in data file. Using default.",
       "Error reading number of elements in x-direction to left of embankment. Please check input data file."},
      {8,
       "Input file ends before number of elements in x-direction to right of embankment entry. Using defaults for "
       "remainder of data.",
       "Number of elements in x-direction to right of embankment not specified in data file. Using default.",
       "Error reading number of elements in x-direction to right of embankment. Please check input data file."},
      {9,
       "Input file ends before number of elements over the depth of the embankment entry. Using defaults for "
       "remainder of data.",
       "Number of elements over the depth of the embankment not specified in data file. Using default.",
       "Error reading number of elements over the depth of the embankment. Please check input data file."},
      {10, "Input file ends before number of elements below embankment entry. Using defaults for remainder of data.",
       "Number of elements below embankment not specified in data file. Using default.",
       "Error reading number of elements below embankment. Please check input data file."},
      {11, "Input file ends before slope gradient entry. Using defaults for remainder of data.",
       "Slope gradient not specified in data file. Using default.",
       "Error reading slope gradient. Please check input data file."},
      {12, "Input file ended before element dimensions entry. Using defaults for remainder of data.",
       "Element size not specified in input file. Using defaults.",
       "Error reading element size from input file. Please check input file."},
      {13, "Input file ends before convergence tolerance entry. Using defaults for remainder of data.",
       "Convergence tolerance not specified in data file. Using default.",
       "Error reading convergence tolerance. Please check input data file."},
      {14, "Input file ends before max iterations entry. Using defaults for remainder of data.",
       "Maximum number of iterations not specified in data file. Using default.",
       "Error reading maximum number of iterations. Please check input data file."},
  };
  const std::string E = "Error: ";
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  // Text after a full read of the default file; a variant that reads to the end is compared with
  // this, since the reader rewrites some default lines with its own values.
  const std::string defaultsRead = form->DataFileText();
  for (const Line& l : lines) {
    SCOPED_TRACE(l.n);
    // Each variant starts from a fresh form, so no values carry over from the one before.
    Fresh();
    // Cutting the file just before line n makes its end-of-file message the only one shown.
    EXPECT_EQ(Open(kGolden.firstLines(l.n - 1)), Shown{E + l.eof});
    // The reading stops at the cut, so the later lines keep their defaults and the text equals the
    // default file.
    EXPECT_EQ(form->DataFileText(), kGolden.text()) << "a file that ends keeps every default";
    // The other two keep the line's default and read on to the end.
    Fresh();
    // A label with no value part gives the empty-field message.
    EXPECT_EQ(Open(kGolden.withLine(l.n, LabelOf(l.n))), Shown{E + l.empty});
    EXPECT_EQ(form->DataFileText(), defaultsRead);
    Fresh();
    // A value that does not read as a number gives the error message, and the line keeps its
    // default.
    EXPECT_EQ(Open(kGolden.withLine(l.n, LabelOf(l.n) + "  x")), Shown{E + l.error});
    EXPECT_EQ(form->DataFileText(), defaultsRead);
  }
}

using ReaderCase = korvel::testing::ReaderCase<TForm1>;

TEST_F(BankFile, ReaderCases) {
  const std::string E = "Error: ";
  // Builds the default file with the factor line carrying the given values after the usual two
  // blanks.
  auto factors = [](const std::string& values) { return kGolden.withLine(kFactorLine, kFactorLabel + " " + values); };
  std::string twentyFive;
  // Gives " 1 2 ... 25", five more factors than the cap allows.
  for (int k = 1; k <= 25; ++k) twentyFive += " " + std::to_string(k);
  const std::vector<ReaderCase> cases = {
      {"ends before the field plot line", kGolden.firstLines(4),
       {E + "Input file ends before 'display first random field' flag. Using defaults for remainder of data."}},
      {"ends before the mesh plot line", kGolden.firstLines(5),
       {E + "Input file ends before 'display displaced mesh' flag. Using defaults for remainder of data."}},
      {"the mesh plot enables its options",
       kGolden.withLine(6, "Display displaced FE mesh (t/f)? . . . . . . . .  t 2"),
       {},
       [](const TForm1& f) {
         // The number after the flag is the realisation plotted, and setting the flag turns on the
         // width and grey field boxes.
         EXPECT_EQ(f.params.PltMeshRealization, 2);
         EXPECT_TRUE(f.find("PlotWidthBox")->enabled());
         EXPECT_TRUE(f.find("GreyFldBox")->enabled());
       }},
      {"one element size sets both", kGolden.withLine(12, LabelOf(12) + "  0.1"), {},
       [](const TForm1& f) {
         // A single element size sets both x and y to it.
         EXPECT_EQ(f.params.XDimen, 0.1f);
         EXPECT_EQ(f.params.YDimen, 0.1f);
       }},
      {"g plots the unit weight", kGolden.withLine(5, "Display a random field (t/f)?  . . . . . . . . .  t 1 g"), {},
       [](const TForm1& f) { EXPECT_EQ(f.get<forms::ComboBox>("PltFldTypeBox").itemIndex(), 3); }},
      {"e plots the elastic modulus",
       kGolden.withLine(5, "Display a random field (t/f)?  . . . . . . . . .  t 1 e"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.get<forms::ComboBox>("PltFldTypeBox").itemIndex(), 4); }},
      {"k0 is not a property of the slope",
       kGolden.withLine(5, "Display a random field (t/f)?  . . . . . . . . .  t 1 k0"),
       {E + "Unknown soil property type to display as a random field. Should be one of c, phi, psi, gam, e, or v. "
            "Trying cohesion."}},
      {"background k0", kGolden.withLine(33, "Show random field as background [log?] [prop?] .  t t k0"),
       {E + "Unknown soil property type to display as a random field on displaced mesh plot. Should be one of c, "
            "phi, psi, gam, e, or v. Trying cohesion."}},
      {"bounded unit weight with too few values",
       kGolden.withLine(18, "Unit weight mean/SD, dist, lower/upper/loc/scale  20 2 bounded 10 30"),
       {E + "Too few parameters specified for bounded unit weight distribution. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.RedFactor.count, 9) << "reading stopped at the unit weight"; }},
      {"ends before the factors", kGolden.firstLines(kFactorLine - 1),
       {E + "Input file ended before strength reduction factors entry. Using defaults for remainder of data."}},
      {"no factors given keeps the defaults", kGolden.withLine(kFactorLine, kFactorLabel),
       {E + "Strength reduction factors (for deterministic analysis) not specified in input file. Using defaults."},
       [](const TForm1& f) {
         // With no factors the default list stays, and the box keeps its default text with one
         // decimal and no leading blank, which differs from the text rebuilt after a read.
         EXPECT_EQ(f.params.RedFactor, BankParams{}.RedFactor);
         EXPECT_EQ(f.get<forms::Edit>("RedFactorBox").text(), "1.0 1.1 1.2 1.3 1.4 1.5 2.0 2.5 3.0");
         EXPECT_EQ(f.params.Sim.Nsim, 1000);
       }},
      {"25 factors keep the first 20", factors(twentyFive), {kTooMany},
       [](const TForm1& f) {
         // The first 20 values are kept, so the last kept factor is 20, and the box is rebuilt
         // from them alone.
         EXPECT_EQ(f.params.RedFactor.count, 20);
         EXPECT_EQ(f.params.RedFactor.values[19], 20.0f);
         EXPECT_EQ(f.get<forms::Edit>("RedFactorBox").text().substr(0, 11), " 1.00 2.00 ");
       }},
      {"exactly 20 factors", factors("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"), {},
       [](const TForm1& f) { EXPECT_EQ(f.params.RedFactor.count, 20); }},
      {"a word ends the list silently", factors("1.0 1.2 abc 2.0"), {},
       [](const TForm1& f) {
         // The word ends the list, so 2.0 after it is not read, and no message is shown.
         EXPECT_EQ(f.params.RedFactor.count, 2);
         EXPECT_EQ(f.get<forms::Edit>("RedFactorBox").text(), " 1.00 1.20");
       }},
      {"a first word that is no number leaves no factors", factors("none"), {},
       [](const TForm1& f) {
         // No factor read leaves a count of 0 and an empty box.
         EXPECT_EQ(f.params.RedFactor.count, 0);
         EXPECT_EQ(f.get<forms::Edit>("RedFactorBox").text(), "");
       }},
      {"tabs between factors, words cut after the number", factors("\t1.5x\t 2,5  3"), {},
       [](const TForm1& f) {
         // Tabs separate values like blanks; "1.5x" reads as 1.5 and "2,5" as 2, as reading stops
         // at the first character that is not part of a number.
         EXPECT_EQ(f.params.RedFactor.count, 3);
         EXPECT_EQ(f.get<forms::Edit>("RedFactorBox").text(), " 1.50 2.00 3.00");
       }},
      {"factors too long for the box's text",
       factors("1e30 1e30 1e30 1e30 1e30 1e30 1e30 1e30 1e30 1e30 1e30 1e30"),
       {E + "Error writing strength reduction factors to form."},
       [](const TForm1& f) {
         // Each 1e30 written with two decimals takes over 30 characters, so twelve of them exceed
         // the box's 255 characters; the factors are still stored, and only the box text is cut.
         EXPECT_EQ(f.params.RedFactor.count, 12);
         EXPECT_LE(f.get<forms::Edit>("RedFactorBox").text().size(), 255u);
       }},
      {"Poisson and cohesion correlate symmetrically", [] {
         // Poisson's ratio gets a nonzero standard deviation so that it can correlate, and the row
         // goes into the correlation table.
         auto lines = Lines(kGolden.withLine(20, "Poisson's ratio mean, SD, dist . . . . . . . . .  0.3 0.1 normal"));
         lines.insert(lines.begin() + 30, "   Poisson        cohesion      0.300000");
         return Join(lines);
       }(),
       {},
       [](const TForm1& f) {
         // Both halves of the matrix are set; index 0 is cohesion and 5 is Poisson's ratio, as in
         // the order c, phi, psi, gam, e, v.
         EXPECT_EQ(f.correlations.at(0, 5), 0.3f);
         EXPECT_EQ(f.correlations.at(5, 0), 0.3f);
         EXPECT_EQ(f.get<forms::Edit>("CorBox05").text(), "0.3");
       }},
      {"the unit weight is gam and nothing longer", [] {
         auto lines = Lines(kGolden.text());
         // "gamma" is not taken as the unit weight; only "gam" names it in the table.
         lines.insert(lines.begin() + 30, "   c              gamma         0.300000");
         return Join(lines);
       }(),
       {E + "Input file contains unknown property type in correlation matrix. Please check input file."}},
      {"the file ends after the table", kGolden.firstLines(31), {}},
      {"a plot width that does not read ends silently", kGolden.withLine(34, LabelOf(34) + "  wide"), {},
       [](const TForm1& f) { EXPECT_EQ(f.params.PlotWidth, 4.0f); }},
  };
  // Runs every case on a fresh read and checks its messages and its extra check, if it has one.
  korvel::testing::ExpectReaderCases(*this, cases);
}

// Leaving the box after a file was read changes nothing: its text is the
// one the reader stored.
TEST_F(BankFile, TheBoxIsNotReadAgainAfterAFile) {
  // 1.125 has more decimals than the box shows, so reading the box again would change the value.
  EXPECT_EQ(Open(kGolden.withLine(kFactorLine, kFactorLabel + " 1.125 1.5")), Shown{});
  Leave("RedFactorBox");
  // Leaving the box does not parse it again, so the form is not marked as changed.
  EXPECT_FALSE(form->FormChanged);
  // The saved line keeps 1.125 from the stored text rather than a value rounded in the box.
  EXPECT_EQ(Lines(SaveAs("out.dat")).at(kFactorLine - 1), kFactorLabel + " 1.125 1.5");
}

}  // namespace
}  // namespace korvel::stbank2d
