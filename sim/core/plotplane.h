// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The plotted plane of a three-dimensional mesh: a node index along an axis
// and the axis the plane is perpendicular to, chosen with an index box and an
// axis list ("x-axis", "y-axis", "z-axis"). In a data file a plane is a
// triple of integers, the index in its axis's place and 0 in the others.
//
//   PlotPlaneSelector plane(ctx, kFieldPlotPlane, params.PltFldIndex, params.PltFldPlane);
//   // setdefaults: plane.ShowRecord();  writer: PlaneTriple t = plane.Triple();
//   // reader:      if (!plane.TakeTriple({x, y, z})) r.message(...);
#pragma once

#include <array>
#include <cstdint>

#include "core/fields.h"
#include "core/forms/controls.h"

namespace korvel {

// Axes as the items of the axis list.
enum PlaneAxis : int32_t { kXAxis = 0, kYAxis = 1, kZAxis = 2 };

using PlaneTriple = std::array<int32_t, 3>;

// The triple of the plane at index on axis (kXAxis, kYAxis or kZAxis).
PlaneTriple TripleOf(int32_t index, int32_t axis);
// The plane of a triple: its first component that is at least 1 (x, then y,
// then z) gives the index and the axis. False, with nothing changed, when no
// component is.
bool PlaneOf(const PlaneTriple& triple, int32_t& index, int32_t& axis);

// The names of a selector's controls.
struct PlotPlaneNames {
  const char* indexLabel;
  const char* indexBox;
  const char* axisLabel;
  const char* axisBox;
  const char* plot;  // the plot it places, in the boxes' names for screen readers
};
// The random-field plot's and the displaced-mesh plot's selectors.
inline constexpr PlotPlaneNames kFieldPlotPlane{"PltFldIndexLabel", "PltFldIndexBox", "PltFldPlaneLabel",
                                                "PltFldPlaneBox", "Random field plot"};
inline constexpr PlotPlaneNames kMeshPlotPlane{"PltMeshIndexLabel", "PltMeshIndexBox", "PltMeshPlaneLabel",
                                               "PltMeshPlaneBox", "Displaced mesh plot"};

class PlotPlaneSelector {
 public:
  // Adds the index label ("Plot node index number:") and box, the axis label
  // ("Perpendicular to:") and list, and wires their events. index and axis
  // are the record's fields.
  PlotPlaneSelector(FormContext ctx, const PlotPlaneNames& names, int32_t& index, int32_t& axis);
  PlotPlaneSelector(const PlotPlaneSelector&) = delete;
  PlotPlaneSelector& operator=(const PlotPlaneSelector&) = delete;

  // The index in its box, the axis selected in the list.
  void ShowRecord();
  // The index box (empty gives 0).
  void IndexReadExecute();
  // The axis list: a choice that differs from the stored axis is stored and
  // marks the form changed.
  void AxisReadExecute();

  // The two labels, the box and the list.
  void SetEnabled(bool enabled);
  // Labels at the row's top, the box and the list 3 pixels higher.
  void Place(int top);

  PlaneTriple Triple() const { return TripleOf(index_, axis_); }
  // The plane of a triple read from a file, shown; false when no component
  // is at least 1 (the plane stays).
  bool TakeTriple(const PlaneTriple& triple);

 private:
  FormContext ctx_;
  int32_t& index_;
  int32_t& axis_;
  forms::Label& indexLabel_;
  forms::Edit& indexBox_;
  forms::Label& axisLabel_;
  forms::ComboBox& axisBox_;
};

}  // namespace korvel
