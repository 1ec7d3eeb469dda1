// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/meshplot.h"

#include <algorithm>
#include <cmath>

#include "core/dataline.h"

namespace korvel::demo {

// Pairs the .dis extension and its description with the options' on flag and realisation number,
// unchanged.
PictureFile DisplacedMeshFile(const MeshPlotOptions& mesh) {
  return {".dis", "displaced mesh plot", mesh.pltMesh, mesh.pltMeshRealization};
}

// With the background on, values points into r's own soil, so the Shading is only usable while r
// lives; off gives null values and unfilled cells. The name is looked up either way, so
// bg.property must index the soil spec even when off.
Shading BackgroundShading(const EngineInput& in, const Realisation& r) {
  const Background& bg = in.background;
  return {bg.on ? &r.soil[bg.property] : nullptr, bg.log,
          in.soil.properties[static_cast<std::size_t>(bg.property)].name};
}

MeshPicture::MeshPicture(const Grid& grid, double plotWidth, const std::string& jobTitle, const std::string& caption,
                         double meshWidth)
    : grid_(grid), page_("Displaced mesh (KORVEL demo engine)", kPageWidth, kPageHeight) {
  // A zero or negative meshWidth falls back to nx * dx. The scale then comes from the width first
  // and shrinks only for height.
  if (meshWidth <= 0) meshWidth = grid.nx * grid.dx;
  const double meshHeight = grid.ny * grid.dy;
  // Example: width 10, height 25 mesh units, plotWidth 4: the scale is 0.4, but 25 * 0.4 = 10
  // inches exceeds 8, so it becomes 0.32. That gives 3.2 inches wide, with x0 = (8.5 - 3.2) / 2 =
  // 2.65.
  scale_ = std::clamp(plotWidth, 1.0, 7.5) / meshWidth;
  if (meshHeight * scale_ > 8.0) scale_ = 8.0 / meshHeight;
  x0_ = (kPageWidth - meshWidth * scale_) / 2;
  // Both titles sit above the mesh's top at kTop, 0.9 and 0.6 inches up.
  page_.text(kPageWidth / 2, kTop + 0.9, 14, 0, Align::Centre, jobTitle);
  page_.text(kPageWidth / 2, kTop + 0.6, 10, 0, Align::Centre, caption);
}

void MeshPicture::drawCells(const NodeFn& node, const Shading& shading, bool showMesh, const CellFn& inMesh) {
  auto at = [&](int i, int j) { return toPage(node(i, j)); };
  // drawn also rejects indices outside the grid, so the outline pass below can ask about
  // neighbours past any edge.
  auto drawn = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < grid_.nx && j < grid_.ny && (!inMesh || inMesh(i, j));
  };
  const std::vector<double>* shade = shading.values;
  bool logShade = false;
  double tlo = 0, thi = 0;
  if (shade) {
    double lo = 0, hi = 0;
    // With inMesh the range is taken over drawn cells only, so left-out cells cannot stretch it.
    // With no drawn cell lo and hi stay 0.
    if (inMesh) {
      bool first = true;
      for (int j = 0; j < grid_.ny; ++j)
        for (int i = 0; i < grid_.nx; ++i) {
          if (!drawn(i, j)) continue;
          const double v = (*shade)[grid_.cell(i, j)];
          lo = first ? v : std::min(lo, v);
          hi = first ? v : std::max(hi, v);
          first = false;
        }
    } else {
      auto [l, h] = std::minmax_element(shade->begin(), shade->end());
      lo = *l;
      hi = *h;
    }
    // Log shading needs lo > 0 so every log is defined; any zero or negative value falls back to
    // linear even when shading.log is set.
    logShade = shading.log && lo > 0;
    tlo = logShade ? std::log(lo) : lo;
    thi = logShade ? std::log(hi) : hi;
    legend_ = strformat("Shading: %s%s, light low to dark high", logShade ? "log " : "", shading.name.c_str());
  }
  page_.lineWidth(0.3);
  page_.grey(0);
  for (int j = 0; j < grid_.ny; ++j) {
    for (int i = 0; i < grid_.nx; ++i) {
      if (!drawn(i, j)) continue;
      PagePoint quad[] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      double g = 1.0;
      if (shade) {
        const double v = (*shade)[grid_.cell(i, j)];
        // u runs 0 at the low end to 1 at the high end, giving grey 0.95 (light) down to 0.35
        // (dark). A flat range or a non-finite u gives 0.5, grey 0.65. Example: lo 10, hi 30, v 20
        // linear: u 0.5.
        const double u = thi > tlo ? ((logShade ? std::log(v) : v) - tlo) / (thi - tlo) : 0.5;
        g = 0.95 - 0.6 * (std::isfinite(u) ? std::clamp(u, 0.0, 1.0) : 0.5);
      }
      page_.polygon(quad, shade != nullptr, g, showMesh);
    }
  }
  // Each side whose neighbour is not drawn, including those past the grid's edge, gets its own
  // segment, so an irregular mesh is outlined exactly.
  if (!showMesh && inMesh) {
    // The outline: every cell side with no mesh cell beyond it.
    for (int j = 0; j < grid_.ny; ++j)
      for (int i = 0; i < grid_.nx; ++i) {
        if (!drawn(i, j)) continue;
        const struct {
          int di, dj;
          PagePoint a, b;
        } sides[] = {{0, -1, at(i, j), at(i + 1, j)},
                     {1, 0, at(i + 1, j), at(i + 1, j + 1)},
                     {0, 1, at(i + 1, j + 1), at(i, j + 1)},
                     {-1, 0, at(i, j + 1), at(i, j)}};
        for (const auto& side : sides) {
          if (drawn(i + side.di, j + side.dj)) continue;
          PagePoint segment[] = {side.a, side.b};
          page_.polyline(segment);
        }
      }
  } else if (!showMesh) {
    // Without inMesh the outline joins only the four displaced corner nodes, so it does not follow
    // the displaced nodes along each edge.
    PagePoint outline[] = {at(0, 0), at(grid_.nx, 0), at(grid_.nx, grid_.ny), at(0, grid_.ny)};
    page_.polygon(outline, false, 0, true);
  }
}

// bottom is the undisplaced mesh bottom on the page. The legend is "No shading" unless drawCells
// ran with shading first.
std::string MeshPicture::finish() {
  const double bottom = kTop - grid_.ny * grid_.dy * scale_;
  page_.text(kPageWidth / 2, bottom - 0.4, 9, 0, Align::Centre, legend_);
  page_.text(kPageWidth / 2, bottom - 0.65, 7, 0, Align::Centre, "Drawn by the KORVEL demo engine");
  return page_.finish();
}

}  // namespace korvel::demo
