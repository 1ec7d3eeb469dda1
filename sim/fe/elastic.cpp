// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "fe/elastic.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "fe/system.h"

namespace korvel::fe {

namespace {

// The arrays below hold up to three axes; in plane strain the third entry stays zero and unused.
constexpr int kMaxDims = 3;

// The stiffness of one element of unit modulus, (corners d) x (corners d),
// row-major, degree of freedom p d + c for component c of corner p (corner
// p at offsets (p & 1, (p >> 1) & 1, (p >> 2) & 1)). Strains are the normal
// strains, then the engineering shears of the axis pairs; stresses follow
// sigma = lambda tr(eps) + 2 mu eps.
std::vector<double> UnitStiffness(int d, const std::array<double, kMaxDims>& h, double poisson,
                                  Integration integration) {
  // Example: d = 2 gives 4 corners, 8 degrees of freedom and 3 strains (xx, yy, xy); d = 3 gives
  // 8, 24 and 6.
  const int corners = 1 << d, dofs = corners * d, strains = d == 2 ? 3 : 6;
  // Lamé constants for a modulus of 1, so the element matrix scales linearly with each element's
  // modulus in solve. For poisson = 0.3: lambda = 0.3 / (1.3 x 0.4) ≈ 0.577, mu = 1 / 2.6 ≈ 0.385.
  const double lambda = poisson / ((1 + poisson) * (1 - 2 * poisson)), mu = 1 / (2 * (1 + poisson));
  // In plane strain only the first pair (x, y) is read, since strains - d = 1 there.
  const std::array<std::array<int, 2>, 3> pairs = d == 2 ? std::array<std::array<int, 2>, 3>{{{0, 1}, {0, 0}, {0, 0}}}
                                                         : std::array<std::array<int, 2>, 3>{{{0, 1}, {1, 2}, {0, 2}}};
  // B at a point t (in the element, from its first corner).
  auto strainMatrix = [&](const std::array<double, kMaxDims>& t) {
    std::vector<double> b(static_cast<std::size_t>(strains * dofs), 0.0);
    for (int p = 0; p < corners; ++p) {
      std::array<double, kMaxDims> grad{};
      for (int a = 0; a < d; ++a) {
        // The derivative along axis a of corner p's bilinear or trilinear shape function: plus or
        // minus 1/h[a], times the linear factor of every other axis at t.
        double g = ((p >> a) & 1) ? 1 / h[a] : -1 / h[a];
        for (int e = 0; e < d; ++e)
          if (e != a) g *= ((p >> e) & 1) ? t[e] / h[e] : 1 - t[e] / h[e];
        grad[a] = g;
      }
      for (int a = 0; a < d; ++a) b[static_cast<std::size_t>(a * dofs + p * d + a)] = grad[a];
      // Each engineering shear of axes a and c is du_a/dc + du_c/da, so it takes two entries per
      // corner.
      for (int s = 0; s < strains - d; ++s) {
        const auto [a, c] = pairs[static_cast<std::size_t>(s)];
        b[static_cast<std::size_t>((d + s) * dofs + p * d + a)] = grad[c];
        b[static_cast<std::size_t>((d + s) * dofs + p * d + c)] = grad[a];
      }
    }
    return b;
  };
  std::vector<double> k(static_cast<std::size_t>(dofs * dofs), 0.0);
  // Adds weight B^T D B with D the shear part (2 mu on normal strains, mu on
  // shears) and/or the volumetric part (lambda on every pair of normal strains).
  auto add = [&](const std::array<double, kMaxDims>& t, double weight, bool shear, bool volumetric) {
    const std::vector<double> b = strainMatrix(t);
    for (int p = 0; p < dofs; ++p)
      for (int q = 0; q < dofs; ++q) {
        double sum = 0;
        if (shear)
          for (int s = 0; s < strains; ++s)
            sum += (s < d ? 2 * mu : mu) * b[static_cast<std::size_t>(s * dofs + p)] * b[static_cast<std::size_t>(s * dofs + q)];
        // The volumetric term is lambda times the divergence of the p and q columns of B, the sum
        // of their normal-strain rows.
        if (volumetric) {
          double vp = 0, vq = 0;
          for (int s = 0; s < d; ++s) {
            vp += b[static_cast<std::size_t>(s * dofs + p)];
            vq += b[static_cast<std::size_t>(s * dofs + q)];
          }
          sum += lambda * vp * vq;
        }
        k[static_cast<std::size_t>(p * dofs + q)] += weight * sum;
      }
  };
  // Two Gauss points per axis at h/2 (1 ± 1/sqrt 3) on [0, h]; each of the 2^d points weighs
  // volume / 2^d.
  const double g = 1 / std::sqrt(3.0);
  double volume = 1;
  for (int a = 0; a < d; ++a) volume *= h[a];
  const bool full = integration == Integration::Full;
  for (int point = 0; point < corners; ++point) {
    std::array<double, kMaxDims> t{};
    for (int a = 0; a < d; ++a) t[a] = h[a] / 2 * (1 + (((point >> a) & 1) ? g : -g));
    add(t, volume / corners, true, full);
  }
  // Selective reduced integration takes the volumetric part, skipped at the Gauss points above,
  // once at the centre with the whole volume as weight, the usual remedy for volumetric locking as
  // poisson nears 0.5.
  if (!full) {
    std::array<double, kMaxDims> centre{};
    for (int a = 0; a < d; ++a) centre[a] = h[a] / 2;
    add(centre, volume, false, true);
  }
  return k;
}

}  // namespace

struct Elastic::Impl {
  Layer layer;
  int d = 2, corners = 4;
  std::array<int, kMaxDims> n{};  // elements per axis; the last used axis is vertical
  std::vector<int> equation;      // per degree of freedom (node d + component): its unknown, or -1
  // Per footing, in footing order, the equation of its shared vertical unknown.
  std::vector<int> footingUnknown;
  // The element stiffness for modulus 1, scaled per element in solve.
  std::vector<double> unit;
  std::optional<System> system;

