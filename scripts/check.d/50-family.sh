# The family's apps playing at once on one file service, as on a phone. The house collects the day's hearts first;
# then five more locations, each with a data folder of its own, start for the first time, all at once, and the
# family's hearts must be as the house left them; then all six play side by side as toddlers, three runs each (every
# run a start, pauses and a quit, each a save of the shared settings and currencies). A reader looks at the shared
# files all the while. The step fails on any failed save, on a shared file that is ever read empty or torn, on a
# temporary left behind, and on the family's hearts changed by a first start.
set -euo pipefail
cd "$MW_ROOT"
drive=$MW_BIN/mirrowen-drive
files=$MW_BIN/mirrowen-files
[[ -x $drive && -x $files ]] || { echo "$drive or $files was not built" >&2; exit 1; }
work=$(mktemp -d)
mkdir -p "$work/shared" "$work/run"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
"$files" --package org.mirrowen.core --root "$work/shared" >"$work/files.log" 2>&1 &
service=$!
reader=''
trap 'kill $reader $service 2>/dev/null; wait $service 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [[ -S $work/run/mirrowen-files/org.mirrowen.core.sock ]] && break
    sleep 0.1
done
hearts=$work/shared/Currencies/a0ae32c1e6c645c6baa03a835b809510
family=$MW_ROOT/tests/features/rewards/family

# Side by side, all at once, each bounded in time: run NAME COMMAND... keeps what it prints in NAME.log and its exit
# status in NAME.status; finished NAME... waits for them; report NAME... shows how they ended.
run() {
    local name=$1
    shift
    (
        if timeout 300 "$@" >"$work/$name.log" 2>&1; then
            echo 0 >"$work/$name.status"
        else
            echo $? >"$work/$name.status"
        fi
    ) &
}
finished() {
    local name
    for name in "$@"; do
        while [[ ! -f $work/$name.status ]]; do sleep 0.2; done
    done
}
failed=0
report() {
    local name
    for name in "$@"; do
        if [[ $(cat "$work/$name.status") == 0 ]]; then
            grep '^mash:' "$work/$name.log" | grep -v 'memory\|^mash: over: \|^mash: longest of ' || true
        else
            grep -v '^ALSA lib\|^AL lib' "$work/$name.log" | tail -20 >&2
            echo "FAILED: $name beside the others on one file service" >&2
            failed=1
        fi
    done
}

run house-hearts "$drive" play "$family/house_hearts.play" --content "$MW_ROOT/content" --location house \
    --data-dir "$work/data/house"
finished house-hearts
report house-hearts
((failed == 0)) || exit 1
collected=$(cat "$hearts")

# Reads the files that every app of the family writes, again and again while the apps play, and writes down each that
# reads empty or torn: the shared settings (pairs of a field's name and its JSON), the currencies (a whole number) and
# the travel record (JSON).
python3 - "$work/shared" "$work/torn" "$work/stop" <<'READER' &
import json, os, sys, time
root, torn, stop = sys.argv[1:]
def whole(relative, text):
    if os.path.dirname(relative) == "Currencies":
        return text.strip().lstrip("-").isdigit()
    if relative.endswith("GPSState.json"):
        json.loads(text)
        return True
    lines = text.split("\n")
    return len(lines) % 2 == 0 and all(isinstance(json.loads(v), dict) for v in lines[1::2])
def watched():
    yield os.path.join("v5", "Save.json")
    for folder, _, names in os.walk(root):
        for name in names:
            relative = os.path.relpath(os.path.join(folder, name), root)
            if name == "GPSState.json" or (os.path.dirname(relative) == "Currencies" and not name.endswith(".tmp")):
                yield relative
seen = set()
while not os.path.exists(stop):
    for relative in watched():
        try:
            with open(os.path.join(root, relative), "rb") as f:
                text = f.read().decode("utf-8")
        except (FileNotFoundError, IsADirectoryError):
            continue
        try:
            ok = whole(relative, text)
        except ValueError:
            ok = False
        if not ok and relative not in seen:
            seen.add(relative)
            with open(torn, "a") as out:
                out.write(f"{relative} read as {text[:80]!r}\n")
    time.sleep(0.001)
READER
reader=$!

locations=(house hotel preschool cinema farm airport)
firsts=()
for location in "${locations[@]:1}"; do
    run "first-$location" "$drive" play "$family/first_start.play" --content "$MW_ROOT/content" \
        --location "$location" --data-dir "$work/data/$location"
    firsts+=("first-$location")
done
finished "${firsts[@]}"
report "${firsts[@]}"
if [[ $(cat "$hearts") != "$collected" ]]; then
    echo "FAILED: the house left the family $collected hearts, and after five first starts they are $(cat "$hearts")" >&2
    failed=1
fi

seed=11
for location in "${locations[@]}"; do
    # Three runs one after the other, each a whole run of the game on the location's own data folder; no run reaches
    # the toddler's own restarts, whose count of things by name other locations' dolls passing the shelf confuse.
    # shellcheck disable=SC2016 # the inner shell expands them
    run "$location" bash -c '
        for round in 1 2 3; do
            "$1" mash --frames 1400 --seed $(($2 + round)) --content "$3" --location "$4" --data-dir "$5" || exit 1
        done' _ "$drive" "$seed" "$MW_ROOT/content" "$location" "$work/data/$location"
    seed=$((seed + 10))
done
finished "${locations[@]}"
: >"$work/stop"
wait "$reader" || true
reader=''
report "${locations[@]}"

if [[ -s $work/torn ]]; then
    cat "$work/torn" >&2
    echo "FAILED: a shared file was read empty or torn while the apps saved" >&2
    failed=1
fi
left=$(find "$work/shared" -name '*.tmp' -o -name '*.pending' | sed "s|^$work/shared/||")
if [[ -n $left ]]; then
    echo "$left" >&2
    echo "FAILED: writes left their temporaries in the shared folder" >&2
    failed=1
fi
now=$(cat "$hearts")
if ! [[ $now =~ ^[0-9]+$ ]]; then
    echo "FAILED: the family's hearts read '$now' after the locations played" >&2
    failed=1
fi
((failed == 0)) && echo "six locations played side by side on one file service; the family's hearts: $now"
exit $failed
