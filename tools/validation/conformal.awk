# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# One wall of penetration s in a layer of thickness T, uniform k, far ends
# (conformal mapping), with r = s / T and m = sin(pi r / 2):
#   q / (k dH)      = K(cos(pi r / 2)) / (2 K(m))
#   exit gradient   = pi dH / (4 T m K(m))
# K the complete elliptic integral of the first kind, by the
# arithmetic-geometric mean: K(m) = pi / (2 AGM(1, sqrt(1 - m^2))).
function EllipticK(m,   a, b, t, i) {
  a = 1; b = sqrt(1 - m * m)
  for (i = 0; i < 40; i++) { t = (a + b) / 2; b = sqrt(a * b); a = t }
  return 3.141592653589793 / (2 * a)
}
function ConformalFlow(r) { return EllipticK(cos(3.141592653589793 * r / 2)) / (2 * EllipticK(sin(3.141592653589793 * r / 2))) }
function ConformalExit(r, T,   m) { m = sin(3.141592653589793 * r / 2); return 3.141592653589793 / (4 * T * m * EllipticK(m)) }
