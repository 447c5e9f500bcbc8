#!/usr/bin/env bash
# The allocator keeps the top of the heap between frames: at the busiest
# sights (the main menu's view, the home shop, the king's town, the lava
# island's volcano) a steady frame takes at most 200 minor page faults. A
# heap that handed the frame's working memory back after every frame took
# thousands. Skipped against the sanitizer build: it has its own allocator.
E2E_LIMIT=${E2E_LIMIT:-600}
source "$(dirname "$0")/lib/common.sh"

bench=$(dirname "$TAVIR_BIN")/bench_FrameBench
[ -x "$bench" ] || fail "no frame benchmark at $bench"
if ldd "$bench" 2>/dev/null | grep -q libasan; then
    skip "a sanitizer build: its allocator is not the one measured"
fi
run_headless "$0" "$@"

work=$(make_workdir)
trap 'rm -rf "$work"' EXIT
# A hundred frames a sight: the heap still grows in a sight's first frames,
# and over fewer frames that reads as more on a loaded machine.
"$bench" "$TAVIR_DATA_DIR" 100 islands=0,5,9 >"$work/bench.out" 2>"$work/bench.err" ||
    fail "frame benchmark failed (status $?): $(tail -3 "$work/bench.err")"
# The table's rows: island, place, then min ... all cpu and the faults a frame last.
rows=$(awk '/^island +place/ { table = 1; next } table && /^ +[0-9]+  / { print }' "$work/bench.out")
[ "$(grep -c . <<<"$rows")" -ge 10 ] || fail "no fault figures read: $(head -c 400 "$work/bench.out")"
for place in "main menu" "shop" "town" "west houses" "volcano"; do
    grep -q "^ *[0-9]*  $place " <<<"$rows" || fail "no row for $place"
done
over=$(awk '{ faults = $NF; if (faults !~ /^[0-9]+$/) { print "unreadable: " $0; next } if (faults > 200) print }' <<<"$rows")
[ -z "$over" ] || fail "more than 200 page faults a frame: $over"
echo "$rows"
echo "frame faults: ok"
