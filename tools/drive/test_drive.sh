#!/usr/bin/env bash
# The driver on small scripts: each case is a script, the exit code it must give and a text its output must hold.
set -uo pipefail
drive=$(realpath "$1")
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/boot.yaml" <<'YAML'
- {name: Main Camera, tag: MainCamera, at: [0, 3.84, -10], Camera: {}}
- name: Room
  children:
    - {name: Lamp, at: [3, 1.5]}
    - {name: Shelf, active: false, children: [{name: Lamp}]}
    - {use: layout/spot, with: {name: "Front door"}, at: [-2, 0]}
YAML

failures=0
case_() { # expected-code expected-text script...
    local code=$1 text=$2
    shift 2
    printf '%s\n' "$@" >"$work/case.play"
    local out rc
    out=$("$drive" play "$work/case.play" --content "$content" --scene "$work/boot.yaml" 2>&1)
    rc=$?
    if [[ $rc != "$code" || $out != *"$text"* ]]; then
        echo "FAILED (exit $rc, wanted $code and \"$text\"):" "$@"
        echo "$out"
        failures=$((failures + 1))
    fi
}

case_ 0 "" "# nothing but a comment" "wait 0.5" "expect Room/Lamp active" "expect Shelf inactive" \
    "expect Shelf/Lamp inactive" "expect Room/Lamp near 3,1.5" 'expect "Front door" near -2,0' "pause" "wait 1" \
    "resume" "dump $work/state.json"
case_ 1 "case.play:1: expected Room/Lamp near 1,1, but it is at 3,1.5" "expect Room/Lamp near 1,1"
case_ 1 "case.play:2: expected Room/Shelf active, but it is inactive" "wait 0" "expect Shelf active"
case_ 1 "2 objects end in Lamp" "expect Lamp active"
case_ 1 "Room/Lamp has no Marker" "expect Room/Lamp Marker.count 3"
case_ 2 "case.play:1: unknown command wiat (nearest: wait)" "wiat 1"
case_ 2 "case.play:2: wait takes seconds, not soon" "pause" "wait soon"
case_ 2 "case.play:1: a quote is not closed" 'expect "Room/Lamp active'
case_ 2 "case.play:1: expect takes PATH active, inactive, gone, seen, unseen, whole, count N, near x,y, in PLACE, has Class, lacks Class or Class.field VALUE; not on" \
    "expect Apple on Blender/Cup"
case_ 2 "case.play:1: expect PATH seen takes nothing more" "expect Room/Lamp seen now"
# Seen is drawn inside the game camera's view, which this scene has none of.
case_ 1 "case.play:1: no game camera to see Room/Lamp with" "expect Room/Lamp unseen"
case_ 1 "case.play:1: no game camera to see Room/Lamp with" "expect Room/Lamp whole"
# Two lamps end so: they are counted, and they are not gone.
case_ 0 "" "expect Lamp count 2" "expect Candle count 0"
case_ 1 "case.play:1: expected 0 of Lamp, but there are 2" "expect Lamp gone"
case_ 2 "case.play:1: expect PATH count takes a number of objects" "expect Lamp count some"
case_ 0 "" "expect Shelf/Lamp in Shelf" "expect Shelf/Lamp in Room"
case_ 1 "case.play:1: expected Room/Lamp in Room/Shelf, but it is in Room" "expect Room/Lamp in Shelf"
# Fingers are the script's own; each must be down before it moves or lifts.
case_ 2 "case.play:1: a finger is a number from 0 to 99, not thumb" "down thumb 1,1"
case_ 2 "case.play:2: move takes N TARGET, or N TARGET over SECONDS" "down 1 1,1" "move 1 2,2 across 1"
case_ 2 "case.play:1: drag takes A to B" "drag Lamp onto 2,2"
case_ 2 "case.play:1: the keys are back and backspace, not home" "key home"
case_ 1 "case.play:1: no text field has the keyboard: tap one first" "type anna"
case_ 2 "case.play:1: during takes boot, not soon" "during soon"
case_ 1 "case.play:2: during boot must open the script, before any other command" "wait 0.1" "during boot"
case_ 1 "case.play:1: finger 3 is not down" "up 3"
case_ 1 "case.play:2: finger 1 is down already" "down 1 1,1" "down 1 Lamp"
case_ 0 "" "down 1 Room/Lamp" "move 1 2,2 over 0.2" "down 2 0,0" "up 1" "up 2" "drag Room/Lamp to 1,1" "key back"
case_ 1 "is this a game scene?" "room Kitchen"
case_ 2 "case.play:1: clock takes a move such as +1d, -3h, +30m or +10s, not 1d" "clock 1d"
case_ 2 "case.play:1: clock takes a move such as +1d, -3h, +30m or +10s, not +2w" "clock +2w"
# A restart goes on in a new process, at the line after it, with what was allowed before it.
case_ 0 "" 'allow "nothing at all"' "wait 0.2" "restart" "expect Room/Lamp active" "restart" "wait 0.1"
case_ 0 "" "clock +1d" "clock -3h" "restart" "clock +30m" "wait 0.1"
grep -q '"path": "Room/Shelf/Lamp"' "$work/state.json" || { echo "FAILED: the dump lacks Room/Shelf/Lamp"; failures=$((failures + 1)); }

