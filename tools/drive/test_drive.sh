#!/usr/bin/env bash
# The driver on small scripts: each case is a script, the exit code it must give and a text its output must hold.
set -uo pipefail
drive=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/boot.yaml" <<'YAML'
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
case_ 2 "case.play:1: expect takes PATH active, inactive, near x,y or Class.field VALUE; not in" \
    "expect Apple in Blender/Cup"
grep -q '"path": "Room/Shelf/Lamp"' "$work/state.json" || { echo "FAILED: the dump lacks Room/Shelf/Lamp"; failures=$((failures + 1)); }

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

exit $((failures > 0))
