#!/usr/bin/env bash
# Frame work of the working tree against another revision, side by side on
# this machine:
#     bash bench/compare.sh REV
# builds REV and the working tree each in a folder of its own under
# ../tavir-compare/ (REV in its commit's, the working tree in now-<its
# folder's name>/; RelWithDebInfo, each with its own asset pack, kept for
# the next comparison), then runs bench_FrameBench for both builds in turn,
# RUNS times each (default 2), FRAMES frames a row (default 100);
# ISLANDS=2,9 limits both to those islands' rows (and leaves the switches
# out). Both builds measure with this tree's bench/FrameBench.cpp and the
# window start-up, fault count and peak memory it includes, so the rows and
# the page faults match; where they do not build against REV, REV's own are
# used and its faults read "-".
# For every row it prints the ratio now/REV of the median wall time and of
# the main thread's time in each run, and the faults a frame of both, and
# flags WORSE where either ratio is over 1.10 in every run. The busy
# sights are summed over the rows both builds have; one missing on either
# side is named and left out of both sums. Nothing else should run
# meanwhile: builds and tests on the machine skew the figures.

# The benchmarks print dot decimals in every locale; awk reads and prints
# numbers the locale's way (mawk under de_DE reads "33.3" as 33), so it runs
# in the C locale.

# One line a row of a run: key, median wall ms, main thread ms, faults a frame.
rows() {
    LC_ALL=C awk '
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

# The table of the runs in DIR (the benchmark's outputs now.N and rev.N,
# N from 1 to RUNS), the busy sights summed and the count of rows worse.
report() {  # report DIR RUNS
    local f
    for f in "$1"/now.* "$1"/rev.*; do
        case $f in *.err | *.rows) continue ;; esac
        rows "$f" >"$f.rows"
        [ -s "$f.rows" ] || { echo "compare: no rows read from $f" >&2; return 1; }
    done
    LC_ALL=C awk -v runs="$2" -F'\t' '
    FNR == 1 { n = split(FILENAME, p, "/"); split(p[n], q, "."); who = q[1]; run = q[2] }
    {
        key = $1
        if (!(key in seen)) { seen[key] = 1; order[++count] = key }
        wall[who, run, key] = $2; main[who, run, key] = $3; faults[who, run, key] = $4
    }
    function measured(x) { return x != "" && x != "-" }
    # To two places, as printed; "" where either figure is missing.
    function ratio(a, b) { return (!measured(a) || !measured(b) || b + 0 == 0) ? "" : sprintf("%.2f", a / b) }
    END {
        split("0 main menu|0 shop|2 middle|3 middle|5 town|5 west houses|9 start|9 volcano", busyList, "|")
        for (i in busyList) busy[busyList[i]] = 1
        printf "%-44s %-16s %-16s %-14s %-14s %s\n", "row", "wall", "main thread", "faults now", "faults before", ""
        for (i = 1; i <= count; i++) {
            key = order[i]; w = ""; m = ""; fn = ""; fb = ""; worseW = 1; worseM = 1; both = 1
            for (r = 1; r <= runs; r++) {
                a = ratio(wall["now", r, key], wall["rev", r, key]); b = ratio(main["now", r, key], main["rev", r, key])
                w = w (a == "" ? "-" : a) " "; m = m (b == "" ? "-" : b) " "
                # As numbers: the text "1.10" is not <= 1.10 in awk.
                if (a == "" || a + 0 <= 1.10) worseW = 0
                if (b == "" || b + 0 <= 1.10) worseM = 0
                if (a == "") both = 0
                fn = fn ((("now", r, key) in faults) ? faults["now", r, key] : "?") " "
                fb = fb ((("rev", r, key) in faults) ? faults["rev", r, key] : "?") " "
                if (!(key in busy)) continue
                # A sight counts only where both builds have it, or the sums
                # would set eight sights against six.
                if (measured(wall["now", r, key]) && measured(wall["rev", r, key])) {
                    sumW["now", r] += wall["now", r, key]; sumW["rev", r] += wall["rev", r, key]; summed[key] = 1
                    if (measured(main["now", r, key]) && measured(main["rev", r, key])) {
                        sumM["now", r] += main["now", r, key]; sumM["rev", r] += main["rev", r, key]
                    }
                } else if (measured(wall["now", r, key])) missing[key] = "no row before"
                else if (measured(wall["rev", r, key])) missing[key] = "no row now"
            }
            flag = (worseW || worseM) ? "WORSE" : ""
            printf "%-44s %-16s %-16s %-14s %-14s %s\n", key, w, m, fn, fb, flag
            if (flag != "") worse++
            compared += both
        }
        sights = 0; left = ""
        for (i = 1; i in busyList; i++) {
            if (busyList[i] in summed) sights++
            if (busyList[i] in missing) left = left (left == "" ? "" : ", ") busyList[i] " (" missing[busyList[i]] ")"
        }
        printf "\nthe busy sights both builds have, %d of the eight, summed, now/before:", sights
        for (r = 1; r <= runs; r++) {
            a = ratio(sumW["now", r], sumW["rev", r]); b = ratio(sumM["now", r], sumM["rev", r])
            printf "  run %d: wall %s, main thread %s", r, a == "" ? "-" : a, b == "" ? "-" : b
        }
        printf "\n"
        if (left != "") printf "left out of both sums: %s\n", left
        printf "rows worse by over 10%% in every run: %d\n", worse
        if (!compared) { print "compare: no row has figures from both builds in every run" > "/dev/stderr"; exit 1 }
    }' "$1"/now.*.rows "$1"/rev.*.rows
}

