#!/bin/sh
# Fills examples/ (the directory `make run` starts the program in) and makes
# the README's pictures in docs/, all with the program itself:
#   examples/*.OUT  NEC-2 output files, copied from tests/fixtures/nec2/
#   examples/*.INP  design files, copied from tests/fixtures/designs/
#   examples/*.PLD  plot data files written by `lobemap pld` from the .OUT files
#   examples/*.NEC  decks written by `lobemap deck` from the design files, for F9
#   docs/*.png      plots drawn by `lobemap render`, a menu screen by `lobemap --play`,
#                   the sweep and Smith charts of the README's worked example, its
#                   marked frequencies overlaid, and the charts of two 70 cm
#                   antennas of high SWR (needs nec2c)
# Usage: tools/make-examples.sh [PATH/TO/lobemap]   (default: build/lobemap)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
lobemap=${1:-"$root/build/lobemap"}
case $lobemap in /*) ;; *) lobemap="$PWD/$lobemap" ;; esac
examples="$root/examples"
docs="$root/docs"
# The date and time printed on the pictures, so that they are the same on every run.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1700000000}
export SOURCE_DATE_EPOCH

mkdir -p "$examples" "$docs"
rm -f "$examples"/*.OUT "$examples"/*.PLD "$examples"/*.INP "$examples"/*.NEC

# Y3REALLF.OUT is Y3REAL.OUT with bare line feeds; one of the two is enough.
for f in "$root"/tests/fixtures/nec2/*.OUT; do
  name=$(basename "$f")
  [ "$name" = Y3REALLF.OUT ] && continue
  cp "$f" "$examples/$name"
done
cp "$root"/tests/fixtures/designs/*.INP "$examples/"

for f in "$examples"/*.OUT; do
  base=$(basename "$f" .OUT)
  "$lobemap" pld "$f" -o "$examples/$base.PLD"
done

cd "$examples"
# Two decks to run: a 20 m Yagi in free space, and a 10 m Yagi swept across the band.
"$lobemap" deck YAGI3.INP --freq 14.2 --segments 21 --driven 2 --material A \
  --comment "3-element Yagi for 20 m in free space" -o YAGI3.NEC
"$lobemap" deck YAGI5M.INP --freq 28.5 --segments 11 --driven 2 --material A \
  --comment "5-element Yagi for 10 m in free space" --sweep 28.0,29.0,11 -o YAGI5M.NEC
"$lobemap" render -o "$docs/polar-elevation.png" Y3REAL.OUT
"$lobemap" render -o "$docs/polar-azimuth.png" Y5AZ15.OUT
"$lobemap" render --rect -o "$docs/rectangular.png" Y5REAL.OUT
"$lobemap" render -o "$docs/overlay.png" Y3FREEH.PLD Y3PERF.PLD Y3REAL.PLD
"$lobemap" render --rect -o "$docs/overlay-rectangular.png" Y3PERF.PLD Y5REAL.PLD
"$lobemap" render --mode 10 -o "$docs/polar-monochrome-ega.png" Y3PERF.OUT
# The antenna and its whole pattern: the 3-D grid of a Yagi in free space.
grid="$root/tests/fixtures/real/Y3GRID.OUT"
"$lobemap" render --structure --currents -o "$docs/structure-currents.png" "$grid"
"$lobemap" render --3d -o "$docs/pattern-3d.png" "$grid"

# The README's worked example: a swept deck run through nec2c, and its chart.
work=$(mktemp -d)
script=$(mktemp)
trap 'rm -rf "$work" "$script"' EXIT
(
  cd "$work"
  cp "$examples/YAGI5M.INP" .
  "$lobemap" deck YAGI5M.INP --freq 28.5 --segments 11 --driven 2 --height 1 \
    --conductivity 5 --dielectric 13 --material A --sweep 28.0,29.0,11 -o Y5SWEEP.NEC
  nec2c -i Y5SWEEP.NEC -o Y5SWEEP.OUT >/dev/null
  "$lobemap" render --sweep -o "$docs/sweep-chart.png" Y5SWEEP.OUT
  "$lobemap" render --smith -o "$docs/smith-chart.png" Y5SWEEP.OUT
  # 28.0, 28.5 and 29.0 MHz marked in the frequency list (after the two
  # charts) and overlaid.
  printf '%s\n' 'key F7' 'key Enter' 'key Down Down Space' 'key Down Down Down Down Down Space' \
    'key Down Down Down Down Down Space' 'key Enter' "screen png $docs/overlay-frequencies.png" \
    > "$script"
  "$lobemap" --play "$script"

  # A 70 cm collinear (two half waves fed at the centre, SWR about 30: the
  # axis fits it) and an end-fed half wave without its matching transformer
  # (every SWR above 100: arrows at the frame).
  printf '%s\r\n' 'CM 70 cm collinear: two half waves in line, fed at the centre' 'CE' \
    'GW1,41,0.0,0.0,-0.345,0.0,0.0,0.345,.002,' 'GE0' 'FR0,11,0,0,420.0,3.0,' \
    'EX0,1,21,00,1.0,0.0,0.0,' 'RP0,37,1,1000,0.0,0.0,5.0,0.0,' 'EN' > COL70.NEC
  printf '%s\r\n' 'CM 70 cm end-fed half wave without its matching transformer' 'CE' \
    'GW1,41,0.0,0.0,0.0,0.0,0.0,0.33,.001,' 'GE0' 'FR0,11,0,0,420.0,3.0,' \
    'EX0,1,1,00,1.0,0.0,0.0,' 'RP0,37,1,1000,0.0,0.0,5.0,0.0,' 'EN' > EFHW70.NEC
  nec2c -i COL70.NEC -o COL70.OUT >/dev/null
  nec2c -i EFHW70.NEC -o EFHW70.OUT >/dev/null
  "$lobemap" render --sweep -o "$docs/sweep-collinear.png" COL70.OUT
  "$lobemap" render --sweep -o "$docs/sweep-offscale.png" EFHW70.OUT
)

# The menu screen with the file list of F7, as the program shows it here.
printf 'key F7\nscreen png %s\n' "$docs/file-list.png" > "$script"
"$lobemap" --play "$script"
