# The game in a real window under a virtual display, as `cmake --install` puts it and started from another folder: a
# press picks a toy up and carries it, and closing the window or a SIGTERM pauses the game and quits cleanly. A display
# that answers only after the game started still gets the window; one that never answers is named in the game's
# reason for giving up.
set -euo pipefail
cd "$MW_ROOT"
source tools/drive/window.sh
missing=$(window_tools)
[[ -z $missing ]] || { echo "skipped: $missing is not installed"; exit 0; }
work=$(mktemp -d)
late=""
game=""
finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    [[ -n $late ]] && kill "$late" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
cmake --install "$MW_BUILD" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
for installed in bin/mirrowen share/applications/mirrowen.desktop share/icons/hicolor/scalable/apps/mirrowen.svg \
    share/mirrowen/content/boot.yaml share/mirrowen/content/sounds/pick_up.wav; do
    [[ -f $work/prefix/$installed ]] || { echo "cmake --install did not put $installed in place" >&2; exit 1; }
done

# Display numbers nobody uses: the first for the checks, the second for one that answers late. They are looked for
# from a place drawn at random, so that window checks of other trees running at the same time seldom pick the same
# silent display and start a server on it.
n=$(free_display $((90 + RANDOM % 200)))
m=$(free_display $((n + 1)))
start_display "$n" 1024x768 "$work/xvfb.log" || exit 1

# The device has met the album's introduction before: its dimmed screen would stand in front of the toy car.
mkdir -p "$work/data/persistent"
printf '{"ints": {"AlbumReveal": 0}, "texts": {}}\n' >"$work/data/persistent/preferences.json"

# Starts the game; sets $game.
start_without_waiting() {
    (cd "$work" && exec "$work/prefix/bin/mirrowen" --size 800x600 --data-dir "$work/data") >"$work/game.log" 2>&1 &
    game=$!
}
# Starts the game and waits for its window; sets $game and $window.
start() {
    start_without_waiting
    find_window "$work/game.log" || exit 1
    sleep 0.5
}

# Waits for the game to end by itself; fails unless it exits 0 after pausing.
expect_clean_exit() {
    for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game" 2>/dev/null; then echo "the game did not quit ($1)" >&2; exit 1; fi
    wait "$game" && rc=0 || rc=$?
    game=""
    grep -q "paused; quitting" "$work/game.log" || { cat "$work/game.log"; echo "no pause before quitting ($1)" >&2; exit 1; }
    ((rc == 0)) || { cat "$work/game.log"; echo "the game exited with $rc ($1)" >&2; exit 1; }
}

start
# The game opens on the front of the house; once the intro's camera has come down, the green button at the bottom
# (400, 491) leads into the entrance, where the toy car stands on the floor, its body at (675, 550) in an 800 x 600
# window. A press lifts it and the finger carries it up in front of the window, off its place.
red() { # picture x y width height: whether a tenth of the area is the car's red
    convert "$1" -crop "$4x$5+$2+$3" -fx "(r > 0.7 && g < 0.59) ? 1 : 0" -format "%[fx:mean > 0.1]" info: | grep -q 1
}
sleep 6
for _ in $(seq 20); do
    import -window "$window" "$work/before.png"
    # The car's red at two places: the start room's profile button is red-orange at the first one alone.
    red "$work/before.png" 665 545 20 10 && red "$work/before.png" 605 525 20 10 && break
    xdotool mousemove --window "$window" 400 491 click 1
    sleep 1.5
done
{ red "$work/before.png" 665 545 20 10 && red "$work/before.png" 605 525 20 10; } ||
    { echo "the house with its toy car did not appear" >&2; exit 1; }
xdotool mousemove --window "$window" 675 550 mousedown 1
sleep 0.2
for step in $(seq 1 10); do
    xdotool mousemove --window "$window" $((675 - step * 375 / 10)) $((550 - step * 35))
    sleep 0.03
done
sleep 0.3
import -window "$window" "$work/carried.png"
xdotool mouseup 1
red "$work/carried.png" 665 545 20 10 && { echo "a press and a move did not lift the toy car" >&2; exit 1; }
red "$work/carried.png" 240 150 120 80 || { echo "the carried toy car is not at the finger" >&2; exit 1; }
python3 scripts/window_close.py "$window"
expect_clean_exit "window closed"

start
kill -TERM "$game"
expect_clean_exit "SIGTERM"

# A display that does not answer yet: the game says why and tries again, and once the display is there its window
# opens on it.
DISPLAY=":$m" start_without_waiting
for _ in $(seq 100); do grep -q "trying again" "$work/game.log" && break; sleep 0.1; done
grep -q "trying again" "$work/game.log" || { cat "$work/game.log"; echo "no second try at a silent display" >&2; exit 1; }
Xvfb ":$m" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb-late.log" 2>&1 &
late=$!
window=""
for _ in $(seq 150); do
    window=$(DISPLAY=":$m" xdotool search --name '^Mirrowen$' 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { cat "$work/game.log"; echo "no window once the late display answered" >&2; exit 1; }
kill -TERM "$game"
expect_clean_exit "SIGTERM on the late display"
kill "$late" 2>/dev/null || true
wait "$late" 2>/dev/null || true
late=""

# A display that never answers: every try fails, and the last says which display did not answer.
(cd "$work" && DISPLAY=":$m" exec "$work/prefix/bin/mirrowen" --size 800x600 --data-dir "$work/data") \
    >"$work/game.log" 2>&1 && rc=0 || rc=$?
((rc != 0)) || { echo "the game ran without a display" >&2; exit 1; }
grep -q "cannot open a window: no display: SDL's x11 driver did not start on DISPLAY ':$m'" "$work/game.log" ||
    { cat "$work/game.log"; echo "no reason naming the display that did not answer" >&2; exit 1; }
(($(grep -c "trying again" "$work/game.log") == 5)) ||
    { cat "$work/game.log"; echo "not five tries again before giving up" >&2; exit 1; }
echo "window: the installed game starts from any folder; a press lifts a toy and the finger carries it; closing and SIGTERM pause and quit; a late display gets the window, a silent one is named"
