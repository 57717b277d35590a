# The game in a real window under a virtual display: a press picks a toy up, and closing the window or a SIGTERM
# pauses the game and quits cleanly.
set -euo pipefail
cd "$MW_ROOT"
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 0
    fi
done
work=$(mktemp -d)
xvfb=""
game=""
finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# A display number nobody uses.
for n in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break
done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$n"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Starts the game and waits for its window; sets $game and $window.
start() {
    "$MW_BIN/mirrowen" --size 800x600 --data-dir "$work/data" >"$work/game.log" 2>&1 &
    game=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Mirrowen$' 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { cat "$work/game.log"; echo "the game window did not appear" >&2; exit 1; }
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
# The teddy rests in the middle of the floor: world (0, 1.6) is (400, 475) in an 800 x 600 window.
xdotool mousemove --window "$window" 400 470 mousedown 1
sleep 0.2
xdotool mousemove --window "$window" 300 200
sleep 0.2
xdotool mouseup 1
for _ in $(seq 30); do grep -q "put down Teddy" "$work/game.log" && break; sleep 0.1; done
grep -q "picked up Teddy" "$work/game.log" || { cat "$work/game.log"; echo "a press on the teddy did not pick it up" >&2; exit 1; }
grep -q "put down Teddy" "$work/game.log" || { cat "$work/game.log"; echo "letting go did not put the teddy down" >&2; exit 1; }
python3 scripts/window_close.py "$window"
expect_clean_exit "window closed"

start
kill -TERM "$game"
expect_clean_exit "SIGTERM"
echo "window: a press picks a toy up; closing and SIGTERM pause and quit"
