#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# Validation of stseep2d from its own output files, with the figures of
# docs/validation/stseep2d.md:
#   - one wall in a layer, uniform k, the mesh refined: flow and exit
#     gradient against the conformal-mapping solution;
#   - a correlation length far beyond the block: the block conductivity's
#     histogram against the lognormal law of k;
#   - the mean block conductivity against the correlation length, between
#     the geometric mean (short lengths) and the arithmetic mean (long);
#   - the flownet of the default data file with one wall.
# Data files are written with `korvel set` from the front-end's defaults.
#
#   tools/validation/stseep2d.sh [BUILD] [OUT]    (build/, docs/validation/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/validation/common.sh"  # BUILD and OUT from the arguments; into a scratch folder

echo "== one wall, uniform k: error against the conformal-mapping solution"
printf '%-6s %-6s %12s %12s %9s %12s %12s %9s\n' "s/T" "T/h" "q/(k dH)" "exact" "error %" "exit grad" "exact" "error %"
{
  echo "title One wall in a layer, uniform k: error against conformal mapping"
  echo "xlabel elements per layer thickness T"
  echo "ylabel relative error (%)"
  echo "xlog"
  echo "ylog"
  echo "legend ll"
} > mesh.txt
shade=0
for ratio in 0.25 0.5 0.75; do
  echo "grey $shade" >> mesh.txt
  shade=$(awk -v g="$shade" 'BEGIN { print g + 0.3 }')
  flows="line flow rate, s/T = $ratio"
  exits="dashed exit gradient, s/T = $ratio"
  for perT in 8 16 32 64; do
    h=$(awk -v n="$perT" 'BEGIN { printf "%.6f", 1 / n }')
    datafile gstseep2d mesh NumWall=1 Nxe=$((9 * perT / 2)) Nx2=$((9 * perT / 2)) Nye="$perT" \
      Nc1="$(awk -v r="$ratio" -v n="$perT" 'BEGIN { printf "%d", r * n }')" XDimen="$h" YDimen="$h" \
      CondSD=0 Nsim=1 GenSeed=1
    "$bin/stseep2d" mesh.dat >/dev/null
    line=$(awk -v r="$ratio" -v n="$perT" "$(cat "$root/tools/validation/conformal.awk")"'
      { q = ConformalFlow(r); g = ConformalExit(r, 1)
        printf "%-6s %-6d %12.5f %12.5f %9.3f %12.5f %12.5f %9.3f\n", r, n, $1, q, 100 * ($1 - q) / q, $2, g, 100 * ($2 - g) / g }' mesh.flo)
    echo "$line"
    flows+=$'\n'"$perT $(echo "$line" | awk '{ e = $5 < 0 ? -$5 : $5; print e }')"
    exits+=$'\n'"$perT $(echo "$line" | awk '{ e = $8 < 0 ? -$8 : $8; print e }')"
  done
  printf '%s\n%s\n' "$flows" "$exits" >> mesh.txt
done
figure mesh.txt "$out/stseep2d-mesh.png"

echo "== correlation length far beyond the block: block conductivity against the law of k"
datafile gstseep2d long NumWall=0 XScale=1000 YScale=1000 CondMean=1 CondSD=0.3 Nsim=4000 GenSeed=11 OutputBlock=t OutputFlow=f
"$bin/stseep2d" long.dat >/dev/null
lognormal_check long.cnd 1 0.3 0.05 "Correlation length 1000 on a 3 x 1 block: block conductivity" > long.txt
figure long.txt "$out/stseep2d-long.png"

echo "== mean block conductivity against the correlation length (block 6 x 2, k mean 1, SD 0.5)"
printf '%8s %12s %12s\n' "theta" "mean k_eff" "SD k_eff"
{
  echo "title Mean block conductivity against correlation length, block 6 x 2"
  echo "xlabel correlation length"
  echo "ylabel mean block conductivity"
  echo "xlog"
  echo "yrange 0.8 1.05"
  echo "legend lr"
  echo "marks 200 realizations each"
} > theta.txt
for theta in 0.05 0.1 0.2 0.5 1 2 5 10 50; do
  datafile gstseep2d theta NumWall=0 Nxe=120 Nye=40 XScale="$theta" YScale="$theta" CondMean=1 CondSD=0.5 Nsim=200 GenSeed=21 \
    OutputBlock=t OutputFlow=f
  "$bin/stseep2d" theta.dat >/dev/null
  awk -v t="$theta" '{ s += $1; q += $1 * $1 } END { m = s / NR; printf "%8s %12.4f %12.4f\n", t, m, sqrt((q - NR * m * m) / (NR - 1)) }' theta.cnd |
    tee -a theta.rows
done
awk '{ print $1, $2 }' theta.rows >> theta.txt
{
  echo "dashed geometric mean of k, exp(mu_ln) = 0.894"
  echo "0.05 0.8944"
  echo "50 0.8944"
  echo "line arithmetic mean of k = 1"
  echo "0.05 1"
  echo "50 1"
} >> theta.txt
figure theta.txt "$out/stseep2d-theta.png"

echo "== flownet of the default data file with one wall"
datafile gstseep2d net NumWall=1 PltNet=t GenSeed=1 Nsim=1
"$bin/stseep2d" net.dat >/dev/null
topng net.net "$out/stseep2d-flownet.png"
echo "figures in $out"
