// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The names a screen reader says for the boxes, lists and memos of a form.
//
// A box's caption in the model is never drawn; when the program gives one,
// it is the box's name. Otherwise the box is named as a sighted user reads
// the form: by the caption on its row to its left (the nearest label that
// ends in a colon, else the nearest label), followed by the label right
// after it when that is a unit or a direction rather than the next box's
// caption:
//
//   Number of elements: [ 40 ] in x-direction [ 20 ] in y-direction
//     -> "Number of elements in x-direction", "Number of elements in y-direction"
//   Displacement inc: [ ] Plastic tol: [ ]  -> "Displacement inc", "Plastic tol"
//
// A box with no caption on its row but a unit or direction after it takes
// the title of the group box it sits in before that ("Number of Elements
// to right of wall"); else a control takes the label just above it, and a
// memo with none of these its window's title (a help text, the summary).
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "core/forms/controls.h"

class QWidget;

namespace korvel::qt {

// Controls whose first lines lie closer than half a row step share a row
// (boxes sit a little higher than the labels and check boxes beside them,
// radio groups higher still).
inline constexpr int kRowTolerance = 12;
// The height of a row's box, by which the first line of a taller control
// (a radio group, a memo) is found.
inline constexpr int kLineHeight = 21;
// The middle of a control's first line.
int FirstLine(const QRect& rect);

// A control where it lies on its window (group boxes it sits in included),
// whether it shows there, and its widget (null while it has none).
struct PlacedControl {
  const forms::Control* control;
  QRect rect;
  bool shown;
  QWidget* widget;
};

// Names every box, list and memo among placed that has a widget, and
// makes the label that captions it its buddy; windowTitle names a memo that
// nothing else names.
void NameInputs(const std::vector<PlacedControl>& placed, const QString& windowTitle);

// The name the rules above give to one control of placed, and the label on
// the screen that captions it, if any.
struct InputNaming {
  QString name;
  const PlacedControl* label;
};
InputNaming NameOf(const std::vector<PlacedControl>& placed, const PlacedControl& input, const QString& windowTitle);

}  // namespace korvel::qt
