#!/bin/sh
# Runs every fuzz target of a fuzz build for a share of the given seconds.
# A crash makes the script, and so `make test`, fail.
set -e
dir=$1
total=${2:-30}
targets=$(find "$dir" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
[ -z "$targets" ] && { echo "no fuzz targets"; exit 0; }
count=$(echo "$targets" | wc -l)
each=$(( total / count )); [ "$each" -lt 5 ] && each=5
for t in $targets; do
  name=$(basename "$t")
  corpus="$dir/corpus-$name"; mkdir -p "$corpus"
  seeds="fuzz/seeds/$name"
  echo "fuzzing $name for ${each}s"
  if [ -d "$seeds" ]; then
    "$t" -max_total_time="$each" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=0 "$corpus" "$seeds" 2>"$dir/$name.log" || { tail -50 "$dir/$name.log"; exit 1; }
  else
    "$t" -max_total_time="$each" -max_len=65536 -rss_limit_mb=2048 "$corpus" 2>"$dir/$name.log" || { tail -50 "$dir/$name.log"; exit 1; }
  fi
done
