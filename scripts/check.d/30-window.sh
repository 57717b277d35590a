# The game in a real window under a virtual display: it boots into a small location of its own, a press lifts the teddy
# there and it stays under the pointer, and closing the window or a SIGTERM pauses the game and quits cleanly.
set -euo pipefail
cd "$MW_ROOT"
for tool in Xvfb xdotool import convert; do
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

# The shipped content with one more location: a floor and a teddy on it.
cp -r content "$work/content"
mkdir -p "$work/content/locations/window" "$work/content/data"
cat >"$work/content/data/window_camera.yaml" <<'YAML'
MWCameraManager: {interactiveLayer: [8]}
YAML
cat >"$work/content/data/window_rooms.yaml" <<'YAML'
MWGeneralGameManager:
  startRoom: {RoomName: Room}
  rooms: [{RoomName: Room, leftLimit: -6, rightLimit: 6}]
YAML
cat >"$work/content/locations/window/window.yaml" <<'YAML'
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: window}}
- {name: Game, MWGameManager: {enableSharing: false, managers: [data/window_camera, data/window_rooms]}}
- {name: Main Camera, tag: MainCamera, at: [0, 3.84, -10], Camera: {backgroundColor: "#FFDDB8"}, MWCameraBounds: {}}
- {name: Room, MWRoom: {RoomTag: {RoomName: Room}}}
- {name: Floor, layer: 9, at: [0, 0.6], BoxCollider2D: {size: [40, 0.2]}, MWPlacementCollider: {}}
- name: Teddy
  layer: 8
  at: [0, 1.6]
  Rigidbody2D: {}
  BoxCollider2D: [{size: [1.4, 1.4]}, {size: [1.4, 1.4], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {}
  children: [{name: Sprites, MWSprites: {}, SpriteRenderer: {sprite: art/props/teddy_bear}}]
YAML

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
    "$MW_BIN/mirrowen" --size 800x600 --data-dir "$work/data" --content "$work/content" --location window \
        >"$work/game.log" 2>&1 &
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
# The window's colour at a point, as ImageMagick writes it.
colour_at() {
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:
}
# The boot has handed over once the game manager has bound the scene's saved references.
for _ in $(seq 100); do grep -q "Assigned .* GameObjects" "$work/game.log" && break; sleep 0.1; done
grep -q "Assigned .* GameObjects" "$work/game.log" || { cat "$work/game.log"; echo "the boot did not reach the location" >&2; exit 1; }
sleep 0.3
floor=$(colour_at 100 300)
# The teddy sits in the middle of the floor: world (0, 1.6) is (400, 475) in an 800 x 600 window.
[[ $(colour_at 400 475) != "$floor" ]] || { echo "no teddy at (400, 475)" >&2; exit 1; }
xdotool mousemove --window "$window" 400 470 mousedown 1
sleep 0.2
xdotool mousemove --window "$window" 350 330
sleep 0.1
xdotool mousemove --window "$window" 300 200
sleep 0.5
held=$(colour_at 300 200)
left=$(colour_at 400 475)
xdotool mouseup 1
[[ $held != "$floor" ]] || { cat "$work/game.log"; echo "the teddy is not under the pointer" >&2; exit 1; }
[[ $left == "$floor" ]] || { cat "$work/game.log"; echo "the teddy did not leave its place" >&2; exit 1; }
sleep 1
[[ $(colour_at 300 200) == "$floor" ]] || { echo "let go, the teddy did not fall" >&2; exit 1; }
python3 scripts/window_close.py "$window"
expect_clean_exit "window closed"

start
kill -TERM "$game"
expect_clean_exit "SIGTERM"
echo "window: the game boots, a press lifts the teddy and it follows the pointer; closing and SIGTERM pause and quit"
