// What a field handler needs of its window, and the handlers shared by every
// number box, check box and list: store the control's state in the record and
// keep FormChanged up to date.
#pragma once

#include <cstdint>
#include <string>

#include "core/forms/form.h"

namespace korvel {

class Dialogs;

struct FormContext {
  forms::Form& form;
  Dialogs& dialogs;
  bool& FormChanged;
};

// Box readers: empty gives 0, bad text shows the conversion error and keeps
// the field; FormChanged is set when the value changed.
void ReadIntBox(FormContext& ctx, const forms::Edit& box, int32_t& field);
void ReadRealBox(FormContext& ctx, const forms::Edit& box, float& field);
// Check box click: store the state; FormChanged is always set.
void ReadCheckBox(FormContext& ctx, const forms::CheckBox& box, uint8_t& flag);

// Showing values in controls.
void ShowInt(forms::Edit& box, int32_t value);
void ShowReal(forms::Edit& box, float value);
inline void ShowFlag(forms::CheckBox& box, uint8_t flag) { box.setChecked(flag != 0); }

}  // namespace korvel
