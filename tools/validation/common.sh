# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# What the validation scripts share. Sourced with root set and the script's
# arguments [BUILD] [OUT] (build/ and docs/validation/ by default): sets
# build, out, korvel (the korvel command) and bin (the engines and drawfig),
# and moves into a scratch folder removed at the end.
build=$(cd "${1:-$root/build}" && pwd)
out=$(mkdir -p "${2:-$root/docs/validation}" && cd "${2:-$root/docs/validation}" && pwd)
korvel="$build/sim/cli/korvel"
bin="$build/libexec/korvel"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A data file from a program's defaults, as the form would write it:
#   datafile PROGRAM NAME FIELD=VALUE...      (writes NAME.dat)
datafile() {
  local program=$1 name=$2
  shift 2
  cp "$root/tests/golden/$program.dat" "$name.dat"
  "$korvel" set "$program" "$name.dat" EchoData=f Verbose=f "$@" >/dev/null
}

# A PostScript page to PNG at 110 dpi, cut to its bounding box (which starts
# at the origin): topng PS PNG
topng() {
  local size
  size=$(awk '/^%%BoundingBox:/ { printf "%dx%d", $4 * 110 / 72 + 1, $5 * 110 / 72 + 1; exit }' "$1")
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r110 -g"$size" -sOutputFile="$2" "$1"
}

# The figure of a description in the language of plot.awk: figure DESCRIPTION PNG
figure() {
  awk -f "$root/tools/validation/plot.awk" "$1" > "$1.fig"
  "$bin/drawfig" "$1.fig" >/dev/null
  topng graph1.ps "$2"
}

# Mean, SD and coefficient of variation of column 1 of a sample file, and
# a histogram of it (bars of width W) with the lognormal density of mean M
# and SD S over it, as a plot description:
#   lognormal_check FILE M S W TITLE > DESCRIPTION    (the figures on stderr)
lognormal_check() {
  awk -v m="$2" -v s="$3" -v w="$4" -v title="$5" '
    { x[NR] = $1; sum += $1; sq += $1 * $1 }
    END {
      n = NR; mean = sum / n; sd = sqrt((sq - n * mean * mean) / (n - 1))
      printf "k_eff: %d realizations, mean %.4f (k: %.4f), SD %.4f (k: %.4f), COV %.4f (k: %.4f)\n", n, mean, m, sd, s, sd / mean, s / m > "/dev/stderr"
      v2 = log(1 + (s / m) ^ 2); mu = log(m) - v2 / 2
      print "title " title
      print "xlabel block conductivity k_eff"
      print "ylabel probability density"
      printf "bars %d realizations\n", n
      for (i = 1; i <= n; i++) c[int(x[i] / w)]++
      for (b = 0; b * w < 4 * m; b++) if (c[b] > 0) printf "%g %g %g\n", b * w, (b + 1) * w, c[b] / (n * w)
      printf "line lognormal density of k (mean %g, SD %g)\n", m, s
      for (t = m / 4; t <= 2.5 * m; t += m / 50) printf "%g %g\n", t, exp(-(log(t) - mu) ^ 2 / (2 * v2)) / (t * sqrt(2 * 3.141592653589793 * v2))
    }' "$1"
}
