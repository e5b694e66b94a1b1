#!/bin/sh
# Builds the web page into build-web/site: the program and the NEC engine
# compiled to WebAssembly with Debian's emscripten, the page, and the
# bundled examples. zlib, libpng and nec2c are built from Debian's source
# packages, fetched once into build-web/sources with a private apt
# configuration (apt checks them against the archive's signed index);
# nothing else is downloaded.
set -e
cd "$(dirname "$0")/.."
top=$(pwd)
out=build-web
jobs=${JOBS:-$(nproc)}
mkdir -p "$out/sources" "$out/deps" "$out/site"
# Debian's emscripten needs its own node modules, and a node that fetches
# nothing while it builds.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="$top/$out/emscripten-cache"
# A cache of our own whose libraries are Debian's: emscripten keeps its lock there.
if [ ! -d "$EM_CACHE" ]; then
  mkdir -p "$EM_CACHE"
  ln -s /usr/share/emscripten/cache/sysroot "$EM_CACHE/sysroot"
  cp /usr/share/emscripten/cache/sysroot_install.stamp "$EM_CACHE/"
fi

# --- sources
src="$top/$out/sources"
if [ ! -f "$src/.fetched" ]; then
  apt_dir="$src/apt"
  mkdir -p "$apt_dir/lists/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > "$apt_dir/sources.list"
  set -- -q -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
    -o Dir::State::Lists="$apt_dir/lists" -o Debug::NoLocking=1
  apt-get "$@" update >/dev/null
  (cd "$src" && apt-get "$@" source --download-only zlib/bookworm libpng1.6/bookworm nec2c/bookworm >/dev/null 2>&1)
  (cd "$src" && rm -rf zlib libpng nec2c &&
    dpkg-source -q -x zlib_*.dsc zlib >/dev/null &&
    dpkg-source -q -x libpng1.6_*.dsc libpng >/dev/null &&
    dpkg-source -q -x nec2c_*.dsc nec2c >/dev/null)
  touch "$src/.fetched"
fi

# --- zlib and libpng, static, for the program's PNG files
prefix="$top/$out/deps/prefix"
if [ ! -f "$prefix/lib/libpng.a" ]; then
  rm -rf "$out/deps/zlib" "$out/deps/libpng"
  cp -r "$src/zlib" "$out/deps/zlib"
  mkdir -p "$prefix/lib" "$prefix/include"
  (cd "$out/deps/zlib" && emconfigure ./configure --static >/dev/null &&
    emmake make -j"$jobs" libz.a >/dev/null &&
    cp libz.a "$prefix/lib/" && cp zlib.h zconf.h "$prefix/include/")
  emcmake cmake -S "$src/libpng" -B "$out/deps/libpng" -DCMAKE_BUILD_TYPE=Release \
    -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$out/deps/libpng" -j "$jobs" >/dev/null
  cmake --install "$out/deps/libpng" >/dev/null
fi

# --- the engine: nec2c as a module a Web Worker runs
nec="$src/nec2c"
if [ ! -f "$out/deps/nec2c.wasm" ]; then
  version=$(sed -n 's/^AC_INIT(\[*[a-z0-9]*\]*, *\[*\([0-9.]*\).*/\1/p' "$nec/configure.ac")
  emcc -O2 -w "$nec"/*.c "-DPACKAGE_STRING=\"nec2c ${version:-1.3}\"" \
    -o "$out/deps/nec2c.js" -sMODULARIZE=1 -sEXPORT_NAME=Nec2c -sENVIRONMENT=worker,node \
    -sEXPORTED_RUNTIME_METHODS=FS,callMain -sINVOKE_RUN=0 -sALLOW_MEMORY_GROWTH=1 \
    -sEXIT_RUNTIME=1
fi

# --- the program
emcmake cmake -S . -B "$out/program" -DCMAKE_BUILD_TYPE=Release \
  -DLOBEMAP_WEB_DEPS="$prefix" >/dev/null
cmake --build "$out/program" --target lobemap_page -j "$jobs"

# --- the site
site="$out/site"
cp "$out/program/lobemap.js" "$out/program/lobemap.wasm" "$out/program/lobemap.data" "$site/"
cp "$out/deps/nec2c.js" "$out/deps/nec2c.wasm" "$site/"
cp web/index.html web/page.js web/page.css web/engine-worker.js "$site/"
echo "The page is in $out/site (make serve-web serves it on http://127.0.0.1:8080/)"
