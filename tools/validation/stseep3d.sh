#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# Validation of stseep3d from its own output files, with the figures of
# docs/validation/stseep3d.md:
#   - one wall in a layer, uniform k, a slab two elements wide: the flow
#     per unit width against the conformal-mapping solution and against
#     stseep2d on the same plane mesh, as the mesh is refined;
#   - a correlation length far beyond the block: the block conductivity's
#     histogram against the lognormal law of k.
# Data files are written with `korvel set` from the front-ends' defaults.
#
#   tools/validation/stseep3d.sh [BUILD] [OUT]    (build/, docs/validation/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/validation/common.sh"  # BUILD and OUT from the arguments; into a scratch folder

echo "== one wall at s/T = 0.5, uniform k, slab 2 elements wide: flow per unit width"
printf '%-6s %12s %12s %12s %10s %10s\n' "T/h" "3D q/width" "2D q" "exact" "3D err %" "3D/2D - 1"
{
  echo "title One wall, s/T = 0.5, uniform k: flow error against conformal mapping"
  echo "xlabel elements per layer thickness T"
  echo "ylabel relative error of the flow (%)"
  echo "xlog"
  echo "ylog"
  echo "legend ll"
} > mesh.txt
three="marks stseep3d, flow per unit width"
two="line stseep2d on the same plane mesh"
for perT in 4 8 16 32; do
  h=$(awk -v n="$perT" 'BEGIN { printf "%.6f", 1 / n }')
  half=$((9 * perT / 2))
  datafile gstseep3d slab NumWall=1 Nxe=$half Nx2=$half Nye="$perT" Nc1=$((perT / 2)) Nze=2 \
    XDimen="$h" YDimen="$h" ZDimen="$h" CondSD=0 Nsim=1 GenSeed=1
  datafile gstseep2d plane NumWall=1 Nxe=$half Nx2=$half Nye="$perT" Nc1=$((perT / 2)) \
    XDimen="$h" YDimen="$h" CondSD=0 Nsim=1 GenSeed=1
  "$bin/stseep3d" slab.dat >/dev/null
  "$bin/stseep2d" plane.dat >/dev/null
  line=$(paste slab.flo plane.flo | awk -v n="$perT" -v w="$(awk -v h="$h" 'BEGIN { print 2 * h }')" \
    "$(cat "$root/tools/validation/conformal.awk")"'
    { q = ConformalFlow(0.5); q3 = $1 / w
      printf "%-6d %12.5f %12.5f %12.5f %10.3f %10.2e\n", n, q3, $3, q, 100 * (q3 - q) / q, q3 / $3 - 1 }')
  echo "$line"
  three+=$'\n'"$perT $(echo "$line" | awk '{ print $5 < 0 ? -$5 : $5 }')"
  two+=$'\n'"$perT $(echo "$line" | awk '{ e = 100 * ($3 - $4) / $4; print e < 0 ? -e : e }')"
done
printf '%s\n%s\n' "$two" "$three" >> mesh.txt
figure mesh.txt "$out/stseep3d-mesh.png"

echo "== correlation length far beyond the block: block conductivity against the law of k"
datafile gstseep3d long NumWall=0 Nxe=8 Nye=8 Nze=8 XDimen=0.125 YDimen=0.125 ZDimen=0.125 \
  XScale=1000 YScale=1000 ZScale=1000 CondMean=1 CondSD=0.3 Nsim=1000 GenSeed=13 OutputBlock=t OutputFlow=f
"$bin/stseep3d" long.dat >/dev/null
lognormal_check long.cnd 1 0.3 0.05 "Correlation length 1000 on a 1 x 1 x 1 block: block conductivity" > long.txt
figure long.txt "$out/stseep3d-long.png"
echo "figures in $out"
