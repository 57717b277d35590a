# The game in a real window as `./play` starts it, with the family's web host answering (the advert strip across the
# top, the interface moved below it): real pointer clicks walk from the entrance to the driveway, where the car
# button folds the travel cars out below it and a second click folds them back.
set -euo pipefail
cd "$MW_ROOT"
source tools/drive/window.sh
missing=$(window_tools)
[[ -z $missing ]] || { echo "skipped: $missing is not installed"; exit 0; }
for program in "$MW_BIN/mirrowen" "$MW_BIN/mirrowen-web"; do
    [[ -x $program ]] || { echo "$program was not built" >&2; exit 1; }
done
work=$(mktemp -d)
source tools/drive/web_host.sh
game=""
finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    stop_web_host
    rm -rf "$work"
}
trap finish EXIT
start_web_host "$MW_BIN/mirrowen-web" "$MW_ROOT/content/web" "$work/web.log" || exit 1

# A display number nobody uses, looked for from a place drawn at random as in 30-window.sh.
start_display "$(free_display $((90 + RANDOM % 200)))" 1280x720 "$work/xvfb.log" || exit 1

# The device has met the album's introduction before: its dimmed screen would stand in front of the rooms.
mkdir -p "$work/data/persistent"
printf '{"ints": {"AlbumReveal": 0}, "texts": {}}\n' >"$work/data/persistent/preferences.json"
"$MW_BIN/mirrowen" --size 1280x720 --data-dir "$work/data" --web-host "$address" >"$work/game.log" 2>&1 &
game=$!
find_window "$work/game.log" || exit 1

share() { # picture x y width height colour test: whether a fifth of the area passes the test
    convert "$1" -crop "$4x$5+$2+$3" -fx "($6) ? 1 : 0" -format "%[fx:mean > 0.2]" info: | grep -q 1
}
# In a 1280 x 720 window: the red car button stands over the advert's black bar at (1025, 70) in the car room alone,
# and the travel car's orange button folds out below it, about (1025, 175), over the sky.
car_button() { share "$1" 1000 50 50 40 "r > 0.7 && g < 0.4"; }
folded_out() { share "$1" 990 140 70 60 "r > 0.85 && g > 0.45 && g < 0.72 && b < 0.45"; }

# Once the intro's camera has come down, the green button at the bottom leads into the entrance, and its left arrow
# to the driveway.
sleep 6
for _ in $(seq 15); do
    import -window "$window" "$work/driveway.png"
    car_button "$work/driveway.png" && break
    xdotool mousemove --window "$window" 640 590 click 1
    sleep 2
    xdotool mousemove --window "$window" 50 315 click 1
    sleep 2
done
car_button "$work/driveway.png" || { cat "$work/game.log"; echo "the driveway with its car button did not appear" >&2; exit 1; }
folded_out "$work/driveway.png" && { echo "the travel cars show before the car button was touched" >&2; exit 1; }
xdotool mousemove --window "$window" 1025 70 click 1
sleep 1.5
import -window "$window" "$work/cars.png"
folded_out "$work/cars.png" || { echo "a click on the car button did not fold out the travel cars" >&2; exit 1; }
xdotool mousemove --window "$window" 1025 70 click 1
sleep 1.5
import -window "$window" "$work/folded.png"
folded_out "$work/folded.png" && { echo "a second click on the car button did not fold the travel cars back" >&2; exit 1; }
kill -TERM "$game"
wait "$game" 2>/dev/null || true
game=""
echo "window online: clicks walk to the driveway below the advert strip, and the car button folds the travel cars out and back"
