#!/usr/bin/env bash
# bench/compare.sh's table and sums on hand-made frame benchmark outputs:
# the verdict reads the ratios as numbers, and a busy sight that one build
# lacks (an older benchmark had no main menu or west houses rows) is named
# and left out of both sums.
set -u
# shellcheck source=bench/compare.sh
. "$(dirname "$0")/../../bench/compare.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# table FORMAT [ROW MEDIAN MAIN]...: a frame table as the benchmark prints
# it, "new" with the faults column, "old" without, as an older one did.
table() {
    local format=$1
    shift
    echo "frame work in ms, 100 frames each"
    printf "island  %-26s %6s %7s %6s %6s %6s %6s %8s %8s" place min median p95 p99 max ">40ms" "main cpu" "all cpu"
    if [ "$format" = new ]; then printf " %7s\n" faults; else echo; fi
    while [ $# -ge 3 ]; do
        printf "%6d  %-26s %6.1f %7.1f %6.1f %6.1f %6.1f %6d %8.1f %8.1f" "${1%% *}" "${1#* }" 1 "$2" "$2" "$2" "$2" 0 "$3" "$3"
        if [ "$format" = new ]; then printf " %7d\n" 12; else echo; fi
        shift 3
    done
}

failures=0
check() {  # check WHAT: fails the test where the command after it fails
    local what=$1
    shift
    "$@" || { echo "FAIL: $what"; failures=$((failures + 1)); }
}

rev=("0 shop" 20.0 10.0  "2 middle" 30.0 10.0  "5 town" 30.0 20.0  "9 start" 20.0 10.0  "9 volcano" 30.0 10.0
     "1 pillars" 25.0 10.0)
for run in 1 2; do
    middle=33.3; [ "$run" = 2 ] && middle=30.0
    table new "0 main menu" 100.0 80.0  "0 shop" 20.0 10.0  "2 middle" "$middle" 10.0  "5 town" 33.0 22.0 \
        "5 west houses" 100.0 80.0  "9 start" 20.0 11.1  "9 volcano" 33.3 10.0 >"$dir/now.$run"
    table old "${rev[@]}" >"$dir/rev.$run"
done
out=$(report "$dir" 2)
check "the report runs" [ $? -eq 0 ]

# Row, its ratios of the wall time, flag.
while IFS='|' read -r row wall flag; do
    line=$(grep -E "^$row {2,}" <<<"$out")
    gotWall=$(cut -c46-61 <<<"$line" | sed 's/ *$//')
    got=$(awk '{ print $(NF) }' <<<"$line")
    [ "$got" = WORSE ] || got=""
    check "$row: ratios '$wall', got '$gotWall'" [ "$gotWall" = "$wall" ]
    check "$row: flag '$flag', got '$got'" [ "$got" = "$flag" ]
done <<'ROWS'
5 town|1.10 1.10|
9 volcano|1.11 1.11|WORSE
9 start|1.00 1.00|WORSE
2 middle|1.11 1.00|
1 pillars|- -|
0 main menu|- -|
ROWS

# Five sights in both: wall 139.6 against 130 in run 1, 136.3 in run 2;
# the main thread 63.1 against 60.
check "sums over the rows both builds have" grep -qF \
    "5 of the eight, summed, now/before:  run 1: wall 1.07, main thread 1.05  run 2: wall 1.05, main thread 1.05" <<<"$out"
check "missing rows named" grep -qF \
    "left out of both sums: 0 main menu (no row before), 5 west houses (no row before)" <<<"$out"
check "worse rows counted" grep -qF "rows worse by over 10% in every run: 2" <<<"$out"

# No row in both builds: nothing measured, so no verdict.
rm -f "$dir"/*
for run in 1 2; do
    table new "0 main menu" 30.0 20.0 >"$dir/now.$run"
    table old "0 shop" 30.0 20.0 >"$dir/rev.$run"
done
if report "$dir" 2 >/dev/null 2>&1; then
    echo "FAIL: a report with no row in both builds passes"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$out"; exit 1; }
echo "ok"
