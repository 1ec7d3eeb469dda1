#include "core/fields.h"

#include "core/dataline.h"
#include "core/numconv.h"

namespace korvel {

void ReadIntBox(FormContext& ctx, const forms::Edit& box, int32_t& field) {
  auto v = BoxToInt(box.text(), ctx.dialogs);
  if (!v) return;
  if (*v != field) ctx.FormChanged = true;
  field = *v;
}

void ReadRealBox(FormContext& ctx, const forms::Edit& box, float& field) {
  auto v = BoxToReal(box.text(), ctx.dialogs);
  if (!v) return;
  if (RealChanged(field, *v)) ctx.FormChanged = true;
  field = *v;
}

void ReadCheckBox(FormContext& ctx, const forms::CheckBox& box, uint8_t& flag) {
  flag = box.checked() ? 1 : 0;
  ctx.FormChanged = true;
}

void ShowInt(forms::Edit& box, int32_t value) { box.setText(FormatInt(value)); }

void ShowReal(forms::Edit& box, float value) { box.setText(FormatReal(value)); }

}  // namespace korvel
