// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/correlation.h"

#include <cstdio>
#include <cstring>

#include "core/dataline.h"
#include "core/dialogs.h"
#include "core/forms/form.h"

namespace korvel::soil {

namespace {

// The leading newline counts as the first header line, so the header is five lines. kHeaderLines
// must change with it, because the reader skips exactly that many lines before taking entries.
constexpr const char* kTableHeader =
    "\nMaterial Property Correlation Matrix Data\n"
    "=========================================\n"
    "Property 1    Property 2    Correlation\n"
    "----------    ----------    -----------\n";
constexpr int kHeaderLines = 5;
// writtenCode is padded to three characters, so the two code columns line up for every pair.
constexpr const char* kEntryFormat = "   %s            %s           %f\n";

constexpr const char* kUnknownMsg =
    "Input file contains unknown property type in correlation matrix. Please check input file.";
constexpr const char* kSelfMsg =
    "Input file tries to change correlation of property with itself. Please check input file.";
constexpr const char* kIllegalMsg =
    "Illegal correlation coefficient in correlation matrix specification. Please check input file.";
constexpr const char* kCheckMsg =
    "Illegal correlation coefficient between properties %s and %s. Do you wish to revise this?";

// Inside [-1, 1]; NaN is not.
bool LegalCoefficient(float v) { return v >= -1.0f && v <= 1.0f; }

// Only spaces and tabs count as blank. The reader ends the table at such a line, an empty one
// included.
bool BlankLine(const char* line) {
  while (*line == ' ' || *line == '\t') ++line;
  return *line == '\0';
}

// Compares just the prefix's length and is case-sensitive. With the prefix "coh", both "coh" and
// "cohesion" match, but "Coh" does not.
bool StartsWith(const char* word, const char* prefix) { return std::strncmp(word, prefix, std::strlen(prefix)) == 0; }

// Grid geometry: row headings at the label column, then one column of boxes
// per property.
constexpr int kHelpLeft = 8, kLabelLeft = 56, kFirstColumnLeft = 168, kColumnStep = 72, kBoxWidth = 64, kRowStep = 24;

}  // namespace

// Ones on the diagonal and zeros everywhere else, in both halves, so every pair starts
// uncorrelated.
void CorrelationMatrix::reset() {
  for (int i = 0; i < n_; ++i) {
    for (int j = 0; j < n_; ++j) at(i, j) = i == j ? 1.0f : 0.0f;
  }
}

// Specs are tried in list order, and within each spec the exact word comes before the prefixes;
// the first hit wins. In the wall list, "poisson" misses the exact word "v", then matches the
// prefix "poi" and gives index 4.
int PropertyIndexFromCode(const PropertyList& list, const char* word) {
  for (int i = 0; i < list.size(); ++i) {
    const PropertySpec& s = list[i];
    if (s.exactWord && std::strcmp(word, s.exactWord) == 0) return i;
    for (const char* prefix : s.wordPrefixes) {
      if (prefix && StartsWith(word, prefix)) return i;
    }
  }
  // A word that no spec accepts, an empty one included, ends here.
  return -1;
}

bool SetCorrelation(const PropertyList& list, CorrelationMatrix& m, const char* word1, const char* word2, float value,
                    Dialogs& dialogs) {
  const int i = PropertyIndexFromCode(list, word1);
  const int j = PropertyIndexFromCode(list, word2);
  if (i < 0 || j < 0) {
    dialogs.showError(kUnknownMsg);
    return false;
  }
  // A property may be named against itself only with the coefficient 1.0. The diagonal already
  // holds that value, so such an entry is accepted without a store.
  if (i == j) {
    if (value == 1.0f) return true;
    dialogs.showError(kSelfMsg);
    return false;
  }
  if (!LegalCoefficient(value)) {
    dialogs.showError(kIllegalMsg);
    return false;
  }
  // Both halves are written, so an entry given as "phi c" lands where "c phi" would. The grid, the
  // writer and the check use only the upper half.
  m.at(i, j) = value;
  m.at(j, i) = value;
  return true;
}

// Only non-zero upper-triangle pairs are written. A zero pair is left out, so on reading it keeps
// whatever the matrix held before the table.
void WriteCorrelationTable(std::string& out, const PropertyList& list, const CorrelationMatrix& m) {
  out += kTableHeader;
  for (int i = 0; i < list.size(); ++i) {
    for (int j = i + 1; j < list.size(); ++j) {
      if (m.at(i, j) != 0.0f) {
        writef(out, kEntryFormat, list[i].writtenCode, list[j].writtenCode, static_cast<double>(m.at(i, j)));
      }
    }
  }
  out += "\n";
}

// Returns false only when the header is cut short or an entry is refused. A malformed entry stops
// the reader with kIllegalMsg. A well-formed but refused one has already had its message shown by
// SetCorrelation before r.stop().
bool ReadCorrelationTable(DataReader& r, const PropertyList& list, CorrelationMatrix& m) {
  for (int k = 0; k < kHeaderLines; ++k) {
    if (!r.next(nullptr)) return false;
  }
  // Each entry is "word word number". The first blank line ends the table with true, and so does
  // the end of the file.
  while (r.next(nullptr)) {
    const char* line = r.line();
    if (BlankLine(line)) return true;
    char word1[kDataLineSize] = "", word2[kDataLineSize] = "";
    float value = 0;
    // An entry that lacks one of its three items is refused as an illegal
    // coefficient.
    if (std::sscanf(line, " %255s %255s %f", word1, word2, &value) < 3) {
      r.stop(kIllegalMsg);
      return false;
    }
    if (!SetCorrelation(list, m, word1, word2, value, r.dialogs())) {
      r.stop();
      return false;
    }
  }
  return true;  // the file ended after the last entry
}

// Only the upper triangle, the half the grid edits, is checked. A No answer moves on to the next
// bad pair. False comes back when there is no bad pair or every answer was No.
bool CheckCorrelations(const PropertyList& list, const CorrelationMatrix& m, Dialogs& dialogs) {
  for (int i = 0; i < list.size(); ++i) {
    for (int j = i + 1; j < list.size(); ++j) {
      if (LegalCoefficient(m.at(i, j))) continue;
      if (dialogs.askRevise(strformat(kCheckMsg, list[i].code, list[j].code), false)) return true;
    }
  }
  return false;
}

// Every control is created with top 0, and Place sets the real tops later. Column k's left edge is
// 168 + 72k, so with seven properties the last column starts at 600.
CorrelationGrid::CorrelationGrid(FormContext ctx, const PropertyList& list, CorrelationMatrix& m)
    : ctx_(ctx), list_(list), m_(m) {
  forms::Form& form = ctx_.form;
  const int n = list_.size();

  help_ = &form.add<forms::Button>("CorHelpButton");
  help_->setCaption("Help");
  help_->setGeometry(kHelpLeft, 0, 40, 16);
  caption_ = &form.add<forms::Label>("CorLabel");
  caption_->setCaption("Soil property correlation matrix elements:");
  caption_->setGeometry(kLabelLeft, 0, 300, 16);

  for (int k = 0; k < n; ++k) {
    auto& column = form.add<forms::Label>(std::string(list_[k].prefix) + "CorLabel1");
    column.setCaption(list_[k].corHeading1);
    column.setGeometry(kFirstColumnLeft + k * kColumnStep, 0, kBoxWidth, 16);
    columnHeadings_.push_back(&column);
  }
  // One slot per (i, j), indexed i*n + j. Only slots on or above the diagonal are filled below.
  boxes_.assign(static_cast<std::size_t>(n * n), nullptr);
  for (int i = 0; i < n; ++i) {
    auto& row = form.add<forms::Label>(std::string(list_[i].prefix) + "CorLabel2");
    row.setCaption(list_[i].corHeading2);
    // Row headings span from the label column to 8 short of the first grid column, which makes
    // them 168 - 56 - 8 = 104 wide.
    row.setGeometry(kLabelLeft, 0, kFirstColumnLeft - kLabelLeft - 8, 16);
    rowHeadings_.push_back(&row);
    for (int j = i; j < n; ++j) {
      auto& box = form.add<forms::Edit>("CorBox" + std::to_string(i) + std::to_string(j));
      box.setGeometry(kFirstColumnLeft + j * kColumnStep, 0, kBoxWidth, 21);
      // Its name for screen readers: its row's and its column's headings.
      box.setCaption(strformat("Correlation of %s and %s", list_[i].corHeading2, list_[j].corHeading1));
      // The diagonal box is fixed at 1.0, disabled and left out of the tab order. Only
      // off-diagonal boxes get an exit handler.
      if (i == j) {
        box.setText("1.0");
        box.setEnabled(false);
        box.setTabStop(false);
      } else {
        box.onExit = [this, i, j] { CorReadExecute(i, j); };
      }
      boxes_[static_cast<std::size_t>(i * n + j)] = &box;
    }
  }
}

// Uses the same i*n + j layout as the constructor. vector::at throws std::out_of_range for an
// index past n*n.
forms::Edit& CorrelationGrid::box(int i, int j) const {
  return *boxes_.at(static_cast<std::size_t>(i * list_.size() + j));
}

void CorrelationGrid::RefreshCorrelationBoxes() {
  const int n = list_.size();
  // The selectors are looked up once, at the first call, and kept for later refreshes.
  if (selectors_.empty()) {
    for (int k = 0; k < n; ++k)
      selectors_.push_back(&ctx_.form.get<forms::ComboBox>(std::string(list_[k].prefix) + "DistBox"));
  }
  std::vector<bool> random(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k)
    random[static_cast<std::size_t>(k)] = IsRandomIndex(selectors_[static_cast<std::size_t>(k)]->itemIndex());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      // A pair is editable only when both properties are normal, lognormal or bounded. Otherwise
      // both halves are zeroed, so a non-random property keeps no correlation.
      const bool enabled = random[static_cast<std::size_t>(i)] && random[static_cast<std::size_t>(j)];
      box(i, j).setEnabled(enabled);
      if (!enabled) {
        m_.at(i, j) = 0.0f;
        m_.at(j, i) = 0.0f;
      }
    }
  }
  // Every box on or above the diagonal is rewritten, disabled ones included. The diagonal shows
  // m[i][i], and zeroed pairs show 0.
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) ShowReal(box(i, j), m_.at(i, j));
  }
}

