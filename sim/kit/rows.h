// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Row tables: a front-end's form described as data. A row is one line of the
// form: its Help button and its cells (labels, number boxes, check boxes),
// each cell bound to a member of the program's record. One table builds the
// controls, shows the record in them, reads them back, places them, and names
// the fields for the command-line companion. Rows whose controls belong to a
// shared block (the simulation settings, the soil properties, the
// correlation grid) name the block instead of cells.
//
//   const kit::Row<WallParams> kRows[] = {
//     {.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
//      .cells = {kit::Label<WallParams>("NumElLabel", "Number of elements:", 56, 170),
//                kit::IntBox("NxeBox", 232, &WallParams::Nxe, "Nxe"), ...}},
//     {.help = {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, .block = kit::Block::Nsim},
//   };
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace korvel::kit {

// Column positions and control sizes every form uses.
inline constexpr int kHelpLeft = 8, kHelpIndentLeft = 64;
inline constexpr int kBoxW = 90, kBoxH = 21, kLabelH = 16, kCheckH = 17, kHelpW = 40, kHelpH = 16;
inline constexpr int kRowStep = 24;
// Boxes sit this far above the row's top, so that their text lines up with
// the labels beside them.
inline constexpr int kBoxRaise = 3;

// Steps of the soil property blocks: to the first block's first row, and
// to the friction block's first and second rows (its tan(phi) group makes
// them taller); every other row of the blocks is kRowStep below the last.
struct PropertySteps {
  int first = 29;
  int frictionFirst = 29;
  int frictionSecond = 29;
};

// TextBox: a box whose text the program reads itself (a list of values).
enum class CellKind { Label, IntBox, RealBox, TextBox, Check };

class Form;
// A cell's own read, where the program reads the control itself (a list of
// values) or checks more than the table would: called when a box is left or
// a check box is clicked, instead of the table's read.
using CellHook = void (*)(Form&);

template <class M>
struct MemberOf;
template <class C>
struct MemberOf<void (C::*)()> {
  using Class = C;
};
// The hook that calls a handler of the program's form class:
//   Text("SampLocBox", ...).readBy(kit::Calls<&TForm1::SampLocReadExecute>)
template <auto Handler>
void Calls(Form& form) {
  (static_cast<typename MemberOf<decltype(Handler)>::Class&>(form).*Handler)();
}

template <class R>
struct Cell {
  CellKind kind;
  const char* control;
  int left = 0, width = 0;
  const char* caption = nullptr;  // labels and check boxes
  const char* field = nullptr;    // the field's name for `korvel set`
  std::variant<std::monostate, int32_t R::*, float R::*, uint8_t R::*> member{};
  const char* format = nullptr;  // real boxes shown other than with "%g"
  CellHook read = nullptr;       // the cell's own read; none: the table's
  bool readOnClick = false;      // a box read when clicked as well as when left

  Cell readBy(CellHook hook) const {
    Cell c = *this;
    c.read = hook;
    return c;
  }
  Cell alsoReadOnClick() const {
    Cell c = *this;
    c.readOnClick = true;
    return c;
  }
};

template <class R>
Cell<R> Label(const char* control, const char* caption, int left, int width) {
  return {.kind = CellKind::Label, .control = control, .left = left, .width = width, .caption = caption};
}
template <class R>
Cell<R> IntBox(const char* control, int left, int32_t R::*member, const char* field, int width = kBoxW) {
  return {.kind = CellKind::IntBox, .control = control, .left = left, .width = width, .field = field, .member = member};
}
template <class R>
Cell<R> RealBox(const char* control, int left, float R::*member, const char* field, int width = kBoxW,
                const char* format = nullptr) {
  return {.kind = CellKind::RealBox,
          .control = control,
          .left = left,
          .width = width,
          .field = field,
          .member = member,
          .format = format};
}
template <class R>
Cell<R> TextBox(const char* control, int left, int width, const char* field) {
  return {.kind = CellKind::TextBox, .control = control, .left = left, .width = width, .field = field};
}
template <class R>
Cell<R> Check(const char* control, const char* caption, int left, int width, uint8_t R::*member, const char* field) {
  return {.kind = CellKind::Check,
          .control = control,
          .left = left,
          .width = width,
          .caption = caption,
          .field = field,
          .member = member};
}

// Rows whose controls a shared block owns and places.
enum class Block {
  None,
  FieldPlot,     // random-field plot check box and property list
  ShowFld,       // random field on the displaced mesh, log scale
  GreyFld,       // background property list
  Nsim,          // realisations
  GenSeed,       // generator seed
  Scale,         // correlation lengths
  VarFnc,        // covariance function
  Properties,    // every soil property, three rows each
  Correlations,  // the cross-correlation grid
  Spacer,        // an empty strip below the last row
};

// A row's Help button and the topic it opens.
struct Help {
  const char* button = nullptr;  // "NumElHelpButton"; none when null
  const char* title = nullptr;   // "Number of Finite Elements"
  const char* file = nullptr;    // "HelpNumEl.txt"
};

template <class R>
struct Row {
  Help help{};
  std::vector<Cell<R>> cells{};
  Block block = Block::None;
  bool indented = false;  // a sub-option: Help button and cells moved right
  int step = kRowStep;    // distance from the row above
};

// A row that holds a shared block (the simulation settings' rows, a
// spacer), with its Help button.
template <class R>
Row<R> BlockRow(const Help& help, Block block) {
  Row<R> row;
  row.help = help;
  row.block = block;
  return row;
}

}  // namespace korvel::kit
