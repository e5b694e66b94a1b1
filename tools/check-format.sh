#!/bin/sh
# Fails, naming the files, when a C++ file of the project does not follow the
# root .clang-format. `clang-format -i FILE` puts a file right.
cd "$(dirname "$0")/.." || exit 2
status=0
for f in $(git ls-files '*.cpp' '*.h'); do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f" >&2
    status=1
  fi
done
exit $status
