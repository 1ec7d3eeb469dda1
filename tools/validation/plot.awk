# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# A line graph in the plot language of drawfig (sim/demo/figure.h), from a
# plain description on standard input:
#
#   title TEXT            xlabel TEXT            ylabel TEXT
#   xlog                  ylog                   (logarithmic axes)
#   xrange LO HI          yrange LO HI           (default: the data's)
#   line LABEL...         a series drawn as a solid line, its points follow
#   dashed LABEL...       a dashed line
#   marks LABEL...        points as small squares
#   bars LABEL...         a histogram: each point is x0 x1 height
#   grey G                the grey level of the series that follow (0 black)
#   legend ll|ul|lr|ur    the corner of the legend (default ur)
#   X Y                   a point of the current series
#
#   awk -f plot.awk graph.txt > graph.fig && drawfig graph.fig
function tx(v) { return xlog ? log(v) / log(10) : v }
function ty(v) { return ylog ? log(v) / log(10) : v }
function px(v) { return X0 + (tx(v) - xa) / (xb - xa) * W }
function py(v) { return Y0 + (ty(v) - ya) / (yb - ya) * H }
function grow(axis, v) {
  if (axis == "x") { if (!nx || v < xlo) xlo = v; if (!nx || v > xhi) xhi = v; nx++ }
  else { if (!ny || v < ylo) ylo = v; if (!ny || v > yhi) yhi = v; ny++ }
}
function rest(   s) { s = $0; sub(/^[a-z]+[ \t]+/, "", s); return s }
# Ticks from lo to hi (transformed): decades on a log axis, 1-2-5 steps else.
function ticks(lo, hi, islog, out,   n, step, mag, f, v, k) {
  n = 0
  if (islog) {
    for (v = int(lo) - 1; v <= hi + 1e-9; v++) if (v >= lo - 1e-9) out[++n] = v
    return n
  }
  step = (hi - lo) / 5; mag = 10 ^ int(log(step) / log(10) - (step < 1 ? 1 : 0))
  f = step / mag; step = (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * mag
  for (k = int(lo / step) - 1; k * step <= hi + step * 1e-9; k++) if (k * step >= lo - step * 1e-9) out[++n] = k * step
  return n
}
function label(v, islog) { return islog ? sprintf("%g", 10 ^ v) : sprintf("%g", v + 0) }
BEGIN { X0 = 1.0; Y0 = 0.8; W = 5.0; H = 3.2; ns = 0 }
/^[ \t]*$/ { next }
$1 == "title" { title = rest(); next }
$1 == "xlabel" { xl = rest(); next }
$1 == "ylabel" { yl = rest(); next }
$1 == "xlog" { xlog = 1; next }
$1 == "ylog" { ylog = 1; next }
$1 == "xrange" { fx = 1; xlo = $2; xhi = $3; next }
$1 == "yrange" { fy = 1; ylo = $2; yhi = $3; next }
$1 == "grey" { level = $2; next }
$1 == "legend" { corner = $2; next }
$1 == "line" || $1 == "dashed" || $1 == "marks" || $1 == "bars" { ns++; kind[ns] = $1; name[ns] = rest(); np[ns] = 0; shade[ns] = level + 0; next }
{
  k = ++np[ns]; sx[ns, k] = $1; sy[ns, k] = $2; sz[ns, k] = $3
  if (kind[ns] == "bars") { if (!fx) { grow("x", $1); grow("x", $2) }; if (!fy) { grow("y", 0); grow("y", $3) } }
  else { if (!fx) grow("x", $1); if (!fy) grow("y", $2) }
}
END {
  if (!fy && !ylog) yhi += 0.05 * (yhi - ylo)  # room above the highest point
  xa = tx(xlo); xb = tx(xhi); ya = ty(ylo); yb = ty(yhi)
  if (xlog) { xa = int(xa + 100) - 100; if (xb > int(xb + 100) - 100) xb = int(xb + 100) - 99 }
  if (ylog) { ya = int(ya + 100) - 100; if (yb > int(yb + 100) - 100) yb = int(yb + 100) - 99 }
  if (xb == xa) xb = xa + 1
  if (yb == ya) yb = ya + 1
  print "drawfig 1"; print "page 6.5 4.6"; print "linewidth 0.8"
  n = ticks(xa, xb, xlog, T)
  for (i = 1; i <= n; i++) {
    x = X0 + (T[i] - xa) / (xb - xa) * W
    printf "line %.4f %.4f %.4f %.4f\n", x, Y0, x, Y0 + 0.08
    printf "text %.4f %.4f 9 0 c %s\n", x, Y0 - 0.22, label(T[i], xlog)
  }
  n = ticks(ya, yb, ylog, T)
  for (i = 1; i <= n; i++) {
    y = Y0 + (T[i] - ya) / (yb - ya) * H
    printf "line %.4f %.4f %.4f %.4f\n", X0, y, X0 + 0.08, y
    printf "text %.4f %.4f 9 0 r %s\n", X0 - 0.08, y - 0.04, label(T[i], ylog)
  }
  printf "box %.4f %.4f %.4f %.4f -\n", X0, Y0, X0 + W, Y0 + H
  printf "text %.4f %.4f 10 0 c %s\n", X0 + W / 2, Y0 - 0.5, xl
  printf "text %.4f %.4f 10 90 c %s\n", X0 - 0.6, Y0 + H / 2, yl
  printf "text %.4f %.4f 11 0 c %s\n", X0 + W / 2, Y0 + H + 0.25, title
  for (s = 1; s <= ns; s++) {
    lx = corner ~ /l$/ ? X0 + 0.2 : X0 + W - 2.9
    ly = corner ~ /^l/ ? Y0 + 0.2 + 0.2 * (ns - s) : Y0 + H - 0.2 - 0.2 * (s - 1)
    printf "grey %g\n", shade[s]
    print (kind[s] == "dashed" ? "dash 4 3" : "dash 0 0")
    if (kind[s] == "bars") {
      for (k = 1; k <= np[s]; k++)
        printf "box %.4f %.4f %.4f %.4f 0.8\n", px(sx[s, k]), Y0, px(sy[s, k]), py(sz[s, k] > 0 ? sz[s, k] : ylo)
      printf "box %.4f %.4f %.4f %.4f 0.8\n", lx, ly - 0.05, lx + 0.3, ly + 0.07
    } else if (kind[s] == "marks") {
      for (k = 1; k <= np[s]; k++)
        printf "box %.4f %.4f %.4f %.4f 0\n", px(sx[s, k]) - 0.03, py(sy[s, k]) - 0.03, px(sx[s, k]) + 0.03, py(sy[s, k]) + 0.03
      printf "box %.4f %.4f %.4f %.4f 0\n", lx + 0.12, ly - 0.03, lx + 0.18, ly + 0.03
    } else {
      out = "line"
      for (k = 1; k <= np[s]; k++) out = out sprintf(" %.4f %.4f", px(sx[s, k]), py(sy[s, k]))
      if (np[s] > 1) print out
      printf "line %.4f %.4f %.4f %.4f\n", lx, ly, lx + 0.3, ly
    }
    print "dash 0 0"
    print "grey 0"
    printf "text %.4f %.4f 9 0 l %s\n", lx + 0.4, ly - 0.04, name[s]
  }
}