  int vertical() const { return d - 1; }
  // x fastest, then the second axis, then the third; l is 0 in plane strain. Example, n = {40,
  // 20}: node(3, 2, 0) = 3 + 41 x 2 = 85.
  int node(int i, int j, int l) const { return i + (n[0] + 1) * (j + (n[1] + 1) * l); }
  int surfaceNode(int x, int y) const { return d == 2 ? node(x, n[1], 0) : node(x, y, n[2]); }
  int nodes() const { return (n[0] + 1) * (n[1] + 1) * (d == 3 ? n[2] + 1 : 1); }
  // The vertical axis points up, so a downward load enters the right-hand side negated; a fixed
  // component (-1) takes none.
  void force(int nodeIndex, double downward, Eigen::VectorXd& rhs) const {
    const int eq = equation[static_cast<std::size_t>(nodeIndex * d + vertical())];
    if (eq >= 0) rhs[eq] -= downward;
  }
};

// Empty when the input is usable, else the first reason found.
std::string Elastic::whyNot(const Layer& layer, double poisson, const std::vector<FootingPatch>& footings) {
  if (layer.nx < 1 || layer.ny < 1 || layer.nz < 0) return "the layer needs at least one element each way";
  auto positive = [](double v) { return v > 0.0 && std::isfinite(v); };
  if (!positive(layer.dx) || !positive(layer.dy) || (layer.threeD() && !positive(layer.dz)))
    return "element sizes must be positive";
  if (!(poisson > -1.0 && poisson < 0.5)) return "Poisson's ratio must lie between -1 and 0.5 (both excluded)";
  // In plane strain the surface is one row of nodes, so its y range collapses to 0.
  const int ny = layer.threeD() ? layer.ny : 0;
  std::vector<int> owner(static_cast<std::size_t>((layer.nx + 1) * (ny + 1)), -1);
  for (std::size_t f = 0; f < footings.size(); ++f) {
    const Patch& p = footings[f].patch;
    const int y0 = layer.threeD() ? p.y0 : 0, y1 = layer.threeD() ? p.y1 : 0;
    if (p.x0 < 0 || p.x1 > layer.nx || p.x0 > p.x1 || y0 < 0 || y1 > ny || y0 > y1)
      return "a footing must lie on the surface";
    for (int y = y0; y <= y1; ++y)
      for (int x = p.x0; x <= p.x1; ++x) {
        int& o = owner[static_cast<std::size_t>(x + (layer.nx + 1) * y)];
        if (o >= 0) return "footings must not share surface nodes";
        o = static_cast<int>(f);
      }
  }
  return {};
}

Elastic::Elastic(const Layer& layer, double poisson, Integration integration, std::vector<FootingPatch> footings)
    : impl_(std::make_unique<Impl>()) {
  // Validated first, so the indexing below stays inside the grid.
  if (const std::string why = whyNot(layer, poisson, footings); !why.empty()) throw std::invalid_argument(why);
  Impl& m = *impl_;
  m.layer = layer;
  m.d = layer.threeD() ? 3 : 2;
  m.corners = 1 << m.d;
  m.n = {layer.nx, layer.ny, layer.threeD() ? layer.nz : 0};
  const int d = m.d, v = m.vertical(), nodes = m.nodes();

  // Fixed: every component on the base, the normal component on the sides.
  std::vector<bool> fixed(static_cast<std::size_t>(nodes * d), false);
  for (int node = 0; node < nodes; ++node) {
    // The inverse of node(): grid indices from the node number.
    int idx[kMaxDims] = {node % (m.n[0] + 1), (node / (m.n[0] + 1)) % (m.n[1] + 1), 0};
    if (d == 3) idx[2] = node / ((m.n[0] + 1) * (m.n[1] + 1));
    for (int c = 0; c < d; ++c) {
      // Base nodes are fixed in every component; a side node only in the component normal to that
      // side, so a node on two sides has both horizontal components fixed.
      const bool base = idx[v] == 0, side = c != v && (idx[c] == 0 || idx[c] == m.n[c]);
      if (base || side) fixed[static_cast<std::size_t>(node * d + c)] = true;
    }
  }
  // Footings: their nodes' vertical components are one unknown; a rough
  // footing's horizontal components one per axis, or fixed where a node of
  // it stands on a roller.
  std::vector<int> tie(static_cast<std::size_t>(nodes * d), -1);  // index of a footing unknown
  std::vector<bool> tiedFixed;
  int ties = 0;
  for (const FootingPatch& f : footings) {
    const int y0 = d == 3 ? f.patch.y0 : 0, y1 = d == 3 ? f.patch.y1 : 0;
    for (int c = 0; c < d; ++c) {
      if (c != v && !f.rough) continue;
      // If any node of a rough footing is fixed along this axis, its whole tie is fixed. A surface
      // node's vertical component is never fixed (the base is at index 0, the surface at n[v] ≥
      // 1), so every footing's vertical tie gets an equation.
      bool anyFixed = false;
      for (int y = y0; y <= y1; ++y)
        for (int x = f.patch.x0; x <= f.patch.x1; ++x) anyFixed = anyFixed || fixed[static_cast<std::size_t>(m.surfaceNode(x, y) * d + c)];
      for (int y = y0; y <= y1; ++y)
        for (int x = f.patch.x0; x <= f.patch.x1; ++x) tie[static_cast<std::size_t>(m.surfaceNode(x, y) * d + c)] = ties;
      tiedFixed.push_back(anyFixed);
      if (c == v) m.footingUnknown.push_back(ties);
      ++ties;
    }
  }
  // Free untied components are numbered first, then one unknown per unfixed tie, which its
  // components share. Example, the 40 x 20 layer with a rough footing over 5 nodes: 1722
  // components, 122 fixed (82 base, 40 sides), 10 tied into 2, leaving 1592 unknowns.
  int unknowns = 0;
  m.equation.assign(static_cast<std::size_t>(nodes * d), -1);
  for (std::size_t dof = 0; dof < m.equation.size(); ++dof)
    if (!fixed[dof] && tie[dof] < 0) m.equation[dof] = unknowns++;
  std::vector<int> tieEquation(static_cast<std::size_t>(ties), -1);
  for (int t = 0; t < ties; ++t)
    if (!tiedFixed[static_cast<std::size_t>(t)]) tieEquation[static_cast<std::size_t>(t)] = unknowns++;
  for (std::size_t dof = 0; dof < m.equation.size(); ++dof)
    if (tie[dof] >= 0) m.equation[dof] = tieEquation[static_cast<std::size_t>(tie[dof])];
  // From tie index to equation number.
  for (int& u : m.footingUnknown) u = tieEquation[static_cast<std::size_t>(u)];

  // Equations per element, corner and component, elements x fastest then up, the order solve
  // expects the moduli in.
  std::vector<int> equations;
  const int layers = d == 3 ? m.n[2] : 1, rows = m.n[1];
  for (int l = 0; l < layers; ++l)
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < m.n[0]; ++i)
        for (int p = 0; p < m.corners; ++p) {
          const int node = m.node(i + (p & 1), j + ((p >> 1) & 1), d == 3 ? l + ((p >> 2) & 1) : 0);
          for (int c = 0; c < d; ++c) equations.push_back(m.equation[static_cast<std::size_t>(node * d + c)]);
        }
  m.unit = UnitStiffness(d, {layer.dx, layer.dy, layer.dz}, poisson, integration);
  m.system.emplace(unknowns, m.corners * d, std::move(equations),
                   d == 3 ? System::Solver::ConjugateGradients : System::Solver::Direct);
}

