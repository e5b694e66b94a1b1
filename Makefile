# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all setup build run examples install deb test test-quick test-format test-tidy test-normal test-asan test-fuzz test-web web serve-web bench bench-web clean

all: build

setup:
	@tools/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)

run: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build build --target lobemap -j $(JOBS)
	cd examples && ../build/lobemap

# The program, its manual page, desktop entry, icons, completion, README and
# examples under $(DESTDIR)$(PREFIX).
install: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build build --target lobemap_installable -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# The Debian package, build/lobemap_VERSION_ARCH.deb.
deb: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build build --target lobemap_installable -j $(JOBS)
	cd build && cpack -G DEB

# Regenerates the plot data files of examples/ and the pictures in docs/ with the program.
examples: build
	tools/make-examples.sh build/lobemap

test: setup test-format test-tidy test-normal test-asan test-fuzz test-web

# The normal build's tests without the slow ones (building and unpacking the
# package, label `package`); `make test` runs everything.
test-quick: setup test-format
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS) -LE package

test-format:
	tools/check-format.sh

# Naming and include checks of .clang-tidy over the program, its tests and
# benchmarks; `tools/check-tidy.sh --fix` renames what it can.
test-tidy:
	tools/check-tidy.sh

test-normal:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLOBEMAP_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j $(JOBS)

test-fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOBEMAP_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS)
	tools/run-fuzzers.sh build-fuzz 30

# The web page: build-web/site, static files for any web server.
web: setup
	tools/build-web.sh

# Serves the page on this machine only, at http://127.0.0.1:8080/ (Ctrl+C ends it).
serve-web: web
	@echo "LOBEMAP in the browser: http://127.0.0.1:8080/"
	python3 -m http.server --bind 127.0.0.1 --directory build-web/site 8080

# The page in Debian's Chromium, against the native program (built by test-normal).
test-web: web
	cmake --build build --target lobemap -j $(JOBS)
	tools/test-web.sh

# The page's budgets: first frame, an F7 plot against the native program, transfer size.
bench-web: web
	cmake --build build --target lobemap -j $(JOBS)
	tools/test-web.sh --bench

bench: build
	for b in build/bench_*; do $$b; done

clean:
	rm -rf build build-asan build-fuzz build-web
