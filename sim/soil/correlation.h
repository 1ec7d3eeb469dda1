// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Cross-correlations between the soil properties: the matrix, the code words
// of the table, the table's writer and reader, the grid of boxes on the form,
// and the check before a run.
//
//   soil::CorrelationMatrix m(list.size());               // identity
//   soil::CorrelationGrid grid(ctx, list, m);             // creates CorLabel, CorBox01, ...
//   // setdefaults:  m.reset(); grid.RefreshCorrelationBoxes();
//   // writer:       WriteCorrelationTable(out, list, m);
//   // reader:       if (!grid.Read(reader)) return;        // after the covariance line
//   // ReadAllEdits: grid.ReadAllEdits();
//   // CheckBeforeRun: if (CheckCorrelations(list, m, dialogs)) return revise;
//   // LayoutRows:   grid.Place(captionTop, headingTop, firstRowTop);
#pragma once

#include <string>
#include <vector>

#include "core/datareader.h"
#include "core/fields.h"
#include "core/forms/controls.h"
#include "soil/properties.h"

namespace korvel {
class Dialogs;
}

namespace korvel::soil {

// n x n coefficients, row by row, indexed by the program's property index.
// The upper triangle (i < j) is the one the boxes, the writer and the check
// use; the table reader stores both halves.
class CorrelationMatrix {
 public:
  explicit CorrelationMatrix(int n) : n_(n), m_(static_cast<std::size_t>(n * n)) { reset(); }
  int size() const { return n_; }
  float& at(int i, int j) { return m_[static_cast<std::size_t>(i * n_ + j)]; }
  float at(int i, int j) const { return m_[static_cast<std::size_t>(i * n_ + j)]; }
  // The identity.
  void reset();

 private:
  int n_;
  std::vector<float> m_;
};

// Index in list of the property a table word names, or -1.
int PropertyIndexFromCode(const PropertyList& list, const char* word);

// Stores one table entry in both halves; shows the reader's message and
// returns false when the entry is refused.
bool SetCorrelation(const PropertyList& list, CorrelationMatrix& m, const char* word1, const char* word2, float value,
                    Dialogs& dialogs);

// Appends the five header lines, one line per non-zero i < j, an empty line.
void WriteCorrelationTable(std::string& out, const PropertyList& list, const CorrelationMatrix& m);

// Reads the table (the five header lines, then entries until the end of the
// file or an empty or blank line). True when the table was taken (the end of
// the file among the entries included); false when the file ended in the
// header or an entry was refused. Either way r.stopped() tells whether the
// reading goes on.
bool ReadCorrelationTable(DataReader& r, const PropertyList& list, CorrelationMatrix& m);

// The check before a run: asks about the first coefficient of i < j outside
// [-1, 1] (or not a number), then the next... True when the user answers Yes
// (revise).
bool CheckCorrelations(const PropertyList& list, const CorrelationMatrix& m, Dialogs& dialogs);

// The grid of boxes: CorLabel, CorHelpButton, headings <prefix>CorLabel1 over
// the columns and <prefix>CorLabel2 beside the rows, CorBox<i><j> for i <= j.
class CorrelationGrid {
 public:
  CorrelationGrid(FormContext ctx, const PropertyList& list, CorrelationMatrix& m);
  CorrelationGrid(const CorrelationGrid&) = delete;
  CorrelationGrid& operator=(const CorrelationGrid&) = delete;

  // Enables the boxes of random pairs (by the properties' distribution
  // selectors), zeroes the other pairs, and rewrites every box.
  void RefreshCorrelationBoxes();
  // OnExit of CorBox<i><j> (i < j): the box into m[i][j].
  void CorReadExecute(int i, int j);
  // Every off-diagonal box, row by row, enabled or not.
  void ReadAllEdits();
  // ReadCorrelationTable, then RefreshCorrelationBoxes (also after a
  // refused entry). False when the reading has stopped.
  bool Read(DataReader& r);

  // Tops of the caption row (CorHelpButton, CorLabel), the column headings
  // and the first grid row; grid rows are 24 apart.
  void Place(int captionTop, int headingTop, int firstRowTop);

  forms::Button& helpButton() const { return *help_; }
  forms::Edit& box(int i, int j) const;

 private:
  FormContext ctx_;
  const PropertyList& list_;
  CorrelationMatrix& m_;
  // The properties' distribution selectors, found at the first refresh
  // (the property blocks may be built after the grid).
  std::vector<const forms::ComboBox*> selectors_;
  forms::Button* help_ = nullptr;
  forms::Label* caption_ = nullptr;
  std::vector<forms::Label*> columnHeadings_, rowHeadings_;
  std::vector<forms::Edit*> boxes_;  // n x n, null below the diagonal
};

}  // namespace korvel::soil