// Writes only the upper half m[i][j]; m[j][i] keeps its earlier value.
void CorrelationGrid::CorReadExecute(int i, int j) { ReadRealBox(ctx_, box(i, j), m_.at(i, j)); }

// Disabled boxes are read as well, so whatever they show goes back into the matrix.
void CorrelationGrid::ReadAllEdits() {
  for (int i = 0; i < list_.size(); ++i) {
    for (int j = i + 1; j < list_.size(); ++j) CorReadExecute(i, j);
  }
}

bool CorrelationGrid::Read(DataReader& r) {
  // The entries accepted before a refused one stay in the matrix: the boxes
  // show them either way, or the next save would read the stale boxes back.
  ReadCorrelationTable(r, list_, m_);
  RefreshCorrelationBoxes();
  // The result comes from the reader's state, not from ReadCorrelationTable's return value.
  return !r.stopped();
}

// Boxes sit 3 above their row's top. With firstRowTop 100, row 2's heading is at 148 and its boxes
// are at 145.
void CorrelationGrid::Place(int captionTop, int headingTop, int firstRowTop) {
  help_->setTop(captionTop);
  caption_->setTop(captionTop);
  for (auto* heading : columnHeadings_) heading->setTop(headingTop);
  for (int i = 0; i < list_.size(); ++i) {
    const int top = firstRowTop + i * kRowStep;
    rowHeadings_[static_cast<std::size_t>(i)]->setTop(top);
    for (int j = i; j < list_.size(); ++j) box(i, j).setTop(top - 3);
  }
}

}  // namespace korvel::soil
