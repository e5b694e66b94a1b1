#!/bin/bash
# Every command and option the program's usage names is in the manual page
# and in the bash completion.
# Usage: docs_cover_usage_test.sh LOBEMAP MANUAL-PAGE COMPLETION-SCRIPT
set -u
lobemap=$1 manual=$2 completion=$3
usage=$("$lobemap" --help) || { echo "FAIL: lobemap --help"; exit 1; }
commands=$(grep -oE '^  lobemap [a-z]+' <<<"$usage" | awk '{ print $2 }' | sort -u)
options=$(grep -oE '(^|[][ |])--?[a-z][a-z0-9-]*' <<<"$usage" | grep -oE -- '--?[a-z][a-z0-9-]*' |
    sort -u)
[[ -n $commands && -n $options ]] || { echo "FAIL: no commands or options in the usage"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
for command in $commands; do
    grep -qE "^\.SY \"lobemap $command\"" "$manual" || fail "command '$command' has no synopsis in $manual"
    grep -qE "(^|[ (])$command( |\))" "$completion" || fail "command '$command' missing in $completion"
done
for option in $options; do
    grep -qF -- "${option//-/\\-}" "$manual" || fail "option '$option' missing in $manual"
    grep -qE -- "(^|[ \"])$option([ \")]|$)" "$completion" || fail "option '$option' missing in $completion"
done
((failures == 0)) ||
    echo "(a new command needs a .SY synopsis and an entry in COMMANDS of $manual, a new option" \
        "its entry there; both belong in the word lists of $completion)"
exit $((failures > 0))
