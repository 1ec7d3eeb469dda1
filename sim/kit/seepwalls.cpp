// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/seepwalls.h"

#include <algorithm>
#include <cstdio>

#include "core/dataline.h"
#include "core/forms/controls.h"
#include "core/lineshapes.h"

namespace korvel::kit {

namespace {

// The three shapes of each element line, by wall count.
constexpr const char* kXLines[] = {"Number of elements in the X direction  . . . . .  %d\n",
                                   "Number of elements in the X direction  . . . . .  %d %d\n",
                                   "Number of elements in the X direction  . . . . .  %d %d %d\n"};
constexpr const char* kYLines[] = {"Number of elements in the Y direction  . . . . .  %d\n",
                                   "Number of elements in the Y direction  . . . . .  %d %d\n",
                                   "Number of elements in the Y direction  . . . . .  %d %d %d\n"};

constexpr const char* kMissingX = "Input file missing number of elements in x-direction entry. Using defaults.";
constexpr const char* kMissingY = "Input file missing number of elements in y-direction entry. Using defaults.";

constexpr const char* kCountControls[] = {"nxeBox", "nxeLabel", "nyeBox", "nyeLabel", "nx2Box", "nx2Label",
                                          "nc1Box", "nc1Label", "nx3Box", "nx3Label", "nc2Box", "nc2Label"};
// Room for the box's caption above the first counts, and below the last.
constexpr int kCaptionRoom = 20, kFootRoom = 28;

// The wall count group sits in its row, raised to its help button; the
// count box spans the count rows' two columns.
constexpr int kWallGroupWidth = 330, kWallGroupHeight = 37, kGroupRaise = 5;
constexpr int kCountBoxLeft = seepage::kLabel - 8;
constexpr int kCountBoxWidth = seepage::kBox2 + 96 + 130 + 8 - kCountBoxLeft;
constexpr const char* kWallGroup = "NumWallGroup";

// Clamps the wall count into 0 to 2 so that every switch below picks one of its three shapes. A
// stray count such as 5 is treated as two walls and -1 as none. NumWall itself is not changed.
int Walls(const WallFields& w) { return std::clamp(w.NumWall, 0, 2); }

// The x line: Nxe, then Nx2 and Nx3 by wall count.
void ReadXValues(DataReader& r, WallFields& w, const char* v) {
  // Zero starts keep the sscanf targets defined. Each branch copies only the fields that were
  // actually parsed.
  int32_t a = 0, b = 0, c = 0;
  switch (Walls(w)) {
    case 2: {
      // Two walls expect Nxe, Nx2 and Nx3. A short line fills the missing counts from Nxe: "10 4"
      // gives Nx3 = 10, and "10" gives all three 10. With no number, the fields keep their values
      // and only kMissingX is reported.
      const int n = std::sscanf(v, "%d %d %d", &a, &b, &c);
      if (n >= 3) {
        w.Nxe = a, w.Nx2 = b, w.Nx3 = c;
      } else if (n == 2) {
        r.message(
            "Input file missing number of elements to right of rightmost wall. Setting it equal to number of "
            "elements to left of leftmost wall.");
        w.Nxe = a, w.Nx2 = b, w.Nx3 = a;
      } else if (n == 1) {
        r.message(
            "Input file missing number of elements between walls and to right of rightmost walls. Setting "
            "them equal to number of elements to left of leftmost wall.");
        w.Nxe = w.Nx2 = w.Nx3 = a;
      } else {
        r.message(kMissingX);
      }
      break;
    }
    case 1: {
      // One wall expects Nxe and Nx2. A lone number copies into Nx2, so "12" gives Nxe = Nx2 = 12.
      const int n = std::sscanf(v, "%d %d", &a, &b);
      if (n >= 2) {
        w.Nxe = a, w.Nx2 = b;
      } else if (n == 1) {
        r.message(
            "Input file missing number of elements to right of wall. Setting this equal to the number of "
            "elements to left of wall.");
        w.Nxe = w.Nx2 = a;
      } else {
        r.message(kMissingX);
      }
      break;
    }
    default:
      // Without walls, only Nxe is read. A line with no number leaves Nxe as it was and says
      // nothing.
      if (std::sscanf(v, "%d", &a) == 1) w.Nxe = a;
  }
}

// The y line: Nye, then the wall depths Nc1 and Nc2 by wall count.
void ReadYValues(DataReader& r, WallFields& w, const char* v) {
  int32_t a = 0, b = 0, c = 0;
  switch (Walls(w)) {
    case 2: {
      // Two walls expect Nye, Nc1 and Nc2. With two numbers the right depth copies the left one.
      // With one number both depths become Nye / 2, truncated: "11" gives Nye = 11 and Nc1 = Nc2 =
      // 5.
      const int n = std::sscanf(v, "%d %d %d", &a, &b, &c);
      if (n >= 3) {
        w.Nye = a, w.Nc1 = b, w.Nc2 = c;
      } else if (n == 2) {
        r.message("Input file missing depth of rightmost wall. Setting it equal to depth of leftmost wall.");
        w.Nye = a, w.Nc1 = w.Nc2 = b;
      } else if (n == 1) {
        r.message("Input file missing depth of both walls. Setting them equal to half the overall soil depth.");
        w.Nye = a, w.Nc1 = w.Nc2 = a / 2;
      } else {
        r.message(kMissingY);
      }
      break;
    }
    case 1: {
      // One wall expects Nye and Nc1. A lone Nye sets the depth to half of it by integer division,
      // so 9 gives 4.
      const int n = std::sscanf(v, "%d %d", &a, &b);
      if (n >= 2) {
        w.Nye = a, w.Nc1 = b;
      } else if (n == 1) {
        // The y line is the 14th: "line 11" is how the programs have always said it.
        r.message("Input file missing wall depth on line 11. Setting it equal to half overall depth.");
        w.Nye = a, w.Nc1 = a / 2;
      } else {
        r.message(kMissingY);
      }
      break;
    }
    default:
      // Without walls, only Nye is read, and a line with no number is passed over silently.
      if (std::sscanf(v, "%d", &a) == 1) w.Nye = a;
  }
}

}  // namespace

void CreateWallCountBox(forms::Form& form) {
  // Only the caption is set here. The box's geometry comes later, from PlaceWallCounts, once the
  // rows have been laid out.
  form.add<forms::GroupBox>(kWallCountBox).setCaption("Number of Elements");
}

// Reparents each count control into the box and turns its left into one measured from the box. A
// second call would shift the lefts again, so this runs once. find must return a control for every
// name, as the pointer is used unchecked.
void AdoptWallCounts(forms::Form& form, int boxLeft, std::initializer_list<const char*> more) {
  auto adopt = [&](const char* name) {
    forms::Control* c = form.find(name);
    c->setParentName(kWallCountBox);
    c->setLeft(c->left() - boxLeft);
  };
  for (const char* name : kCountControls) adopt(name);
  for (const char* name : more) adopt(name);
}

// Fits the box from 20 above nxeBox down to 28 below lastBox, then makes each child's top relative
// to the box. Example: nxeBox at 100 and lastBox at 152 give a box top of 80 and a height of 152 +
// 28 - 80 = 100, and nxeBox's top becomes 20.
void PlaceWallCounts(forms::Form& form, int boxLeft, int width, const char* lastBox,
                     std::initializer_list<const char*> more) {
  const int top = form.find("nxeBox")->top() - kCaptionRoom;
  const int bottom = form.find(lastBox)->top() + kFootRoom;
  form.find(kWallCountBox)->setGeometry(boxLeft, top, width, bottom - top);
  auto place = [&](const char* name) {
    forms::Control* c = form.find(name);
    c->setTop(c->top() - top);
  };
  for (const char* name : kCountControls) place(name);
  for (const char* name : more) place(name);
}

// Only the x counts in use for the new wall count are reset. Nye, the depths and the unused x
// counts keep their values.
void ResetWallCounts(WallFields& w, const WallResets& resets) {
  switch (Walls(w)) {
    case 0:
      w.Nxe = resets.none;
      break;
    case 1:
      w.Nxe = w.Nx2 = resets.one;
      break;
    default:
      w.Nxe = w.Nx2 = w.Nx3 = resets.two;
  }
}

// Captions change with the wall count, and the boxes that count does not use are disabled. For
// example, one wall enables the nx2 and nc1 pair and disables the nx3 and nc2 pair. The right-wall
// captions never vary, so they are set unconditionally.
void ShowWallControls(forms::Form& form, int numWall) {
  const bool two = numWall >= 2;
  form.find("nxeLabel")->setCaption(numWall <= 0 ? "in x-direction" : two ? "to left of left wall" : "to left of wall");
  form.find("nx2Label")->setCaption(two ? "between walls" : "to right of wall");
  form.find("nc1Label")->setCaption(two ? "depth of left wall" : "depth of wall");
  form.find("nx3Label")->setCaption("to right of right wall");
  form.find("nc2Label")->setCaption("depth of right wall");
  for (const char* name : {"nx2Box", "nx2Label", "nc1Box", "nc1Label"}) form.find(name)->setEnabled(numWall >= 1);
  for (const char* name : {"nx3Box", "nx3Label", "nc2Box", "nc2Label"}) form.find(name)->setEnabled(two);
}

// Returns false only when the file has ended. An empty value keeps the current count. This line
// must be read before the element lines, because the wall count decides their shape.
bool ReadWallCountLine(DataReader& r, WallFields& w, const WallResets& resets) {
  if (!r.next("Input file ends before number of walls specification. Using defaults for remainder of data."))
    return false;
  const char* v = r.value();
  if (!v) return true;
  int32_t walls = 0;
  // A count the group has no item for is refused like one that is not a number.
  if (std::sscanf(v, "%d", &walls) < 1 || walls < 0 || walls > 2) {
    r.message("Error reading number of walls. Please check input data file.");
    return true;
  }
  // The x counts are reset only on a real change. The element lines read after this line then
  // overwrite whatever they supply.
  if (walls != w.NumWall) {
    w.NumWall = walls;
    ResetWallCounts(w, resets);
  }
  return true;
}

void WriteWallCountLine(std::string& out, const WallFields& w) {
  writef(out, "Number of walls  . . . . . . . . . . . . . . . .  %d\n", w.NumWall);
}

void WriteWallElementLines(std::string& out, const WallFields& w) {
  // The clamped count picks the shape, so the number of values written always matches what
  // ReadWallElementLines expects for the same NumWall.
  switch (Walls(w)) {
    case 0:
      writef(out, kXLines[0], w.Nxe);
      writef(out, kYLines[0], w.Nye);
      break;
    case 1:
      writef(out, kXLines[1], w.Nxe, w.Nx2);
      writef(out, kYLines[1], w.Nye, w.Nc1);
      break;
    default:
      writef(out, kXLines[2], w.Nxe, w.Nx2, w.Nx3);
      writef(out, kYLines[2], w.Nye, w.Nc1, w.Nc2);
  }
}

// Reads the x line and then the y line. Returns false only when the file ends before either line.
// A line that is present but has no value is reported and leaves the fields as they were.
bool ReadWallElementLines(DataReader& r, WallFields& w, const char* yShort) {
  if (!r.next(EndsBefore("number of elements in x-direction entry").c_str())) return false;
  if (const char* v = r.value())
    ReadXValues(r, w, v);
  else
    r.message("Input file missing number of elements in the x-direction. Using defaults");
  if (!r.next(EndsBefore("number of elements in y-direction entry").c_str())) return false;
  if (const char* v = r.value())
    ReadYValues(r, w, v);
  else
    r.message(yShort);
  return true;
}

// Returns true when the user chooses to revise. A No on one question lets the later checks run.
// Each arm asks about the horizontal counts first and then the depths.
bool CheckWallCounts(const WallFields& w, Dialogs& dialogs, const char* horizontal) {
  // The element counts are summed wide: a file may hold any int in each.
  auto ask = [&dialogs](const char* text) { return dialogs.askRevise(text, false); };
  switch (Walls(w)) {
    case 0:
      // Without walls there are no depths to check, so only Nxe is tested.
      return w.Nxe <= 0 && ask(horizontal);
    case 1:
      // Widening to 64 bits keeps the sum from overflowing: INT32_MAX + 1 would otherwise wrap to
      // a negative value and raise the question wrongly. A non-positive sum asks the caller's
      // question. Otherwise, a single zero side asks about the wall touching a boundary.
      if (int64_t{w.Nxe} + w.Nx2 <= 0) {
        if (ask(horizontal)) return true;
      } else if ((w.Nxe <= 0 || w.Nx2 <= 0) &&
                 ask("The wall is against one of the soil boundaries. Exit gradient calculations will fail. Do you "
                     "wish to revise your entries?")) {
        return true;
      }
      // A non-positive depth is asked about first. Only a positive depth is then compared against
      // Nye.
      if (w.Nc1 <= 0)
        return ask("The wall depth has been set to zero (or less) elements. Do you wish to revise your entry?");
      return w.Nc1 > w.Nye &&
             ask("The wall depth has been set deeper than the soil model. Do you wish to revise your entry?");
    default:
      // Same order as the one-wall case, with three x spans and then the left and right depths in
      // turn.
      if (int64_t{w.Nxe} + w.Nx2 + w.Nx3 <= 0) {
        if (ask(horizontal)) return true;
      } else if ((w.Nxe <= 0 || w.Nx2 <= 0 || w.Nx3 <= 0) &&
                 ask("The walls should be separated from the edges and each other by more than zero elements. Do "
                     "you wish to revise your entries?")) {
        return true;
      }
      if (w.Nc1 <= 0) {
        if (ask("The left wall depth has been set to zero (or less) elements. Do you wish to revise your entry?"))
          return true;
      } else if (w.Nc1 > w.Nye &&
                 ask("The left wall depth has been set deeper than the soil model. Do you wish to revise your "
                     "entry?")) {
        return true;
      }
      if (w.Nc2 <= 0)
        return ask("The right wall depth has been set to zero (or less) elements. Do you wish to revise your entry?");
      return w.Nc2 > w.Nye &&
             ask("The right wall depth has been set deeper than the soil model. Do you wish to revise your entry?");
  }
}

bool CheckVerticalCount(const WallFields& w, Dialogs& dialogs) {
  // Tested separately from the wall counts, because Nye matters even without walls.
  return w.Nye <= 0 && dialogs.askRevise(
                           "The number of elements in the vertical direction must be greater than zero. Do you "
                           "wish to revise your entry?",
                           false);
}

HistKindSpec FlowRateHistKind(int numWall) {
  HistKindSpec spec{.kind = 0,
                    .action = "ViewFlowHist",
                    .heading = "Flow Rate Histogram Options",
                    .groupCaption = "Quantity to Plot:",
                    .items = {"Flow Rate"},
                    .extension = ".flo"};
  // The items grow with the wall count: flow rate alone with no walls, then exit gradient, then
  // uplift force. With no walls, the single item leaves the group disabled.
  if (numWall >= 1) spec.items.push_back("Exit Gradient");
  if (numWall >= 2) spec.items.push_back("Uplift Force");
  spec.groupEnabled = numWall >= 1;
  return spec;
}

HistKindSpec ExitGradientHistKind(const WallFields& w) {
  HistKindSpec spec{.kind = 2,
                    .action = "ViewGradHist",
                    .heading = "Exit Gradient Histogram Options",
                    .groupCaption = "Downstream Node Number to Plot:",
                    .items = {},
                    .extension = ".grd"};
  // Without walls, the spec carries only the failure text and no items.
  if (w.NumWall <= 0) {
    spec.failure = "No exit gradients available. Cannot produce desired histogram.";
    return spec;
  }
  // The downstream span is Nx2 for one wall and Nx3 otherwise. A NumWall above 2 is not clamped
  // here, so it also takes Nx3.
  const int32_t downstream = w.NumWall == 1 ? w.Nx2 : w.Nx3;
  // One node at least, so that the group is never empty.
  const int columns = std::max(1, std::min(4, downstream));
  for (int k = 0; k < columns; ++k) {
    spec.items.push_back(strformat("Node %d", k));
    spec.quantities.push_back(strformat("Exit gradient at downstream node %d", k));
  }
  // The group is enabled only when there is more than one node to choose between.
  spec.groupEnabled = columns >= 2;
  return spec;
}

// ---- the form

WallsForm::WallsForm(const ProgramInfo& program, Environment& env, const WallsLayout& layout)
    : Form(program, env), layout_(layout) {
  // Before the rows, so that the box lies under them.
  CreateWallCountBox(*this);
}

// Keeps pointers to the caller's records. This must run before UpdateDependentControls,
// NumWallReadExecute or HistKindSpecFor, since all three dereference them. The item index equals
// the wall count. The group's top is set later, by LayoutRows.
void WallsForm::AddWallGroup(WallFields& walls, const SeepageFields& seepage) {
  walls_ = &walls;
  seepage_ = &seepage;
  auto& group = add<forms::RadioGroup>(kWallGroup);
  group.setCaption("Number of Walls");
  group.setItems({kNumWallItems[0], kNumWallItems[1], kNumWallItems[2]});
  group.setColumns(3);
  group.setGeometry(seepage::kLabel, 0, kWallGroupWidth, kWallGroupHeight);
  group.onClick = [this] { NumWallReadExecute(); };
  NameField("NumWall", kWallGroup);
  // The program's own count row, if it has one, joins the box along with the standard count
  // controls.
  if (layout_.extraCountBox)
    AdoptWallCounts(*this, kCountBoxLeft, {layout_.extraCountBox, layout_.extraCountLabel});
  else
    AdoptWallCounts(*this, kCountBoxLeft, {});
}

void WallsForm::UpdateDependentControls() {
  // Sets the group from the record rather than from what the user last clicked, so the group,
  // labels and enabling agree after a file is loaded.
  get<forms::RadioGroup>(kWallGroup).setItemIndex(walls_->NumWall);
  ShowWallControls(*this, walls_->NumWall);
}

// The base layout runs first, because the group's top and the box's extent are both computed from
// the row positions it produces.
void WallsForm::LayoutRows() {
  Form::LayoutRows();
  get<forms::RadioGroup>(kWallGroup).setTop(find("NumWallHelpButton")->top() - kGroupRaise);
  // The box ends at the program's own count row when there is one, otherwise at the nc2 row.
  if (layout_.extraCountBox)
    PlaceWallCounts(*this, kCountBoxLeft, kCountBoxWidth, layout_.extraCountBox,
                    {layout_.extraCountBox, layout_.extraCountLabel});
  else
    PlaceWallCounts(*this, kCountBoxLeft, kCountBoxWidth, "nc2Box", {});
}

void WallsForm::NumWallReadExecute() {
  const int selected = get<forms::RadioGroup>(kWallGroup).itemIndex();
  // No selection, or a click on the current count, changes nothing, so the x counts are not reset
  // needlessly.
  if (selected < 0 || selected == walls_->NumWall) return;
  walls_->NumWall = selected;
  FormChanged = true;
  // The reset must come before ShowCell so that the boxes show the new default x counts.
  ResetWallCounts(*walls_, layout_.resets);
  for (const char* name : {"nxeBox", "nx2Box", "nx3Box"}) ShowCell(name);
  ShowWallControls(*this, walls_->NumWall);
}

// Boxes of unused walls are not read, so disabled entries never overwrite the record.
void WallsForm::ReadWallCountEdits() {
  ReadBoxes({"nxeBox", "nyeBox"});
  if (layout_.extraCountBox) ReadBoxes({layout_.extraCountBox});
  if (walls_->NumWall > 0) ReadBoxes({"nx2Box", "nc1Box"});
  if (walls_->NumWall == 2) ReadBoxes({"nx3Box", "nc2Box"});
}

// The result of ReadLines is ignored. The cells and dependent controls are refreshed even when
// reading stopped partway.
void WallsForm::ReadProgramLines(DataReader& r) {
  ReadLines(r);
  ShowCells();
  UpdateDependentControls();
}

// Kind 1 is the conductivity histogram. Kind 2 is offered only when the layout asks for it. Any
// other kind gives nullopt.
std::optional<HistKindSpec> WallsForm::HistKindSpecFor(int kind) const {
  HistKindSpec hist;
  if (kind == 0)
    hist = FlowRateHistKind(walls_->NumWall);
  else if (kind == 1)
    hist = ConductivityHistKind(*seepage_);
  else if (kind == 2 && layout_.exitGradientHist)
    hist = ExitGradientHistKind(*walls_);
  else
    return std::nullopt;
  return hist;
}

}  // namespace korvel::kit
