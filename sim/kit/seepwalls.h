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
//   kit::ShowWallControls(form, p.NumWall);             // labels and enabling
//   kit::WriteWallElementLines(out, p);
//   if (!kit::ReadWallElementLines(r, p, yShort)) return false;
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/datareader.h"
#include "core/dialogs.h"
#include "core/forms/form.h"
#include "core/histwin.h"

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

// Histogram kind 0: flow rates, and with walls exit gradients and (two
// walls) uplift forces.
HistKindSpec FlowRateHistKind(int numWall);
// Histogram kind 2: exit gradients at the first downstream nodes (at most
// four, no more than the elements downstream of the last wall), or its
// failure without walls.
HistKindSpec ExitGradientHistKind(const WallFields& w);

}  // namespace korvel::kit