// Defaulted here, where Impl is complete, as std::unique_ptr needs for its deleter.
Elastic::~Elastic() = default;
Elastic::Elastic(Elastic&&) noexcept = default;
Elastic& Elastic::operator=(Elastic&&) noexcept = default;

int Elastic::unknowns() const { return impl_->system->unknowns(); }
void Elastic::setTolerance(double relative, int maxIterations) { impl_->system->setTolerance(relative, maxIterations); }

Elastic::Result Elastic::solve(std::span<const double> modulus, const Loads& loads) {
  Impl& m = *impl_;
  System& system = *m.system;
  if (modulus.size() != static_cast<std::size_t>(system.elements()))
    throw std::invalid_argument("one modulus per element is needed");
  system.clear();
  // No given corner values are passed: fixed components stay at zero displacement.
  for (int e = 0; e < system.elements(); ++e) system.add(e, m.unit.data(), modulus[static_cast<std::size_t>(e)], nullptr);
  Eigen::VectorXd& rhs = system.rhs();
  const Layer& l = m.layer;
  for (const Pressure& p : loads.pressures) {
    // In plane strain y0 = 0 and y1 = 1, so the y loop runs once.
    const int y0 = m.d == 3 ? p.patch.y0 : 0, y1 = m.d == 3 ? p.patch.y1 : 1;
    // Elements x0 to x1 - 1, those between the patch's nodes. Example, q = 100, dx = 0.1: each
    // element carries 10, 5 per end node, so an inner patch node gets 10.
    for (int y = y0; y < y1; ++y)
      for (int x = p.patch.x0; x < p.patch.x1; ++x) {
        if (m.d == 2) {
          for (int c = 0; c < 2; ++c) m.force(m.surfaceNode(x + c, 0), p.q * l.dx / 2, rhs);
        } else {
          for (int c = 0; c < 4; ++c) m.force(m.surfaceNode(x + (c & 1), y + (c >> 1)), p.q * l.dx * l.dy / 4, rhs);
        }
      }
  }
  for (const NodeForce& f : loads.forces) m.force(m.surfaceNode(f.x, f.y), f.force, rhs);
  // A footing's whole load goes into its one vertical unknown; loads or footings beyond the
  // shorter list are skipped.
  for (std::size_t f = 0; f < loads.footing.size() && f < m.footingUnknown.size(); ++f)
    if (m.footingUnknown[f] >= 0) rhs[m.footingUnknown[f]] -= loads.footing[f];

  Result r;
  r.solved = system.solve();
  r.iterations = system.iterations();
  // An unsolved result keeps empty displacements and settlements.
  if (!r.solved) return r;
  const Eigen::VectorXd& x = system.solution();
  r.displacement.resize(m.equation.size());
  for (std::size_t dof = 0; dof < m.equation.size(); ++dof) r.displacement[dof] = m.equation[dof] >= 0 ? x[m.equation[dof]] : 0.0;
  // Negated: displacement is positive up, settlement positive down.
  for (int u : m.footingUnknown) r.footingSettlement.push_back(u >= 0 ? -x[u] : 0.0);
  return r;
}

double Elastic::surfaceSettlement(const Result& r, int x, int y) const {
  const Impl& m = *impl_;
  // Only for a solved result, since an unsolved one holds no displacements.
  return -r.displacement[static_cast<std::size_t>(m.surfaceNode(x, y) * m.d + m.vertical())];
}

}  // namespace korvel::fe
