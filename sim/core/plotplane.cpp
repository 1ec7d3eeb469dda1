// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/plotplane.h"

#include "core/dataline.h"
#include "core/forms/form.h"

namespace korvel {

namespace {
// Left edges in pixels; each label's width runs to 4 pixels short of the control that follows it.
constexpr int kIndexLabelLeft = 112, kIndexBoxLeft = 248, kAxisLabelLeft = 312, kAxisBoxLeft = 408;
}  // namespace

PlaneTriple TripleOf(int32_t index, int32_t axis) {
  PlaneTriple t{0, 0, 0};
  // An axis outside 0..2 leaves the triple all zero, which PlaneOf then refuses.
  if (axis >= kXAxis && axis <= kZAxis) t[static_cast<std::size_t>(axis)] = index;
  return t;
}

bool PlaneOf(const PlaneTriple& triple, int32_t& index, int32_t& axis) {
  for (int32_t a = kXAxis; a <= kZAxis; ++a) {
    // Components below 1 are skipped, so {0, 0, 5} gives index 5 on the z-axis, while {2, 3, 0}
    // gives index 2 on the x-axis and ignores the 3.
    if (triple[static_cast<std::size_t>(a)] >= 1) {
      index = triple[static_cast<std::size_t>(a)];
      axis = a;
      return true;
    }
  }
  return false;
}

PlotPlaneSelector::PlotPlaneSelector(FormContext ctx, const PlotPlaneNames& names, int32_t& index, int32_t& axis)
    : ctx_(ctx),
      index_(index),
      axis_(axis),
      indexLabel_(ctx.form.add<forms::Label>(names.indexLabel)),
      indexBox_(ctx.form.add<forms::Edit>(names.indexBox)),
      axisLabel_(ctx.form.add<forms::Label>(names.axisLabel)),
      axisBox_(ctx.form.add<forms::ComboBox>(names.axisBox)) {
  indexLabel_.setCaption("Plot node index number:");
  indexLabel_.setGeometry(kIndexLabelLeft, 0, kIndexBoxLeft - kIndexLabelLeft - 4, 16);
  indexBox_.setGeometry(kIndexBoxLeft, 0, 50, 21);
  // Both plots have these rows: the names say whose they are.
  indexBox_.setCaption(strformat("%s node index number", names.plot));
  axisBox_.setCaption(strformat("%s perpendicular to", names.plot));
  // The index is converted and stored when the box loses focus, not on each keystroke.
  indexBox_.onExit = [this] { IndexReadExecute(); };
  axisLabel_.setCaption("Perpendicular to:");
  axisLabel_.setGeometry(kAxisLabelLeft, 0, kAxisBoxLeft - kAxisLabelLeft - 4, 16);
  axisBox_.setItems({"x-axis", "y-axis", "z-axis"});
  axisBox_.setGeometry(kAxisBoxLeft, 0, 80, 21);
  // The choice counts when it is made, as a check box's click does.
  axisBox_.onClick = [this] { AxisReadExecute(); };
  // Leaving the list reads it again; AxisReadExecute returns early when the choice already
  // matches, so a click followed by an exit marks the form changed once.
  axisBox_.onExit = [this] { AxisReadExecute(); };
}

void PlotPlaneSelector::ShowRecord() {
  ShowInt(indexBox_, index_);
  // The list's items are in PlaneAxis order, so the stored axis is used directly as the item
  // index.
  axisBox_.setItemIndex(axis_);
}

void PlotPlaneSelector::IndexReadExecute() { ReadIntBox(ctx_, indexBox_, index_); }

void PlotPlaneSelector::AxisReadExecute() {
  const int item = axisBox_.itemIndex();
  // A negative item means nothing is selected; reselecting the stored axis is not counted as an
  // edit.
  if (item < 0 || item == axis_) return;
  axis_ = item;
  ctx_.FormChanged = true;
}

void PlotPlaneSelector::SetEnabled(bool enabled) {
  indexLabel_.setEnabled(enabled);
  indexBox_.setEnabled(enabled);
  axisLabel_.setEnabled(enabled);
  axisBox_.setEnabled(enabled);
}

void PlotPlaneSelector::Place(int top) {
  indexLabel_.setTop(top);
  axisLabel_.setTop(top);
  indexBox_.setTop(top - 3);
  axisBox_.setTop(top - 3);
}

bool PlotPlaneSelector::TakeTriple(const PlaneTriple& triple) {
  // PlaneOf writes straight into the record's fields through the references, or leaves them
  // untouched on false; the form is not marked changed here.
  if (!PlaneOf(triple, index_, axis_)) return false;
  ShowRecord();
  return true;
}

}  // namespace korvel
