#!/bin/sh
# Installs the Debian packages the build, the tests and the font generator need.
# Only missing packages are installed; nothing happens on a machine that has them.
set -e
packages="build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev
  libbenchmark-dev console-data kbd xvfb xauth clang libclang-rt-14-dev nec2c python3
  dpkg-dev file desktop-file-utils man-db clang-format clang-tidy lintian emscripten binaryen chromium"
# The web page's tests run on node and npm; any node of version 18 or later will do.
command -v node >/dev/null 2>&1 || packages="$packages nodejs"
command -v npm >/dev/null 2>&1 || packages="$packages npm"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q || true
$sudo apt-get install -y -q $missing
