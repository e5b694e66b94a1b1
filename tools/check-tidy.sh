#!/bin/sh
# Runs clang-tidy with the root .clang-tidy (naming and include checks) over
# every C++ file the normal build compiles: the program, its tests and its
# benchmarks. Fails, naming each place, when it finds anything.
#
# The build reaches each layer's headers through build/layers (so that a
# layer cannot include one above it); clang-tidy is given the source folder
# instead, so that a header's names are checked, and renamed by `--fix`, in
# the one file that holds them.
#   tools/check-tidy.sh [--fix]
cd "$(dirname "$0")/.." || exit 2
root=$(pwd)
fix=
[ "$1" = "--fix" ] && fix=-fix
dir=build-tidy
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  >/dev/null || exit 2
mkdir -p "$dir/tidy" || exit 2
python3 - "$dir" "$root" <<'PY' || exit 2
import json, re, sys
build, root = sys.argv[1], sys.argv[2]
commands = json.load(open(f"{build}/compile_commands.json"))
for c in commands:
    line = re.sub(r" -I\S*/layers/\w+", "", c["command"])
    c["command"] = line.replace(" -c ", f" -I{root}/src -c ", 1)
json.dump(commands, open(f"{build}/tidy/compile_commands.json", "w"), indent=1)
PY
# The warning flags are g++'s (clang's -Wconversion also takes in sign
# conversions, not these checks' business). Every finding is an error
# (.clang-tidy); the colours clang-tidy adds are taken out before the
# findings are picked from its output.
out=$(run-clang-tidy -quiet $fix -p "$dir/tidy" -j "$(nproc)" \
  -extra-arg=-Wno-sign-conversion -extra-arg=-Wno-unknown-warning-option \
  "$root/(src|tests|bench)/" 2>&1)
status=$?
found=$(printf '%s\n' "$out" | sed 's/\x1b\[[0-9;]*m//g' | grep -E ': (warning|error): ' | sort -u)
if [ -n "$found" ] || [ $status -ne 0 ]; then
  printf '%s\n' "${found:-$out}" >&2
  echo "clang-tidy: $(printf '%s\n' "$found" | grep -c .) findings (status $status)" >&2
  exit 1
fi
echo "clang-tidy: no findings"