# Says what failed and shows the end of its log.
fail() {  # fail LOG WHAT
    echo "compare: $2 failed; the end of $1:" >&2
    tail -n 30 "$1" >&2
    exit 1
}

main() {
    set -euo pipefail
    root=$(cd "$(dirname "$0")/.." && pwd)
    [ $# -eq 1 ] || { echo "usage: bash bench/compare.sh REV" >&2; exit 2; }
    rev=$1
    runs=${RUNS:-2}
    frames=${FRAMES:-100}
    mode=${ISLANDS:+islands=$ISLANDS}
    jobs=$(nproc 2>/dev/null || echo 4)
    sha=$(git -C "$root" rev-parse --short=10 "$rev^{commit}") || { echo "compare: no revision $rev" >&2; exit 2; }
    scratch=$(dirname "$root")/tavir-compare/$sha
    # Its own folder, never the user's: a Debug or sanitizer build there, or
    # its cache, would set a different build against REV's.
    build=$(dirname "$root")/tavir-compare/now-$(basename "$root")

    echo "== building $rev ($sha) in $scratch"
    if [ ! -f "$scratch/.unpacked" ]; then
        rm -rf "$scratch"
        mkdir -p "$scratch/src"
        git -C "$root" archive "$sha" | tar -x -C "$scratch/src"
        touch "$scratch/.unpacked"
    fi
    # The benchmark and the window start-up, fault count and peak memory it
    # shares with the others.
    shared="bench/FrameBench.cpp bench/MinorFaults.h bench/ResidentMemory.h tests/support/GLWindow.h"
    for file in $shared; do
        mkdir -p "$scratch/src/$(dirname "$file")"
        cp "$root/$file" "$scratch/src/$file"
    done
    cmake -S "$scratch/src" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$scratch/configure.log" 2>&1 ||
        fail "$scratch/configure.log" "configuring $rev"
    if ! cmake --build "$scratch/build" -j"$jobs" --target bench_FrameBench assets >"$scratch/build.log" 2>&1; then
        mv "$scratch/build.log" "$scratch/build-this-bench.log"
        echo "this tree's frame benchmark does not build against $rev (see $scratch/build-this-bench.log): using its own"
        for file in $shared; do
            git -C "$root" show "$sha:$file" >"$scratch/src/$file" 2>/dev/null || rm -f "$scratch/src/$file"
        done
        cmake --build "$scratch/build" -j"$jobs" --target bench_FrameBench assets >"$scratch/build.log" 2>&1 ||
            fail "$scratch/build.log" "building $rev"
    fi
    echo "== building the working tree in $build"
    mkdir -p "$build"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 ||
        fail "$build/configure.log" "configuring the working tree"
    cmake --build "$build" -j"$jobs" --target bench_FrameBench assets >"$build/build.log" 2>&1 ||
        fail "$build/build.log" "building the working tree"

    out=$(mktemp -d -t tavir-compare.XXXXXX)
    run() {  # run NAME BUILD_FOLDER N
        echo "== run $3: $1 ($(date +%T))"
        bash "$root/scripts/headless-run.sh" -t 3600 -- "$2/bench_FrameBench" "$2/data" "$frames" ${mode:+"$mode"} >"$out/$1.$3" 2>"$out/$1.$3.err" ||
            { echo "compare: the $1 run $3 failed: $(tail -3 "$out/$1.$3.err")" >&2
              echo "compare: the raw outputs of the runs so far, this one's too, are in $out" >&2; exit 1; }
    }
    for n in $(seq "$runs"); do
        # Each build goes first in every other run.
        if [ $((n % 2)) -eq 1 ]; then run now "$build" "$n"; run rev "$scratch/build" "$n"
        else run rev "$scratch/build" "$n"; run now "$build" "$n"; fi
    done

    echo
    echo "now: $(git -C "$root" describe --always --dirty) in $build; before: $rev ($sha); $runs runs of $frames frames"
    echo "ratios now/before of the median wall time and of the main thread's time, run by run; faults a frame now and before"
    status=0
    report "$out" "$runs" || status=$?
    echo "raw output in $out"
    exit $status
}

# Sourced (by its test), the script only defines its functions.
[ "${BASH_SOURCE[0]}" != "$0" ] || main "$@"
