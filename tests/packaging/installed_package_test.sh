#!/bin/bash
# Builds the Debian package, unpacks it into a scratch root with dpkg -x
# (nothing is installed into the system) and runs what it holds there.
# Usage: installed_package_test.sh BUILD-DIRECTORY VERSION
set -u
build=$1 version=$2
scratch=$(mktemp -d)
xvfb=""
trap '[[ -n $xvfb ]] && kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
debs=("$scratch"/package/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: cpack made no single .deb"; exit 1; }
deb=${debs[0]}

# The package's control fields.
[[ $(dpkg-deb -f "$deb" Package) == lobemap ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libpng16-16 libsdl2-2.0-0; do
    [[ $depends == *"$library "* || $depends == *"$library," ]] ||
        fail "Depends lacks $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == nec2c ]] || fail "Recommends is not nec2c"
outside=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -vE '^\./(usr/.*)?$')
[[ -z $outside ]] || fail "files outside /usr: $outside"

# A package Debian would take: no lintian error or warning.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
        fail "lintian: $(grep -E '^[EW]: ' "$scratch/lintian.log")"
else
    fail "lintian is not installed (tools/setup.sh installs it)"
fi

root=$scratch/root
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
usr=$root/usr
lobemap=$usr/bin/lobemap
examples=$usr/share/doc/lobemap/examples
[[ -x $lobemap ]] || { echo "FAIL: no usr/bin/lobemap"; exit 1; }

# The installed program on the installed examples.
[[ $("$lobemap" --version) == "LOBEMAP $version" ]] || fail "lobemap --version"
info=$("$lobemap" info "$examples/Y3REAL.OUT") || fail "lobemap info exit status"
[[ $info == *"FILE: Y3REAL.OUT"* && $info == *"14.200 MHZ"* && $info == *"11.98 DBI"* ]] ||
    fail "lobemap info printed: $info"
png_header() { od -An -tu1 -j12 -N14 "$1" | tr -s ' \n' ' '; }
"$lobemap" render -o "$scratch/plot.png" "$examples/Y3REAL.OUT" || fail "lobemap render of a .OUT"
# IHDR: width 640, height 480, 4-bit palette (the screen's colours).
[[ $(png_header "$scratch/plot.png") == " 73 72 68 82 0 0 2 128 0 0 1 224 4 3 " ]] ||
    fail "render wrote no 640 x 480 picture"
"$lobemap" render --rect --mode 9 -o "$scratch/overlay.png" "$examples/Y3FREEE.PLD" \
    "$examples/Y5AZ15.PLD" || fail "lobemap render of an overlay"
[[ $(png_header "$scratch/overlay.png") == " 73 72 68 82 "* ]] || fail "overlay render wrote no PNG"
for kind in OUT PLD INP; do
    ls "$examples"/*."$kind" >/dev/null 2>&1 || fail "no .$kind examples"
done
[[ -f $usr/share/doc/lobemap/README.md ]] || fail "no README"
grep -q "^License: GPL-3+" "$usr/share/doc/lobemap/copyright" || fail "copyright names no licence"
grep -q "/usr/share/doc/lobemap/examples" "$usr/share/doc/lobemap/README.md" ||
    fail "README does not say where the examples are"

# The manual page formats without warnings.
page=$usr/share/man/man1/lobemap.1.gz
MANWIDTH=80 man --warnings -l "$page" >"$scratch/man.txt" 2>"$scratch/man.err" || fail "man -l"
[[ ! -s $scratch/man.err ]] || fail "man -l warnings: $(cat "$scratch/man.err")"
grep -qE "^ +lobemap +- +plot +NEC-2 +antenna" "$scratch/man.txt" || fail "man page NAME"

# Desktop entry, icons, completion.
desktop=$usr/share/applications/lobemap.desktop
validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $validation"
[[ $validation != *"warning:"* ]] || fail "desktop-file-validate: $validation"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $usr/bin/${exec_line%% *} ]] || fail "desktop entry runs '$exec_line', not installed"
[[ $exec_line == *" --home"* ]] || fail "desktop entry does not start in the home directory"
for size in 48 128 256; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/lobemap.png
    # IHDR: width and height (below 256: 0 0 0 size), 8 bits, RGBA.
    w=$((size / 256))
    expected=" 73 72 68 82 0 0 $w $((size % 256)) 0 0 $w $((size % 256)) 8 6 "
    [[ -f $icon && $(png_header "$icon") == "$expected" ]] || fail "icon $size x $size"
done
bash -c ". '$usr/share/bash-completion/completions/lobemap' && complete -p lobemap" >/dev/null ||
    fail "bash completion"

# The window opens on a private X server (a start that fails ends at once)
# and closes on SIGTERM as when its window is closed.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
if [[ -s $scratch/display ]]; then
    DISPLAY=:$(head -1 "$scratch/display") SDL_AUDIODRIVER=dummy HOME=$scratch \
        ASAN_OPTIONS=detect_leaks=0 \
        "$lobemap" --home 2>"$scratch/window.err" &
    window=$!
    sleep 1.5
    if kill -0 $window 2>/dev/null; then
        kill -TERM $window
        wait $window || fail "the window program ended with status $? on SIGTERM"
    else
        wait $window
        fail "the window program ended at once: $(cat "$scratch/window.err")"
    fi
else
    fail "no X server for the window"
fi

exit $((failures > 0))
