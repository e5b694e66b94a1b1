#!/bin/sh
# Draws the stored pictures tests/cli/golden_pictures_test.cpp compares with,
# one plot of each kind, with `lobemap render`. Run it only when a drawing is
# meant to change, and look at every picture it writes before committing.
# Usage: tools/make-golden-pictures.sh [PATH/TO/lobemap]   (default: build/lobemap)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
lobemap=${1:-"$root/build/lobemap"}
case $lobemap in /*) ;; *) lobemap="$PWD/$lobemap" ;; esac
fixtures="$root/tests/fixtures"
golden="$fixtures/golden"
# The moment the tests print on their plots: 2023-11-14 22:13:20 UTC.
SOURCE_DATE_EPOCH=1700000000
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$golden"
for f in nec2/Y3REAL.OUT nec2/Y5AZ15.OUT nec2/Y3FREEH.OUT nec2/Y3PERF.OUT \
  real/Y5SWEEP.OUT real/Y3GRID.OUT; do
  cp "$fixtures/$f" "$work/"
done
cd "$work"
for name in Y3FREEH Y3PERF Y3REAL; do
  "$lobemap" pld "$name.OUT" -o "$name.PLD"
done
"$lobemap" render -o "$golden/polar.png" Y3REAL.OUT
"$lobemap" render --rect -o "$golden/rectangular.png" Y5AZ15.OUT
"$lobemap" render -o "$golden/overlay.png" Y3FREEH.PLD Y3PERF.PLD Y3REAL.PLD
"$lobemap" render --sweep -o "$golden/sweep-chart.png" Y5SWEEP.OUT
"$lobemap" render --smith -o "$golden/smith-chart.png" Y5SWEEP.OUT
"$lobemap" render --structure --currents -o "$golden/structure.png" Y3GRID.OUT
"$lobemap" render --3d -o "$golden/pattern-3d.png" Y3GRID.OUT
