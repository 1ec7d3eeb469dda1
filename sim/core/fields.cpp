// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/fields.h"

#include <cstring>
#include <optional>

#include "core/dataline.h"
#include "core/numconv.h"

namespace korvel {

namespace {

// The common frame of the number box readers: convert runs only on text the
// user has typed, and only while the current reading of all boxes has not
// failed yet.
template <class T, class Convert, class Changed>
bool ReadNumberBox(FormContext& ctx, const forms::Edit& box, T& field, Convert convert, Changed changed) {
  ReadPass* pass = ctx.pass && ctx.pass->active ? ctx.pass : nullptr;
  if (pass && pass->failed) return false;
  if (box.showsProgramText()) return true;
  const std::optional<T> v = convert(box.text(), ctx.dialogs);
  if (!v) {
    if (pass) pass->failed = true;
    return false;
  }
  if (changed(field, *v)) ctx.FormChanged = true;
  field = *v;
  return true;
}

}  // namespace

bool ReadIntBox(FormContext& ctx, const forms::Edit& box, int32_t& field) {
  return ReadNumberBox(ctx, box, field, &BoxToInt, [](int32_t a, int32_t b) { return a != b; });
}

bool ReadRealBox(FormContext& ctx, const forms::Edit& box, float& field) {
  return ReadNumberBox(ctx, box, field, &BoxToReal, &RealChanged);
}

void ReadCheckBox(FormContext& ctx, const forms::CheckBox& box, uint8_t& flag) {
  flag = box.checked() ? 1 : 0;
  ctx.FormChanged = true;
}

// A number's key for Edit::showsNumber: its bits, and the kind that says
// how it is formatted.
void ShowInt(forms::Edit& box, int32_t value) {
  const uint64_t key = (uint64_t{1} << 32) | static_cast<uint32_t>(value);
  if (!box.showsNumber(key)) box.setNumberText(key, FormatInt(value));
}

void ShowReal(forms::Edit& box, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const uint64_t key = (uint64_t{2} << 32) | bits;
  if (!box.showsNumber(key)) box.setNumberText(key, FormatReal(value));
}

}  // namespace korvel
