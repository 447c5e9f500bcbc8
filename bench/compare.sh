#!/usr/bin/env bash
# Frame work of the working tree's build against another revision's, side by
# side on this machine:
#     bash bench/compare.sh REV [BUILD]
# builds REV in a scratch folder beside the working tree (../tavir-compare/,
# with its own asset pack; kept for the next comparison), then runs
# bench_FrameBench for both builds in turn, RUNS times each (default 2),
# FRAMES frames a row (default 100); ISLANDS=2,9 limits both to those
# islands' rows (and leaves the switches out). Both builds measure with this tree's
# bench/FrameBench.cpp, so the rows and the page faults match; where it does
# not build against REV, REV's own is used and its faults read "-".
# For every row it prints the ratio now/REV of the median wall time and of
# the main thread's time in each run, and the faults a frame of both, and
# flags WORSE where either ratio is over 1.10 in every run. Nothing else
# should run meanwhile: builds and tests on the machine skew the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: bash bench/compare.sh REV [BUILD]" >&2; exit 2; }
rev=$1
build=$(cd "$root" && realpath -m "${2:-build}")
runs=${RUNS:-2}
frames=${FRAMES:-100}
mode=${ISLANDS:+islands=$ISLANDS}
jobs=$(nproc 2>/dev/null || echo 4)
sha=$(git -C "$root" rev-parse --short=10 "$rev^{commit}") || { echo "compare: no revision $rev" >&2; exit 2; }
scratch=$(dirname "$root")/tavir-compare/$sha

echo "== building $rev ($sha) in $scratch"
if [ ! -f "$scratch/.unpacked" ]; then
    rm -rf "$scratch"
    mkdir -p "$scratch/src"
    git -C "$root" archive "$sha" | tar -x -C "$scratch/src"
    touch "$scratch/.unpacked"
fi
cp "$root/bench/FrameBench.cpp" "$scratch/src/bench/FrameBench.cpp"
cmake -S "$scratch/src" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$scratch/configure.log" ||
    { echo "compare: configuring $rev failed, see $scratch/configure.log" >&2; exit 1; }
if ! cmake --build "$scratch/build" -j"$jobs" --target bench_FrameBench assets >"$scratch/build.log" 2>&1; then
    echo "this tree's frame benchmark does not build against $rev: using its own"
    git -C "$root" show "$sha:bench/FrameBench.cpp" >"$scratch/src/bench/FrameBench.cpp"
    cmake --build "$scratch/build" -j"$jobs" --target bench_FrameBench assets >"$scratch/build.log" 2>&1 ||
        { echo "compare: building $rev failed, see $scratch/build.log" >&2; exit 1; }
fi
echo "== building the working tree in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target bench_FrameBench assets >"$scratch/build-now.log" 2>&1 ||
    { echo "compare: building the working tree failed, see $scratch/build-now.log" >&2; exit 1; }

out=$(mktemp -d -t tavir-compare.XXXXXX)
run() {  # run NAME BUILD_FOLDER N
    echo "== run $3: $1 ($(date +%T))"
    bash "$root/scripts/headless-run.sh" -t 3600 -- "$2/bench_FrameBench" "$2/data" "$frames" $mode >"$out/$1.$3" 2>"$out/$1.$3.err" ||
        { echo "compare: the $1 run $3 failed: $(tail -3 "$out/$1.$3.err")" >&2; exit 1; }
}
for n in $(seq "$runs"); do
    # Each build goes first in every other run.
    if [ $((n % 2)) -eq 1 ]; then run now "$build" "$n"; run rev "$scratch/build" "$n"
    else run rev "$scratch/build" "$n"; run now "$build" "$n"; fi
done

