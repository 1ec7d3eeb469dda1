// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "fe/seepage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "fe/system.h"

namespace korvel::fe {

namespace {

constexpr int kMaxCorners = 8;

// Conductance matrix of a box of unit conductivity with sides h[0..d-1],
// corner c at offsets (c & 1, (c >> 1) & 1, (c >> 2) & 1): the exact integral
// of grad N_p . grad N_q, the sum over axes of the product of the 1D
// stiffness (1/h)[1 -1; -1 1] along that axis and the 1D masses
// (h/6)[2 1; 1 2] along the others.
// Returned row-major, (2^d) x (2^d).
std::vector<double> UnitConductance(int d, const std::array<double, 3>& h) {
  auto stiffness = [](double len, int a, int b) { return (a == b ? 1.0 : -1.0) / len; };
  auto mass = [](double len, int a, int b) { return (a == b ? 2.0 : 1.0) * len / 6.0; };
  const int corners = 1 << d;
  std::vector<double> k(static_cast<std::size_t>(corners * corners), 0.0);
  for (int p = 0; p < corners; ++p)
    for (int q = 0; q < corners; ++q)
      for (int axis = 0; axis < d; ++axis) {
        double term = 1.0;
        for (int e = 0; e < d; ++e) {
          const int a = (p >> e) & 1, b = (q >> e) & 1;
          term *= e == axis ? stiffness(h[static_cast<std::size_t>(e)], a, b) : mass(h[static_cast<std::size_t>(e)], a, b);
        }
        k[static_cast<std::size_t>(p * corners + q)] += term;
      }
  return k;
}

}  // namespace

struct Seepage::Impl {
  Block block;
  int dims = 2, corners = 4;
  std::array<int, 3> n{};  // elements per axis (1 along z in 2D)
  int nodeCount = 0;
  std::vector<std::array<int, kMaxCorners>> elementNodes;
  std::vector<int> equation;  // per node: its unknown, or -1 when its head is given
  std::vector<double> given;  // per node: the given head as a fraction of dH
  std::vector<int> upstream;  // nodes at head dH
  std::vector<std::array<int, 2>> exitNodes;  // downstream surface node and the node below it
  std::vector<std::pair<int, double>> floorNodes;  // between two walls: node and trapezoidal weight
  std::vector<bool> streamZero, streamFlow;  // per node: psi = 0, psi = flow (2D)
  std::vector<double> unit;  // the conductance of an element of k = 1, corners x corners
  std::optional<System> system;

  // The equations of every element's corners, element after element, for
  // the numbering `equation` (per node, -1 for a given value).
  std::vector<int> elementEquations(const std::vector<int>& numbering) const {
    std::vector<int> out;
    out.reserve(elementNodes.size() * static_cast<std::size_t>(corners));
    for (const auto& c : elementNodes)
      for (int p = 0; p < corners; ++p) out.push_back(numbering[static_cast<std::size_t>(c[static_cast<std::size_t>(p)])]);
    return out;
  }

  int gridNode(int i, int j, int l) const { return i + (n[0] + 1) * (j + (n[1] + 1) * l); }
};

std::string Seepage::whyNot(const Block& block, const std::vector<Wall>& walls) {
  if (block.nx < 1 || block.ny < 1 || block.nz < 0) return "the block needs at least one element each way";
  auto positive = [](double v) { return v > 0.0 && std::isfinite(v); };
  if (!positive(block.dx) || !positive(block.dy) || (block.threeD() && !positive(block.dz)))
    return "element sizes must be positive";
  for (std::size_t w = 0; w < walls.size(); ++w) {
    const Wall& wall = walls[w];
    if (wall.column < 1 || wall.column > block.nx - 1) return "a wall must stand between two columns of elements";
    if (wall.depth < 1 || wall.depth > block.ny - 1)
      return "a wall must reach at least one element down and stop above the base";
    if (w > 0 && wall.column <= walls[w - 1].column) return "walls must be in column order";
  }
  return {};
}

Seepage::Seepage(const Block& block, std::vector<Wall> walls) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  const bool threeD = block.threeD();
  if (const std::string why = whyNot(block, walls); !why.empty()) throw std::invalid_argument(why);
  m.block = block;
  m.dims = threeD ? 3 : 2;
  m.corners = 1 << m.dims;
  m.n = {block.nx, block.ny, threeD ? block.nz : 1};
  const int nx = m.n[0], ny = m.n[1], layers = threeD ? m.n[2] + 1 : 1;

