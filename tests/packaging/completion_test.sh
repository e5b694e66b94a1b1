#!/bin/bash
# Bash completion of the command line: commands, options, option values and
# file names by the extensions each command takes.
# Usage: completion_test.sh COMPLETION-SCRIPT
set -u
. "$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
touch Y3REAL.OUT y5.out A.PLD B.pld YAGI3.INP OLD.NEC pic.png notes.txt
mkdir sub

failures=0
# check EXPECTED WORD...: completing the last word gives EXPECTED (sorted, space separated).
check() {
    local expected=$1 got
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _lobemap
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ')
    got=${got% }
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$*': got '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

check "--help --home --play --version deck info pld render run segments table" lobemap ""
check "render run" lobemap r
check "--play" lobemap --home ""
check "" lobemap --home --play notes.txt ""
check "A.PLD B.pld OLD.NEC Y3REAL.OUT YAGI3.INP notes.txt pic.png sub y5.out" lobemap --play ""
check "Y3REAL.OUT sub y5.out" lobemap info ""
check "--pol" lobemap info --p
check "C H V" lobemap info --pol ""
check "A.PLD B.pld OLD.NEC Y3REAL.OUT sub y5.out" lobemap render ""
check "--3d --currents --cut --freq --mode --pol --polar --rect --smith --structure --sweep --view --z0 -o" \
    lobemap render -
check "front side top" lobemap render --structure --view ""
check "--csv --freq" lobemap segments -
check "az el" lobemap info --cut ""
check "Y3REAL.OUT sub y5.out" lobemap table ""
check "--csv --s1p --z0" lobemap table Y3REAL.OUT -
check "" lobemap table --z0 ""
check "A.PLD B.pld OLD.NEC Y3REAL.OUT sub y5.out" lobemap render --sweep ""
check "10 11 12 2 9" lobemap render --mode ""
check "pic.png sub" lobemap render -o ""
check "Y3REAL.OUT" lobemap render --rect -o x.png Y3
check "A.PLD B.pld sub" lobemap pld Y3REAL.OUT -o ""
check "Y3REAL.OUT sub y5.out" lobemap pld ""
check "YAGI3.INP sub" lobemap deck ""
check "--comment --conductivity" lobemap deck YAGI3.INP --c
check "A C P" lobemap deck YAGI3.INP --material ""
check "E H" lobemap deck YAGI3.INP --height 0 --plane ""
check "" lobemap deck YAGI3.INP --freq ""
check "" lobemap deck YAGI3.INP --sweep ""
check "OLD.NEC sub" lobemap deck YAGI3.INP --freq 14.2 -o ""
check "OLD.NEC sub" lobemap run ""
check "Y3REAL.OUT sub y5.out" lobemap run OLD.NEC -o ""

complete -p lobemap >/dev/null || { echo "FAIL: no completion registered for lobemap"; failures=$((failures + 1)); }
exit $((failures > 0))
