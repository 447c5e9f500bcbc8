#!/usr/bin/env bash
# starts first: 2
# sanitizer pass
# The soak's random play for a few minutes under the heap checkers (see
# lib/heap_checks.sh): the normal build under the C library's checks with
# held frees, with the game's own allocator lines, or a sanitizer build
# under its sanitizers. Any heap report, write after free or fatal signal
# fails it, with the soak's own line of where it was; so do the soak's list
# bounds and item account. The memory verdict is not made here: a checked
# run is too slow to judge one.
E2E_LIMIT=${E2E_LIMIT:-600}
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/heap_checks.sh"
run_headless "$0" "$@"

soak=$(dirname "$TAVIR_BIN")/bench_SoakBench
[ -x "$soak" ] || fail "no soak program at $soak"
checker=$(heap_checker_of "$soak")
if [ "$checker" = glibc ]; then
    [ -f "${TAVIR_HELD_FREES:-}" ] || fail "no held frees library at ${TAVIR_HELD_FREES:-(TAVIR_HELD_FREES unset)}"
    export HELD_FREES_LIB=$TAVIR_HELD_FREES
    # The checks must see a write after free before a clean soak means anything.
    [ -x "${TAVIR_WRITE_AFTER_FREE:-}" ] || fail "no write-after-free program at ${TAVIR_WRITE_AFTER_FREE:-(unset)}"
    [ -n "$(held_frees_report "$TAVIR_WRITE_AFTER_FREE")" ] || fail "under $(heap_checks_name glibc) a write after free went unreported"
fi
checks=$(heap_checks_name "$checker")
# The sanitizer build's world and tour take minutes of their own.
minutes=${SOAK_CHECKED_MINUTES:-$([ "$checker" = sanitizers ] && echo 2 || echo 3)}
work=$(make_workdir)
trap 'rm -rf "$work"' EXIT
(cd "$work" && run_heap_checked "$checker" "$soak" "$TAVIR_DATA_DIR" "$minutes" >"$work/soak.out" 2>"$work/soak.err")
status=$?
report=$(first_heap_report "$work/soak.err")
if [ -n "$report" ]; then
    fail "under $checks (status $status): $report; $(grep -m1 '^FATAL: signal' "$work/soak.err")"
fi
if [ -n "${HELD_FREES_LIB:-}" ]; then
    held=$(grep -m1 '^held frees: [1-9]' "$work/soak.err")
    [ -n "$held" ] || fail "the held frees did not run (status $status): $(tail -3 "$work/soak.err")"
fi
line=$(grep "^minute $minutes:" "$work/soak.out")
[ -n "$line" ] || fail "no report after $minutes minutes under $checks (status $status): $(tail -3 "$work/soak.err")"
[ "$status" -eq 0 ] || fail "$(grep FAIL "$work/soak.out") (status $status; $line)"
grep '^minute' "$work/soak.out"
[ -z "${held:-}" ] || echo "$held"
echo "soak under $checks: ok"
