#!/usr/bin/env bash
# starts first: 7
# Every island as a player first sees it: start a game, jump to each island
# with its key and photograph it from where the island puts the hero. Each
# key must change the island: its music starts (from a log of the mixer
# calls) and its picture differs from the home island's and the menu's. The
# thirteen pictures go onto one contact sheet in the build folder
# (contact-islands$ISLAND_VIEWS_NAME.png) and stay in island-views$ISLAND_VIEWS_NAME.
#
# Run again with the driver reporting less (ISLAND_VIEWS_NAME names that
# run), it gets ISLAND_VIEWS_REFERENCE, the folder of a run on the driver as
# it is, and each island must look as it did there. With
# ISLAND_VIEWS_DRIVER_BELOW_3=1 the driver must first report an OpenGL
# below 3.0 without half-float vertices, so that the game takes full floats.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/sound.sh"
E2E_LIMIT=${E2E_LIMIT:-420} run_headless "$0" "$@"

work=$(make_workdir)
trap 'rm -rf "$work"' EXIT
sounds=$work/sounds.log
name=${ISLAND_VIEWS_NAME:-}
reference=${ISLAND_VIEWS_REFERENCE:-}
# An island looks as in the reference run when fewer pixels than this
# differ by more than 2% (smoke and water move a few hundred between runs);
# a wandering spirit may spoil a picture or two of the thirteen, no more.
# Ground drawn with the wrong coordinates changed 78,000 to 318,000 pixels
# of every island's picture here.
same_pixels=2000
most_unlike=2
unlike=0
kept="${TAVIR_BINARY_DIR:-.}/island-views$name"
rm -rf "$kept" && mkdir -p "$kept" || fail "cannot make $kept"
if [ -n "$reference" ]; then
    for island in $(seq 0 12); do
        [ -s "$reference/island$island.png" ] || fail "no reference picture $reference/island$island.png"
    done
    # A land's banner shows for its first few seconds, and whether it is
    # still up when the picture comes to rest depends on the machine's speed
    # (some 74,000 pixels): the box the banners cover, and the two pixels
    # around it that filtering blends, is left out of both pictures.
    banner=""
    for land in msitu uzulu njeve endelea narok; do
        box=$(convert "$TAVIR_DATA_DIR/Textures/HUD/${land}Texture.bmp" -transparent magenta -format %@ info: 2>&1)
        [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "cannot read the $land banner's box: $box"
        left=$((BASH_REMATCH[3] - 2)) top=$((BASH_REMATCH[4] - 2))
        right=$((left + BASH_REMATCH[1] + 3)) bottom=$((top + BASH_REMATCH[2] + 3))
        banner+=" rectangle $left,$top $right,$bottom"
    done
fi
# banner_covered IN OUT: IN with the banners' box painted black.
banner_covered() {
    convert "$1" -fill black -draw "$banner" "$2" || fail "cannot cover the banner in $1"
}
if [ "${ISLAND_VIEWS_DRIVER_BELOW_3:-}" = 1 ]; then
    report=$(glxinfo 2>&1) || fail "cannot read the driver's report: $report"
    version=$(sed -n 's/^OpenGL version string: \([0-9]*\.[0-9]*\).*/\1/p' <<<"$report")
    number "the driver's OpenGL version" "$version" >/dev/null
    is_less "$version" 3.0 || fail "the driver reports OpenGL $version, not below 3.0"
    ! grep -q 'GL_ARB_half_float_vertex' <<<"$report" || fail "the driver still names GL_ARB_half_float_vertex"
fi

start_logged_game "$work/game" "$sounds"
start_playing "$work"
await_music "$sounds" Music/Sounds/homeTown.wav 20 "no home-town music in play"
cp "$work/play.png" "$work/home.png"

# An order in which no island shares its music with the one before, so
# that each key must start a track; home comes last.
order=(1 4 2 6 3 7 5 8 9 10 11 12 0)
keys=(0 1 2 3 4 5 6 7 8 9 F1 F2 F3)
s=Music/Sounds
music=($s/homeTown.wav $s/birdsChirping.wav $s/birdsChirping.wav $s/birdsChirping.wav $s/waterfall.wav
    Music/Soundtrack1Peril.wav $s/wind.wav $s/wind.wav $s/wind.wav $s/lotr.wav $s/thunder.wav $s/fight2.wav
    $s/bossTheme.wav)
# started FROM TRACK: TRACK started after line FROM of the sound log.
started() {
    SEEN="$(tail -n +$(($1 + 1)) "$sounds" | grep '^music' | tr '\n' ';')"
    tail -n +$(($1 + 1)) "$sounds" | grep -qx "music $2"
}
previous=$work/home.png
for island in "${order[@]}"; do
    from=$(sound_lines "$sounds")
    xdotool key "${keys[$island]}"
    await "key ${keys[$island]} started no ${music[$island]}" 20 started "$from" "${music[$island]}"
    # Entering islands 5, 9 and 12 starts a camera flight: skip it.
    case $island in 5|9|12) xdotool key Escape ;; esac
    # The hero lands and the camera settles behind it.
    await_still "$work/island$island.png" 0.03 RMSE 2 60
    others=("$work/menu.png" "$previous")
    [ "$island" -eq 0 ] || others+=("$work/home.png")
    for other in "${others[@]}"; do
        d=$(screen_distance "$other" "$work/island$island.png")
        is_more "$d" 0.04 || fail "island $island looks like $(basename "$other") ($d)"
    done
    if [ -n "$reference" ]; then
        banner_covered "$reference/island$island.png" "$work/reference-covered.png"
        banner_covered "$work/island$island.png" "$work/covered.png"
        d=$(image_metric AE "$work/reference-covered.png" "$work/covered.png" -fuzz 2%)
        echo "island $island: $d pixels differ from the reference run"
        is_less "$d" "$same_pixels" || unlike=$((unlike + 1))
    fi
    cp "$work/island$island.png" "$kept/" || fail "cannot keep island $island's picture"
    previous=$work/island$island.png
done

quit_with_f12 "$work/game.err" 60
[ "$unlike" -le "$most_unlike" ] || fail "$unlike islands look unlike the reference run's"

sheet="${TAVIR_BINARY_DIR:-.}/contact-islands$name.png"
labels=()
for island in $(seq 0 12); do labels+=(-label "island $island" "$work/island$island.png"); done
montage "${labels[@]}" -tile 5x -geometry 400x300+6+6 -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -pointsize 18 -background '#202028' -fill white "$sheet" ||
    fail "could not write $sheet"
echo "island_views: ok, sheet in $sheet"
