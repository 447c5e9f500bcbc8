#!/usr/bin/env bash
# gtest_expect_passed.sh COUNT COMMAND...: runs COMMAND, a googletest
# program with its filter, and fails unless exactly COUNT tests passed and
# none failed or skipped. A renamed suite drops out of a filter unseen, and
# a skipped test still ends the program with status 0.
set -u
[ $# -ge 2 ] && [[ $1 =~ ^[0-9]+$ ]] || { echo "usage: gtest_expect_passed.sh COUNT COMMAND..." >&2; exit 2; }
expected=$1
shift
out=$(mktemp -t tavir-gtest.XXXXXX) || exit 1
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
passed=$(sed -n 's/^\[  PASSED  \] \([0-9][0-9]*\) tests\{0,1\}\.$/\1/p' "$out")
skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9][0-9]*\) tests\{0,1\}, listed below:$/\1/p' "$out")
[ "$status" -eq 0 ] || { echo "FAIL: the tests ended with status $status" >&2; exit 1; }
[ -n "$passed" ] || { echo "FAIL: no count of passed tests in the output" >&2; exit 1; }
[ -z "$skipped" ] || { echo "FAIL: $skipped of the tests skipped" >&2; exit 1; }
[ "$passed" -eq "$expected" ] || { echo "FAIL: $passed tests passed, not the $expected expected" >&2; exit 1; }
echo "$passed tests passed, as expected, none skipped"
