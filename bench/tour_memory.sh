#!/usr/bin/env bash
# The real game's resident memory as a player's tour of the islands grows
# it: started from its asset folder, Start, the intro and the opening flight
# skipped, then every island entered by its key and given time to draw its
# view. Prints the resident memory at each step and the peak (VmHWM).
# A measurement, not a test; run it from the checkout after a build:
#     bash bench/tour_memory.sh [build]
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
export TAVIR_BIN=$build/tavir TAVIR_DATA_DIR=$build/data HEADLESS_RUN=$here/scripts/headless-run.sh
source "$here/tests/e2e/lib/common.sh"
E2E_LIMIT=${E2E_LIMIT:-600} run_headless "$0" "$@"

work=$(make_workdir)
trap 'rm -rf "$work"' EXIT

# resident NAME: the game's VmRSS or VmHWM in MiB.
resident() {
    local kb
    kb=$(awk -v key="$1:" '$1 == key { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null)
    [ -n "$kb" ] || fail "no $1 for the game (pid $GAME_PID)"
    echo $((kb / 1024))
}

start_game "$work/game"
start_playing "$work"
printf '%-22s %6s MiB resident\n' "in play, home island" "$(resident VmRSS)"
keys=(0 1 2 3 4 5 6 7 8 9 F1 F2 F3)
for island in 1 2 3 4 5 6 7 8 9 10 11 12 0; do
    xdotool key "${keys[$island]}"
    # Islands 5, 9 and 12 open with a camera flight: skip it (the game
    # takes the keys in order, one a frame).
    case $island in 5|9|12) xdotool key Escape ;; esac
    await_still "$work/island$island.png" 0.03 RMSE 2 60
    printf '%-22s %6s MiB resident\n' "island $island" "$(resident VmRSS)"
done
peak=$(resident VmHWM)
quit_with_f12 "$work/game.err" 60
echo "peak resident memory after the tour: $peak MiB"