# After a restart the carried things are counted by who they are, not by name: two cups of one name with numbers of
# their own are two things, and the one whose number the restart did not bring back is named.
cat >"$work/cups.yaml" <<'YAML'
- {name: Main Camera, tag: MainCamera, at: [0, 3.84, -10], Camera: {}}
- {name: Cup, use: toys/draggable, at: [-2, 1], with: {id: 41, picture: "emoji:☕"}}
- {name: Cup, use: toys/draggable, at: [2, 1], with: {id: 42, picture: "emoji:☕"}}
YAML
printf '%s\n' "wait 0.1" "wait 0.1" >"$work/cups.play"
restarted() { # expected-code expected-text things-before-the-restart
    local out rc
    out=$("$drive" play "$work/cups.play" --content "$content" --scene "$work/cups.yaml" --resume-at 1 --things "$3" 2>&1)
    rc=$?
    if [[ $rc != "$1" || $out != *"$2"* ]]; then
        echo "FAILED (exit $rc, wanted $1 and \"$2\"): a restart after $3"
        echo "$out"
        failures=$((failures + 1))
    fi
}
restarted 0 "" $'Cup (41)\nCup (42)'
restarted 1 "the restart lost Cup (43); it doubled Cup (42)" $'Cup (41)\nCup (43)'
restarted 1 "the restart doubled Cup (41), Cup (42)" ""

# Content mistakes are exit 2 both in a boot scene and in check.
mkdir -p "$work/bad/templates"
printf -- '- {name: A, Sampel: {}}\n- {name: B, use: nowhere}\n' >"$work/bad/room.yaml"
out=$("$drive" check --content "$work/bad" 2>&1)
rc=$?
if [[ $rc != 2 || $out != *"room.yaml:1: unknown class Sampel"* || $out != *"room.yaml:2: no template nowhere"* ]]; then
    echo "FAILED: check on bad content (exit $rc)"
    echo "$out"
    failures=$((failures + 1))
fi
printf 'wait 1\n' >"$work/ok.play"
out=$("$drive" play "$work/ok.play" --content "$work/bad" --scene "$work/bad/room.yaml" 2>&1)
[[ $? == 2 && $out == *"room.yaml:1: unknown class Sampel"* ]] || { echo "FAILED: play on a bad scene"; echo "$out"; failures=$((failures + 1)); }
"$drive" check --content "$content" >/dev/null || { echo "FAILED: check on the shipped content"; failures=$((failures + 1)); }
# Started from another folder without --content, it finds its content as the game does; a folder with nothing to
# check is a failure, not a success.
out=$(cd "$work" && "$drive" check 2>&1)
[[ $? == 0 && $out == *"checked "[1-9]*" files: 0 mistakes"* ]] ||
    { echo "FAILED: check from outside the repository"; echo "$out" | tail -3; failures=$((failures + 1)); }
mkdir -p "$work/nothing"
out=$("$drive" check --content "$work/nothing" 2>&1)
[[ $? == 2 && $out == *"holds no content"* ]] || { echo "FAILED: check on an empty folder"; echo "$out"; failures=$((failures + 1)); }
out=$(cd "$work" && "$drive" play "$work/ok.play" 2>&1)
[[ $? == 0 ]] || { echo "FAILED: play from outside the repository"; echo "$out" | tail -3; failures=$((failures + 1)); }

# Controls under controls: a button that lies over another is named with it, a button apart from both is not, and
# a line of the meant file excuses the pair.
cat >"$work/buttons.yaml" <<'YAML'
- {name: Main Camera, tag: MainCamera, at: [0, 3.84, -10], Camera: {}}
- name: Buttons
  Canvas: {}
  CanvasHitTester: {}
  children:
    - {name: Under, RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [100, 100], sizeDelta: [200, 200]}, Image: {}, Button: {}}
    - {name: Over, RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [200, 200], sizeDelta: [200, 200]}, Image: {}, Button: {}}
    - {name: Apart, RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [800, 100], sizeDelta: [200, 200]}, Image: {}, Button: {}}
YAML
overlaps() { # expected-code expected-text unwanted-text meant-lines...
    local code=$1 text=$2 unwanted=$3
    shift 3
    printf '%s\n' "$@" >"$work/meant.txt"
    printf '%s\n' "wait 0.1" "overlaps meant meant.txt" >"$work/case.play"
    local out rc
    out=$("$drive" play "$work/case.play" --content "$content" --scene "$work/buttons.yaml" 2>&1)
    rc=$?
    if [[ $rc != "$code" || $out != *"$text"* || ( -n $unwanted && $out == *"$unwanted"* ) ]]; then
        echo "FAILED (exit $rc, wanted $code and \"$text\"): overlaps with" "$@"
        echo "$out"
        failures=$((failures + 1))
    fi
}
overlaps 1 "Buttons/Over [interface] covers Buttons/Under [interface] at" "Apart" "# none meant"
overlaps 0 "" "" "Over | Under | a button laid over another for this case"
overlaps 1 "a meant overlap is TOP | UNDER | why" "" "Over | Under"

# A tap on a control fails where another lies over its middle, as a finger there would get that one; a tap on an
# uncovered control, on one whose middle is clear, or on a bare point goes through.
tap() { # expected-code expected-text target
    printf '%s\n' "wait 0.1" "tap $3" >"$work/case.play"
    local out rc
    out=$("$drive" play "$work/case.play" --content "$content" --scene "$work/buttons.yaml" 2>&1)
    rc=$?
    if [[ $rc != "$1" || $out != *"$2"* ]]; then
        echo "FAILED (exit $rc, wanted $1 and \"$2\"): tap $3"
        echo "$out"
        failures=$((failures + 1))
    fi
}
tap 1 "case.play:2: Buttons/Over lies over Buttons/Under: a finger there gets it" Under
tap 0 "" Over
tap 0 "" Apart
tap 0 "" 1,1

exit $((failures > 0))
