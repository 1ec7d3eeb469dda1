// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// What a field handler needs of its window, and the handlers shared by every
// number box, check box and list: store the control's state in the record and
// keep FormChanged up to date.
#pragma once

#include <cstdint>
#include <string>

#include "core/forms/form.h"

namespace korvel {

class Dialogs;

// One reading of every box by an operation that uses the record (Save, Run,
// the save prompt, ...). A box whose text does not convert ends it, as the
// platform's conversion error ends the handler that met it: the error is
// shown once, the boxes after it are not read, and the operation stops.
struct ReadPass {
  bool active = false;  // an operation is reading its boxes
  bool failed = false;  // a box of this reading did not convert
};

struct FormContext {
  forms::Form& form;
  Dialogs& dialogs;
  bool& FormChanged;
  // The window's reading of all boxes; none for a lone box.
  ReadPass* pass = nullptr;
};

// Box readers: empty gives 0, bad text shows the conversion error and keeps
// the field; FormChanged is set when the value changed. A box that still
// shows the text the program gave it keeps the stored value, so a value that
// the box's format rounds (a tiny displacement increment shown with 8
// decimals) survives every Save. False when the text did not convert.
bool ReadIntBox(FormContext& ctx, const forms::Edit& box, int32_t& field);
bool ReadRealBox(FormContext& ctx, const forms::Edit& box, float& field);
// Check box click: store the state; FormChanged is always set.
void ReadCheckBox(FormContext& ctx, const forms::CheckBox& box, uint8_t& flag);

// Showing values in controls.
void ShowInt(forms::Edit& box, int32_t value);
void ShowReal(forms::Edit& box, float value);
inline void ShowFlag(forms::CheckBox& box, uint8_t flag) { box.setChecked(flag != 0); }

}  // namespace korvel
