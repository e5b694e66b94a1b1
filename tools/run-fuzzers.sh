#!/bin/sh
# Runs every fuzz target of a fuzz build for the given seconds each, starting
# from its seeds in fuzz/seeds/<target>/. A crash (its input is kept in the
# build directory) makes the script, and so `make test`, fail.
set -e
dir=$1
seconds=${2:-30}
targets=$(find "$dir" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
[ -z "$targets" ] && { echo "no fuzz targets in $dir"; exit 1; }
for t in $targets; do
  name=$(basename "$t")
  corpus="$dir/corpus-$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$name"
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $name for ${seeds:+seeded }${seconds}s"
  if ! "$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/$name-" "$corpus" $seeds >"$dir/$name.log" 2>&1; then
    tail -50 "$dir/$name.log"
    echo "$name found a crash; the input is in $dir/$name-*"
    exit 1
  fi
done
