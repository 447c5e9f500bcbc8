#!/usr/bin/env bash
# bench/compare.sh's table and sums on a real frame benchmark output
# (frame_bench_output.txt: bench_FrameBench DATA 5, switches and gate views
# included) with its figures edited: the verdict reads the ratios as
# numbers, in a comma-decimal locale too, and a busy sight that one build
# lacks (an older benchmark had no main menu or west houses rows, nor the
# faults column) is named and left out of both sums.
set -u
here=$(cd "$(dirname "$0")" && pwd)
script=$here/../../bench/compare.sh
captured=$here/frame_bench_output.txt
dir=$(mktemp -d)
locales=$dir/locales
trap 'rm -rf "$dir"' EXIT

failures=0
check() {  # check WHAT: fails the test where the command after it fails
    local what=$1
    shift
    "$@" || { echo "FAIL: $what"; failures=$((failures + 1)); }
}

# edit FILE [ROW MEDIAN MAIN]...: the table rows' median wall time and main
# thread time set, each in its column's width.
edit() {
    local file=$1
    shift
    LC_ALL=C awk -v edits="$(printf '%s|' "$@")" '
    BEGIN { n = split(edits, e, "|"); for (i = 1; i + 2 <= n; i += 3) { median[e[i]] = e[i + 1]; main[e[i]] = e[i + 2] } }
    # The field at index i of the line replaced, right-aligned as before.
    function put(line, i, value,    rest, at, k) {
        rest = line; at = 0
        for (k = 1; k <= i; k++) { match(rest, /[^ ]+/); at += RSTART + RLENGTH - 1; rest = substr(rest, RSTART + RLENGTH) }
        return substr(line, 1, at - RLENGTH) sprintf("%" RLENGTH "s", value) substr(line, at + 1)
    }
    /^island +place/ { table = 1 }
    table && /^ +[0-9]+  / {
        # From the end: faults, all cpu, main cpu, >40ms, max, p99, p95, median, min.
        key = $1
        for (i = 2; i <= NF - 9; i++) key = key " " $i
        if (key in median) { $0 = put(put($0, NF - 7, median[key]), NF - 2, main[key]); done[key] = 1 }
    }
    { print }
    END { for (key in median) if (!(key in done)) { print "edit: no row " key > "/dev/stderr"; exit 1 } }
    ' "$file" >"$file.new" && mv "$file.new" "$file"
}

# without FILE ROW...: the table rows named, and their "+ pair" rows, gone.
without() {
    local file=$1 row
    shift
    for row in "$@"; do
        grep -vE "^ +${row%% *}  ${row#* }( \+ pair)? +[0-9]" "$file" >"$file.new"
        mv "$file.new" "$file"
    done
}

# As an older benchmark printed its table: no faults column.
withoutFaults() {
    sed -E -i '/^island +place/,$ { /^island +place|^ +[0-9]+  / s/ +[^ ]+$// }' "$1"
}

# A locale that writes 0.5 as "0,5", made here: the machine may have none.
mkdir -p "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >"$dir/localedef.log" 2>&1
if [ "$(LOCPATH=$locales LC_ALL=de_DE.UTF-8 locale decimal_point 2>/dev/null)" != "," ]; then
    echo "FAIL: no comma-decimal locale could be made (Debian package locales):"
    cat "$dir/localedef.log"
    exit 1
fi

# reportIn LOCALE: the report of the runs in $dir from a fresh shell, in
# LOCALE (the test's own where "").
reportIn() {
    local environment=()
    [ -z "$1" ] || environment=(LOCPATH="$locales" LC_ALL="$1")
    env "${environment[@]}" bash -c '. "$1" && report "$2" 2' _ "$script" "$dir"
}

