// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A schematic displaced-mesh picture of a 2D grid on a letter page: the
// cells drawn at displaced node positions that the model gives, shaded by a
// property, with or without element boundaries. The model may draw more
// (a wall, a footing) before the page is finished.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "demo/engine.h"
#include "demo/grid.h"
#include "demo/postscript.h"

namespace korvel::demo {

// A point in mesh units: x across from the left edge, depth down from the top.
using MeshPoint = std::pair<double, double>;
// A point on the page, inches.
using PagePoint = std::pair<double, double>;

// The shading of the cells: values by cell and their name for the legend;
// null values: no shading.
struct Shading {
  const std::vector<double>* values = nullptr;
  bool log = false;  // in log when all values are positive
  std::string name;
};

// The displaced-mesh picture as the data file asks for it: on or off and of
// which realisation, with element boundaries or not, how wide.
struct MeshPlotOptions {
  bool pltMesh = false;
  int pltMeshRealization = 1;
  bool showMesh = true;
  double plotWidth = 4.0;  // inches
};

// The options of a record with the members PltMesh, PltMeshRealization,
// ShowMesh and PlotWidth.
template <class Record>
MeshPlotOptions MeshPlotOf(const Record& p) {
  return {.pltMesh = p.PltMesh != 0,
          .pltMeshRealization = p.PltMeshRealization,
          .showMesh = p.ShowMesh != 0,
          .plotWidth = p.PlotWidth};
}

// The .dis picture file of the options.
PictureFile DisplacedMeshFile(const MeshPlotOptions& mesh);

// The cells shaded by the data file's background property of the
// realisation's soil, or not shaded when the background is off.
Shading BackgroundShading(const EngineInput& in, const Realisation& r);

class MeshPicture {
 public:
  // The mesh is scaled to plotWidth inches (1 to 7.5), or less where it
  // would be taller than 8 inches, centred with its top 9.5 inches up.
  // meshWidth: the width of a mesh whose cells are not the grid's
  // rectangles (0: the grid's width).
  MeshPicture(const Grid& grid, double plotWidth, const std::string& jobTitle, const std::string& caption,
              double meshWidth = 0);

  // Node (i, j), i across from 0 to nx and j down from 0 to ny, at its
  // displaced position in mesh units.
  using NodeFn = std::function<MeshPoint(int i, int j)>;
  // Whether cell (i, j) belongs to the mesh.
  using CellFn = std::function<bool(int i, int j)>;
  // Draws every cell, filled by the shading (light low to dark high) and
  // outlined when showMesh; without boundaries the mesh's outline is drawn.
  // With inMesh only the cells it accepts are drawn and shaded (an
  // embankment leaves out the grid's corner above its slope).
  void drawCells(const NodeFn& node, const Shading& shading, bool showMesh, const CellFn& inMesh = {});

  PagePoint toPage(MeshPoint p) const { return {x0_ + p.first * scale_, kTop - p.second * scale_}; }
  PostScriptPage& page() { return page_; }
  // The legend and the demo mark below the mesh; the whole document.
  std::string finish();

 private:
  static constexpr double kPageWidth = 8.5, kPageHeight = 11.0, kTop = 9.5;
  const Grid& grid_;
  double scale_ = 1, x0_ = 0;
  std::string legend_ = "No shading";
  PostScriptPage page_;
};

}  // namespace korvel::demo