  // Nodes: the grid, then the downstream copies of the nodes on each wall
  // above its tip. A 2D layer has one plane of nodes (l = 0).
  m.nodeCount = (nx + 1) * (ny + 1) * layers;
  std::vector<int> twin(static_cast<std::size_t>(m.nodeCount), -1);
  for (const Wall& wall : walls)
    for (int l = 0; l < layers; ++l)
      for (int j = ny - wall.depth + 1; j <= ny; ++j)
        twin[static_cast<std::size_t>(m.gridNode(wall.column, j, l))] = m.nodeCount++;
  // The copy that an element of column i sees of grid node (ci, cj, cl).
  auto nodeFor = [&](int i, int ci, int cj, int cl) {
    const int g = m.gridNode(ci, cj, cl);
    const int t = twin[static_cast<std::size_t>(g)];
    return (t >= 0 && i == ci) ? t : g;  // the element to the right of a wall uses the copy
  };
  for (int l = 0; l < m.n[2]; ++l)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        std::array<int, kMaxCorners> c{};
        for (int p = 0; p < m.corners; ++p)
          c[static_cast<std::size_t>(p)] = nodeFor(i, i + (p & 1), j + ((p >> 1) & 1), threeD ? l + ((p >> 2) & 1) : 0);
        m.elementNodes.push_back(c);
      }

  // Given heads.
  m.given.assign(static_cast<std::size_t>(m.nodeCount), 0.0);
  std::vector<bool> fixed(static_cast<std::size_t>(m.nodeCount), false);
  auto fix = [&](int node, double fraction) {
    fixed[static_cast<std::size_t>(node)] = true;
    m.given[static_cast<std::size_t>(node)] = fraction;
    if (fraction == 1.0) m.upstream.push_back(node);
  };
  for (int l = 0; l < layers; ++l) {
    if (walls.empty()) {
      for (int j = 0; j <= ny; ++j) {
        fix(m.gridNode(0, j, l), 1.0);
        fix(m.gridNode(nx, j, l), 0.0);
      }
      continue;
    }
    const int first = walls.front().column, last = walls.back().column;
    for (int i = 0; i <= first; ++i) fix(m.gridNode(i, ny, l), 1.0);  // the wall's upstream copy included
    for (int i = last; i <= nx; ++i) {
      const int top = nodeFor(i, i, ny, l), below = nodeFor(i, i, ny - 1, l);  // downstream copies on the wall
      fix(top, 0.0);
      m.exitNodes.push_back({top, below});
    }
  }
  // The floor between two walls: the downstream copies on the first wall,
  // the upstream ones (grid nodes) on the last.
  if (walls.size() >= 2) {
    const int first = walls.front().column, last = walls.back().column;
    for (int l = 0; l < layers; ++l)
      for (int i = first; i <= last; ++i) {
        double w = block.dx * ((i == first || i == last) ? 0.5 : 1.0);
        if (threeD) w *= block.dz * ((l == 0 || l == m.n[2]) ? 0.5 : 1.0);
        m.floorNodes.emplace_back(i == last ? m.gridNode(i, ny, l) : nodeFor(i, i, ny, l), w);
      }
  }
  // The boundary streamlines of the 2D dual problem.
  if (!threeD) {
    m.streamZero.assign(static_cast<std::size_t>(m.nodeCount), false);
    m.streamFlow.assign(static_cast<std::size_t>(m.nodeCount), false);
    auto mark = [&](std::vector<bool>& set, int node) { set[static_cast<std::size_t>(node)] = true; };
    if (walls.empty()) {
      for (int i = 0; i <= nx; ++i) {
        mark(m.streamZero, m.gridNode(i, ny, 0));
        mark(m.streamFlow, m.gridNode(i, 0, 0));
      }
    } else {
      for (const Wall& wall : walls)
        for (int j = ny - wall.depth; j <= ny; ++j) {
          const int g = m.gridNode(wall.column, j, 0);
          mark(m.streamZero, g);
          if (twin[static_cast<std::size_t>(g)] >= 0) mark(m.streamZero, twin[static_cast<std::size_t>(g)]);
        }
      for (int i = walls.front().column; i <= walls.back().column; ++i) mark(m.streamZero, m.gridNode(i, ny, 0));
      for (int i = 0; i <= nx; ++i) mark(m.streamFlow, m.gridNode(i, 0, 0));
      for (int j = 0; j <= ny; ++j) {
        mark(m.streamFlow, m.gridNode(0, j, 0));
        mark(m.streamFlow, m.gridNode(nx, j, 0));
      }
    }
  }
  int unknowns = 0;
  m.equation.assign(static_cast<std::size_t>(m.nodeCount), -1);
  for (int node = 0; node < m.nodeCount; ++node)
    if (!fixed[static_cast<std::size_t>(node)]) m.equation[static_cast<std::size_t>(node)] = unknowns++;

  m.unit = UnitConductance(m.dims, {block.dx, block.dy, block.dz});
  m.system.emplace(unknowns, m.corners, m.elementEquations(m.equation),
                   threeD ? System::Solver::ConjugateGradients : System::Solver::Direct);
}

Seepage::~Seepage() = default;
Seepage::Seepage(Seepage&&) noexcept = default;
Seepage& Seepage::operator=(Seepage&&) noexcept = default;

