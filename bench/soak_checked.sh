#!/usr/bin/env bash
# Runs N soaks at once under the heap checkers for M minutes each, then prints
# each one's outcome and its first report.
#
#   bash bench/soak_checked.sh [-c glibc|sanitizers] [-b BUILD] N MINUTES [FIRST_SEED]
#
# glibc (the default): BUILD (default build) under the C library's checks,
# with held frees (BUILD's libtavir_held_frees.so);
# sanitizers: BUILD (default build-asan, the test command's sanitizer build,
# with bench_SoakBench built there) under its sanitizers. See
# tests/e2e/lib/heap_checks.sh. The seeds are FIRST_SEED (default 1000) and
# on. The program, the held frees and the asset pack are copied to a run
# folder under ../tavir-soaks/ first (a rebuild rewrites the pack, which the
# soak reads all along), and each soak writes its output, and any core file,
# in a folder of its own there (the core in its data folder).
#
# A checked soak judges the heap's integrity: its memory verdict, made at a
# checked build's pace, is shown but not judged. Exit status 1 when any soak
# had a heap report, died, or failed its item account or list bounds.
set -u
cd "$(dirname "$0")/.."
source tests/e2e/lib/heap_checks.sh

checker=glibc
build=""
while getopts ":c:b:" opt; do
    case $opt in
        c) checker=$OPTARG ;;
        b) build=$OPTARG ;;
        *) echo "usage: bash bench/soak_checked.sh [-c glibc|sanitizers] [-b BUILD] N MINUTES [FIRST_SEED]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -lt 2 ]; then
    echo "usage: bash bench/soak_checked.sh [-c glibc|sanitizers] [-b BUILD] N MINUTES [FIRST_SEED]" >&2
    exit 2
fi
count=$1 minutes=$2 first=${3:-1000}
case $checker in
    glibc) build=${build:-build} ;;
    sanitizers) build=${build:-build-asan} ;;
    *) echo "soak_checked: unknown checker $checker" >&2; exit 2 ;;
esac
[ -x "$build/bench_SoakBench" ] || { echo "soak_checked: no $build/bench_SoakBench" >&2; exit 2; }
if [ "$(heap_checker_of "$build/bench_SoakBench")" != "$checker" ]; then
    echo "soak_checked: $build/bench_SoakBench is not built for the $checker checks" >&2
    exit 2
fi
if [ "$checker" = glibc ]; then
    export HELD_FREES_LIB=$build/libtavir_held_frees.so
    [ -f "$HELD_FREES_LIB" ] || { echo "soak_checked: no $HELD_FREES_LIB" >&2; exit 2; }
    if [ -z "$(held_frees_report "$build/tavir_write_after_free")" ]; then
        echo "soak_checked: under $(heap_checks_name glibc) a write after free went unreported" >&2
        exit 2
    fi
fi
data=build/data
[ -d "$data" ] || { echo "soak_checked: no asset pack at $data" >&2; exit 2; }

run=$(cd .. && pwd)/tavir-soaks/$(date +%Y%m%d-%H%M%S)-$checker
mkdir -p "$run"
cp "$build/bench_SoakBench" "$run/"
if [ -n "${HELD_FREES_LIB:-}" ]; then
    cp "$HELD_FREES_LIB" "$run/"
    HELD_FREES_LIB=$run/$(basename "$HELD_FREES_LIB")
fi
cp -r "$data" "$run/data"
echo "soak_checked: $count soaks of $minutes minutes under $(heap_checks_name "$checker"), seeds $first to $((first + count - 1)), in $run"

for ((k = 0; k < count; k++)); do
    seed=$((first + k))
    mkdir -p "$run/$seed"
    # The soak works in the pack's folder, where a core file lands: one of
    # its own each, linked, not copied.
    cp -rl "$run/data" "$run/$seed/data"
    (HEAP_CHECK_CORES=1 run_heap_checked "$checker" bash scripts/headless-run.sh -t $((minutes * 60 + 1800)) -- \
        "$run/bench_SoakBench" "$run/$seed/data" "$minutes" "$seed" >"$run/$seed/out.txt" 2>"$run/$seed/err.txt"
     echo $? >"$run/$seed/status") &
done
wait

failed=0
for ((k = 0; k < count; k++)); do
    seed=$((first + k))
    # No status file: the runner itself was killed.
    status=$(cat "$run/$seed/status" 2>/dev/null || echo 255)
    report=$(first_heap_report "$run/$seed/err.txt")
    where=$(grep -m1 '^FATAL: signal' "$run/$seed/err.txt")
    last=$(grep '^minute' "$run/$seed/out.txt" | tail -1 | cut -d, -f1)
    fails=$(grep '^FAIL' "$run/$seed/out.txt" | grep -v 'heap in use grows' | head -3)
    if [ -n "$report" ] || [ -n "$fails" ] || { [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; } ||
        { [ "$status" -eq 1 ] && ! grep -q 'heap in use grows' "$run/$seed/out.txt"; }; then
        outcome=FAILED
        failed=1
    else
        outcome=clean
    fi
    echo "seed $seed: $outcome, status $status, ${last:-no minute reached}"
    echo "  verdict (not judged here): $(grep -m1 '^least heap in use' "$run/$seed/out.txt" | sed 's/^least heap in use a minute, less the items, //')"
    echo "  $(grep -m1 '^peak resident' "$run/$seed/out.txt"); $(grep -m1 '^items:' "$run/$seed/out.txt" | sed 's/.*; //')"
    [ -z "$report" ] || echo "  first report: $report"
    [ -z "$where" ] || echo "  $where"
    [ -z "$fails" ] || echo "$fails" | sed 's/^/  /'
    ls "$run/$seed/data"/core* 2>/dev/null | sed 's/^/  core file: /'
done
exit $failed