# One line a row of a run: key, median wall ms, main thread ms, faults a frame.
rows() {
    awk '
    /^island +place/ { section = "table"; withFaults = /faults/; next }
    /^island +entry/ { section = "switch"; withFaults = /faults/; next }
    /^gate [0-9]+ of island/ {
        key = $1 " " $2 " " $3 " " $4 " " $5 " " $6 " " $7 " " $8 " " $9 " " $10
        wall = $0; sub(/.*then median /, "", wall); sub(/ ms.*/, "", wall)
        main = "-"; faults = "-"
        if ($0 ~ /main cpu/) { main = $0; sub(/.*main cpu /, "", main); sub(/ ms.*/, "", main)
                               faults = $0; sub(/.*faults /, "", faults); sub(/ a frame.*/, "", faults) }
        print key "\t" wall "\t" main "\t" faults; next
    }
    section == "table" && /^ +[0-9]+  / && $NF ~ /^[0-9.]+$/ {
        n = withFaults ? 9 : 8; key = $1
        for (i = 2; i <= NF - n; i++) key = key " " $i
        if (withFaults) print key "\t" $(NF-7) "\t" $(NF-2) "\t" $NF
        else print key "\t" $(NF-6) "\t" $(NF-1) "\t-"
        next
    }
    section == "switch" && /^ +[0-9]+  / {
        sub(/  over 200 ms$/, "")
        if (withFaults) print "switch " $1 " " $2 "\t" $9 "\t" $10 "\t" $11
        else print "switch " $1 " " $2 "\t" $9 "\t-\t-"
    }' "$1"
}
for f in "$out"/now.* "$out"/rev.*; do
    case $f in *.err) continue ;; esac
    rows "$f" >"$f.rows"
    [ -s "$f.rows" ] || { echo "compare: no rows read from $f" >&2; exit 1; }
done

echo
echo "now: $(git -C "$root" describe --always --dirty) in $build; before: $rev ($sha); $runs runs of $frames frames"
echo "ratios now/before of the median wall time and of the main thread's time, run by run; faults a frame now and before"
awk -v runs="$runs" -F'\t' '
    FNR == 1 { split(FILENAME, p, "/"); split(p[length(p)], q, "."); who = q[1]; run = q[2] }
    {
        key = $1
        if (!(key in seen)) { seen[key] = 1; order[++count] = key }
        wall[who, run, key] = $2; main[who, run, key] = $3; faults[who, run, key] = $4
    }
    function ratio(a, b) { return (a == "-" || b == "-" || b + 0 == 0) ? "" : sprintf("%.2f", a / b) }
    END {
        split("0 main menu|0 shop|2 middle|3 middle|5 town|5 west houses|9 start|9 volcano", busyList, "|")
        for (i in busyList) busy[busyList[i]] = 1
        printf "%-44s %-16s %-16s %-14s %-14s %s\n", "row", "wall", "main thread", "faults now", "faults before", ""
        for (i = 1; i <= count; i++) {
            key = order[i]; w = ""; m = ""; fn = ""; fb = ""; worseW = 1; worseM = 1; any = 0
            for (r = 1; r <= runs; r++) {
                a = ratio(wall["now", r, key], wall["rev", r, key]); b = ratio(main["now", r, key], main["rev", r, key])
                w = w (a == "" ? "-" : a) " "; m = m (b == "" ? "-" : b) " "
                if (a == "" || a <= 1.10) worseW = 0; else any = 1
                if (b == "" || b <= 1.10) worseM = 0; else any = 1
                fn = fn ((("now", r, key) in faults) ? faults["now", r, key] : "?") " "
                fb = fb ((("rev", r, key) in faults) ? faults["rev", r, key] : "?") " "
                if (key in busy) {
                    for (s = 0; s < 2; s++) {
                        who = s ? "rev" : "now"
                        if (wall[who, r, key] != "") { sumW[who, r] += wall[who, r, key]; have[key, r] = 1 }
                        if (main[who, r, key] != "-" && main[who, r, key] != "") sumM[who, r] += main[who, r, key]
                    }
                }
            }
            flag = (worseW || worseM) ? "WORSE" : ""
            printf "%-44s %-16s %-16s %-14s %-14s %s\n", key, w, m, fn, fb, flag
            if (flag != "") worse++
        }
        printf "\nthe eight busy sights (%s), summed, now/before:", "menu, home shop, 2 and 3 middle, town, west houses, 9 start and volcano"
        for (r = 1; r <= runs; r++) {
            printf "  run %d: wall %s, main thread %s", r, ratio(sumW["now", r], sumW["rev", r]), ratio(sumM["now", r], sumM["rev", r])
        }
        printf "\nrows worse by over 10%% in every run: %d\n", worse
    }' "$out"/now.*.rows "$out"/rev.*.rows
echo "raw output in $out"