int Seepage::unknowns() const { return impl_->system->unknowns(); }
int Seepage::nodes() const { return impl_->nodeCount; }
int Seepage::gridNodes() const {
  const Impl& m = *impl_;
  return (m.n[0] + 1) * (m.n[1] + 1) * (m.block.threeD() ? m.n[2] + 1 : 1);
}
std::span<const int> Seepage::corners(int e) const {
  return {impl_->elementNodes[static_cast<std::size_t>(e)].data(), static_cast<std::size_t>(impl_->corners)};
}

std::vector<double> Seepage::streamFunction(std::span<const double> k, const Result& solution) {
  Impl& m = *impl_;
  if (m.block.threeD() || !solution.solved || k.size() != m.elementNodes.size()) return {};
  const std::size_t count = static_cast<std::size_t>(m.nodeCount);
  std::vector<double> psi(count, 0.0);
  std::vector<int> equation(count, -1);
  int unknowns = 0;
  for (std::size_t node = 0; node < count; ++node) {
    if (m.streamZero[node]) continue;  // a node on both boundary streamlines stays at 0
    if (m.streamFlow[node])
      psi[node] = solution.flow;
    else
      equation[node] = unknowns++;
  }
  System dual(unknowns, m.corners, m.elementEquations(equation), System::Solver::Direct);
  dual.clear();
  std::array<double, kMaxCorners> given{};
  for (std::size_t e = 0; e < m.elementNodes.size(); ++e) {
    const auto& c = m.elementNodes[e];
    for (int p = 0; p < m.corners; ++p) given[static_cast<std::size_t>(p)] = psi[static_cast<std::size_t>(c[static_cast<std::size_t>(p)])];
    dual.add(static_cast<int>(e), m.unit.data(), 1.0 / k[e], given.data());
  }
  if (!dual.solve()) return {};
  for (std::size_t node = 0; node < count; ++node)
    if (equation[node] >= 0) psi[node] = dual.solution()[equation[node]];
  return psi;
}

Seepage::Result Seepage::solve(std::span<const double> k, double dH) {
  assemble(k, dH);
  if (!solveSystem()) return {};
  return solution(k, dH);
}

void Seepage::assemble(std::span<const double> k, double dH) {
  Impl& m = *impl_;
  const std::size_t elements = m.elementNodes.size();
  if (k.size() != elements) throw std::invalid_argument("one conductivity per element is needed");
  m.system->clear();
  std::array<double, kMaxCorners> given{};
  for (std::size_t e = 0; e < elements; ++e) {
    const auto& c = m.elementNodes[e];
    for (int p = 0; p < m.corners; ++p)
      given[static_cast<std::size_t>(p)] = dH * m.given[static_cast<std::size_t>(c[static_cast<std::size_t>(p)])];
    m.system->add(static_cast<int>(e), m.unit.data(), k[e], given.data());
  }
}

bool Seepage::solveSystem() { return impl_->system->solve(); }

void Seepage::keepAsStart() { impl_->system->keepAsStart(); }

Seepage::Result Seepage::solution(std::span<const double> k, double dH) const {
  const Impl& m = *impl_;
  const std::size_t elements = m.elementNodes.size();
  if (k.size() != elements) throw std::invalid_argument("one conductivity per element is needed");
  Result r;
  r.iterations = m.system->iterations();
  const Eigen::VectorXd& x = m.system->solution();
  std::vector<double> h(static_cast<std::size_t>(m.nodeCount));
  for (int node = 0; node < m.nodeCount; ++node) {
    const int a = m.equation[static_cast<std::size_t>(node)];
    h[static_cast<std::size_t>(node)] = a >= 0 ? x[a] : dH * m.given[static_cast<std::size_t>(node)];
  }
  // The flow: what enters at the nodes of head dH, their rows of the full
  // system K h.
  std::vector<double> inflow(static_cast<std::size_t>(m.nodeCount), 0.0);
  for (std::size_t e = 0; e < elements; ++e) {
    const auto& c = m.elementNodes[e];
    for (int p = 0; p < m.corners; ++p) {
      double sum = 0.0;
      for (int q = 0; q < m.corners; ++q)
        sum += m.unit[static_cast<std::size_t>(p * m.corners + q)] * h[static_cast<std::size_t>(c[static_cast<std::size_t>(q)])];
      inflow[static_cast<std::size_t>(c[static_cast<std::size_t>(p)])] += k[e] * sum;
    }
  }
  for (int node : m.upstream) r.flow += inflow[static_cast<std::size_t>(node)];
  for (const auto& [top, below] : m.exitNodes) {
    const double g = (h[static_cast<std::size_t>(below)] - h[static_cast<std::size_t>(top)]) / m.block.dy;
    r.exitGradients.push_back(g);
    r.exitGradient = std::max(r.exitGradient, g);
  }
  for (const auto& [node, weight] : m.floorNodes) r.floorHead += weight * h[static_cast<std::size_t>(node)];
  r.head = std::move(h);
  r.solved = true;
  return r;
}

}  // namespace korvel::fe
