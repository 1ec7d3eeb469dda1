// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The walls of gstseep2d and gstseep3d: a soil block under zero, one or two
// vertical walls reaching down from its top. The number of walls decides
// which element counts are in use, what their labels say, how the x and y
// element lines of the data file are written and read, which checks run
// before a run, and what the flow rate and exit gradient histograms offer.
//
//   struct SeepParams : kit::SeepageFields, kit::WallFields { ... };
//   class TForm1 : public kit::WallsForm { ... };        // the group and its box
//   rows:   kit::WallCountRows<R>(), then the program's element sizes ...
//   kit::WriteWallElementLines(out, p);
//   if (!kit::ReadWallElementLines(r, p, yShort)) return false;
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/datareader.h"
#include "core/dialogs.h"
#include "core/forms/form.h"
#include "core/histwin.h"
#include "kit/form.h"
#include "kit/rows.h"
#include "kit/seepage.h"

namespace korvel::kit {

// The element counts of the block. Nxe is the count in x without walls, or
// the count left of the (left) wall; Nx2 right of the wall or between the
// walls; Nx3 right of the right wall. Nc1 and Nc2 are the wall depths in
// elements.
struct WallFields {
  int32_t NumWall = 0;
  int32_t Nxe = 0, Nye = 0, Nx2 = 0, Nc1 = 0, Nx3 = 0, Nc2 = 0;
};

// The x counts a change of the wall count sets: without walls Nxe; with one
// wall Nxe and Nx2; with two Nxe, Nx2 and Nx3.
struct WallResets {
  int32_t none, one, two;
};

inline constexpr const char* kNumWallItems[] = {"0 walls", "1 wall", "2 walls"};

// The element counts and their labels sit in the group box NumElGroupBox
// ("Number of Elements"), as its children. CreateWallCountBox (before the
// rows are built, so that the box lies under them) adds the box;
// AdoptWallCounts (once, after the rows are built) makes the counts of the
// rows, and the program's more, its children with lefts relative to it;
// PlaceWallCounts (after each row layout) puts the box around them, from
// nxeBox down to lastBox, and makes their tops relative.
inline constexpr const char* kWallCountBox = "NumElGroupBox";
void CreateWallCountBox(forms::Form& form);
void AdoptWallCounts(forms::Form& form, int boxLeft, std::initializer_list<const char*> more);
void PlaceWallCounts(forms::Form& form, int boxLeft, int width, const char* lastBox,
                     std::initializer_list<const char*> more);

// Sets the x counts for a new wall count (the depths keep their values).
void ResetWallCounts(WallFields& w, const WallResets& resets);

// The labels and the enabled boxes of a wall count: nxeLabel, nx2Label,
// nc1Label, nx3Label, nc2Label and the boxes nx2Box, nc1Box, nx3Box, nc2Box.
// The values are not touched.
void ShowWallControls(forms::Form& form, int numWall);

// Line "Number of walls": "%d". A count outside 0 to 2 is refused with the
// error message and the count stays. changed tells whether the count
// changed (then the x counts are reset).
bool ReadWallCountLine(DataReader& r, WallFields& w, const WallResets& resets);
void WriteWallCountLine(std::string& out, const WallFields& w);

// The x and y element lines, their shape by the wall count. yShort: the
// message of a y line without a value (the two programs word it apart).
void WriteWallElementLines(std::string& out, const WallFields& w);
bool ReadWallElementLines(DataReader& r, WallFields& w, const char* yShort);

// The checks of the wall count: the horizontal counts, then the wall
// depths. horizontal: the message of a horizontal count not above 0. True
// when the user answers Yes (revise); some Noes end the checks.
bool CheckWallCounts(const WallFields& w, Dialogs& dialogs, const char* horizontal);
// The check of the vertical count (not above 0), before those.
bool CheckVerticalCount(const WallFields& w, Dialogs& dialogs);

// Histogram kind 0: flow rates, and with walls exit gradients and (two
// walls) uplift forces.
HistKindSpec FlowRateHistKind(int numWall);
// Histogram kind 2: exit gradients at the first downstream nodes (at most
// four, no more than the elements downstream of the last wall), or its
// failure without walls.
HistKindSpec ExitGradientHistKind(const WallFields& w);

// The wall count row and the element count rows under it, in the group box;
// a program's own counts follow with step seepwalls::kCountStep, and the
// row after the box with seepwalls::kBelowBoxStep.
namespace seepwalls {
inline constexpr int kWallRowStep = 30, kFirstCountStep = 58, kCountStep = 26, kBelowBoxStep = 36;
}

// xCountReadOnClick: nxeBox is read when clicked as well as when left
// (gstseep3d).
template <class R>
std::vector<Row<R>> WallCountRows(bool xCountReadOnClick = false) {
  using namespace seepage;
  using namespace seepwalls;
  Cell<R> nxe = IntBox<R>("nxeBox", kBox, &R::Nxe, "Nxe");
  if (xCountReadOnClick) nxe = nxe.alsoReadOnClick();
  return {
      {.help = {"NumWallHelpButton", "Number of Walls", "HelpNumWall.txt"}, .step = kWallRowStep},
      {.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
       .cells = {nxe, Label<R>("nxeLabel", "in x-direction", kBox + 96, 130),
                 IntBox<R>("nyeBox", kBox2, &R::Nye, "Nye"), Label<R>("nyeLabel", "in y-direction", kBox2 + 96, 130)},
       .step = kFirstCountStep},
      {.cells = {IntBox<R>("nx2Box", kBox, &R::Nx2, "Nx2"), Label<R>("nx2Label", "to right of wall", kBox + 96, 130),
                 IntBox<R>("nc1Box", kBox2, &R::Nc1, "Nc1"), Label<R>("nc1Label", "depth of wall", kBox2 + 96, 130)},
       .step = kCountStep},
      {.cells = {IntBox<R>("nx3Box", kBox, &R::Nx3, "Nx3"),
                 Label<R>("nx3Label", "to right of right wall", kBox + 96, 130),
                 IntBox<R>("nc2Box", kBox2, &R::Nc2, "Nc2"),
                 Label<R>("nc2Label", "depth of right wall", kBox2 + 96, 130)},
       .step = kCountStep},
  };
}

// What a program of the walls adds to them: the x counts a new wall count
// sets, a count row of its own under the wall counts (box and label, or
// none), and whether it offers the exit gradient histogram (kind 2).
struct WallsLayout {
  WallResets resets;
  const char* extraCountBox = nullptr;
  const char* extraCountLabel = nullptr;
  bool exitGradientHist = false;
};

// The form of a block under walls: the wall count group (a radio group of
// its own above the counts) and the group box of the counts, the enabling
// and labels by wall count, and the flow rate, conductivity and exit
// gradient histograms.
class WallsForm : public Form {
 public:
  // The wall count group's click.
  void NumWallReadExecute();

 protected:
  WallsForm(const ProgramInfo& program, Environment& env, const WallsLayout& layout);

  // After BuildRows: adds the wall count group bound to walls and puts the
  // counts into their box.
  void AddWallGroup(WallFields& walls, const SeepageFields& seepage);
  // Reads the count boxes in use: x, y, the program's own, then the walls'.
  void ReadWallCountEdits();

  // Reads the program's lines into the record (false once the reading has
  // stopped); the controls show the record once at the end, however the
  // reading ended.
  virtual bool ReadLines(DataReader& r) = 0;
  void ReadProgramLines(DataReader& r) override;

  // The labels and enabled boxes follow the record's wall count, whatever
  // the group showed before (New and Open after a file with walls).
  void UpdateDependentControls() override;
  void LayoutRows() override;
  std::optional<HistKindSpec> HistKindSpecFor(int kind) const override;

 private:
  WallsLayout layout_;
  WallFields* walls_ = nullptr;
  const SeepageFields* seepage_ = nullptr;
};

}  // namespace korvel::kit