# Both builds' rows edited (ROW MEDIAN MAIN) for two runs; the rest as
# captured, the same in both, at 1.00.
before=("0 shop" 20.0 10.0  "2 middle" 30.0 10.0  "3 middle" 20.0 10.0  "5 town" 30.0 20.0  "9 start" 20.0 10.0
        "9 volcano" 30.0 10.0)
for run in 1 2; do
    middle=33.3; [ "$run" = 2 ] && middle=30.0
    cp "$captured" "$dir/now.$run"
    edit "$dir/now.$run" "0 shop" 20.0 10.0  "2 middle" "$middle" 10.0  "3 middle" 21.8 10.0  "5 town" 33.0 22.0 \
        "9 start" 20.0 11.1  "9 volcano" 33.3 10.0 || exit 1
    without "$dir/now.$run" "1 pillars"
    cp "$captured" "$dir/rev.$run"
    edit "$dir/rev.$run" "${before[@]}" || exit 1
    without "$dir/rev.$run" "0 main menu" "5 west houses"
    withoutFaults "$dir/rev.$run"
done

for locale in "" de_DE.UTF-8; do
    out=$(reportIn "$locale")
    check "${locale:-this locale}: the report runs" [ $? -eq 0 ]
    # Row; its ratios of the wall time and of the main thread's, run by
    # run; the faults a frame now and before; the flag.
    while IFS='|' read -r row wall main faultsNow faultsBefore flag; do
        line=$(awk -v row="$row" 'index($0, row) == 1 && substr($0, length(row) + 1) ~ /^ +[0-9-]/' <<<"$out")
        read -r -a got <<<"${line:${#row}}"
        want="$wall $main $faultsNow $faultsBefore${flag:+ $flag}"
        check "${locale:-this locale}: $row: '$want', got '${got[*]}'" [ "${got[*]}" = "$want" ]
    done <<'ROWS'
5 town|1.10 1.10|1.10 1.10|12 12|- -|
9 volcano|1.11 1.11|1.00 1.00|6 6|- -|WORSE
9 start|1.00 1.00|1.11 1.11|0 0|- -|WORSE
3 middle|1.09 1.09|1.00 1.00|0 0|- -|
2 middle|1.11 1.00|1.00 1.00|0 0|- -|
0 shop + pair|1.00 1.00|1.00 1.00|0 0|- -|
switch 9 first|1.00 1.00|1.00 1.00|250 250|250 250|
gate 0 of island 0 towards island 1 (back side):|1.00 1.00|1.00 1.00|5 5|5 5|
1 pillars|- -|- -|? ?|- -|
0 main menu|- -|- -|1691 1691|? ?|
ROWS
    # Six sights in both: wall 161.4 in run 1, 158.1 in run 2, against 150;
    # the main thread 73.1 against 70.
    check "${locale:-this locale}: sums over the rows both builds have" grep -qF \
        "6 of the eight, summed, now/before:  run 1: wall 1.08, main thread 1.04  run 2: wall 1.05, main thread 1.04" <<<"$out"
    check "${locale:-this locale}: missing rows named" grep -qF \
        "left out of both sums: 0 main menu (no row before), 5 west houses (no row before)" <<<"$out"
    check "${locale:-this locale}: worse rows counted" grep -qF "rows worse by over 10% in every run: 2" <<<"$out"
done

# No row in both builds: nothing measured, so no verdict.
rm -f "$dir"/now.* "$dir"/rev.*
for run in 1 2; do
    grep -vE '^ +([1-9]|1[0-2])  |^gate ' "$captured" >"$dir/now.$run"
    grep -vE '^ +0  |^gate ' "$captured" >"$dir/rev.$run"
done
if said=$(reportIn "" 2>&1 >/dev/null); then
    echo "FAIL: a report with no row in both builds passes"
    failures=$((failures + 1))
fi
check "no verdict, and why: '$said'" grep -qF "no row has figures from both builds in every run" <<<"$said"

[ "$failures" -eq 0 ] || { echo "$out"; exit 1; }
echo "ok"
