#!/usr/bin/env bash
# The toddler's run names its longest frame: the frame, its wall time and what ran in it (the command, a save, a load
# or a room change it made, the engine's parts of the frame with their times), in the summary and in the replay's
# first line.
set -uo pipefail
drive=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$drive" mash --frames 1500 --seed 11 --content "$content" --location house --replay "$work/run.play" \
    >"$work/run.log" 2>&1; then
    cat "$work/run.log" >&2
    echo "FAILED: the toddler failed" >&2
    exit 1
fi
summary=$(grep '^mash: seed 11:' "$work/run.log")
echo "$summary"
longest=$(sed -n 's/.*; longest \(frame .*\)$/\1/p' <<<"$summary")
[[ -n $longest ]] || { echo "FAILED: the summary names no longest frame" >&2; exit 1; }
if ! [[ $longest =~ ^frame\ ([0-9]+),\ ([0-9]+\.[0-9]+)\ ms:\ during\ \`[^\`]+\`\;\ (.*)$ ]]; then
    echo "FAILED: the longest frame is not told as 'frame N, T ms: during \`command\`; what ran': $longest" >&2
    exit 1
fi
frame=${BASH_REMATCH[1]} what=${BASH_REMATCH[3]}
played=$(sed -n 's/^mash: seed 11: \([0-9]*\) frames.*/\1/p' <<<"$summary")
((frame >= 1 && frame <= played)) || { echo "FAILED: frame $frame is not one of the $played played" >&2; exit 1; }
grep -Eq '(input|starts|physics|hooks|tasks|animation|late|draw|end of frame|destruction) [0-9]+\.[0-9]+ ms' \
    <<<"$what" || { echo "FAILED: the longest frame names none of the frame's parts: $what" >&2; exit 1; }
head -n 1 "$work/run.play" | grep -qF "; longest $longest" ||
    { echo "FAILED: the replay's first line does not name the longest frame: $(head -n 1 "$work/run.play")" >&2; exit 1; }
# The longest frame of a back key or a room change is told too, the save that waits for its files left out.
other=$(sed -n 's/^mash: longest on a back key or a room change \(.*\)$/\1/p' "$work/run.log")
[[ $other == "no frame" || $other =~ ^frame\ [0-9]+,\ [0-9]+\.[0-9]+\ ms:\ during\ \`[^\`]+\`\;\ .*$ ]] ||
    { echo "FAILED: the longest frame of a back key or a room change is not told: ${other:-nothing}" >&2; exit 1; }
if [[ $other == *"waits for its files"* ]] || ! [[ $other == "no frame" || $other == *"during \`key "* || $other == *"a room change"* ]]; then
    echo "FAILED: the longest frame of a back key or a room change is another frame: $other" >&2
    exit 1
fi
# The longest frame of each moment of play is one of that moment, and every frame over the budget is listed with its
# moments, the start's frames among them, behind the loading screen.
moment() { sed -n "s/^mash: longest of $1: \(.*\)$/\1/p" "$work/run.log"; }
[[ $(moment 'a start') == *"during \`start\`"* ]] || { echo "FAILED: the start's longest frame is not the start's" >&2; exit 1; }
for m in 'a back key:during `key ' 'a tap:during `tap ' 'a room change:a room change' 'a pause:`pause`'; do
    name=${m%%:*} mark=${m#*:} told=$(moment "$name")
    [[ -z $told || $told == *"$mark"* ]] || { echo "FAILED: the longest frame of $name is another frame: $told" >&2; exit 1; }
done
count=$(sed -n 's/^mash: \([0-9]*\) frames over 16.7 ms.*/\1/p' "$work/run.log")
[[ -n $count ]] || { echo "FAILED: the frames over the budget are not counted" >&2; exit 1; }
listed=$(grep -c '^mash: over: ' "$work/run.log")
((listed == (count < 60 ? count : 60))) || { echo "FAILED: $count frames over the budget, $listed listed" >&2; exit 1; }
while read -r ms moments; do
    awk -v t="$ms" 'BEGIN { exit !(t > 16.7) }' || { echo "FAILED: a frame of $ms ms is listed over the budget" >&2; exit 1; }
    [[ -n $moments ]] || { echo "FAILED: a frame over the budget names no moment" >&2; exit 1; }
done < <(sed -n 's/^mash: over: frame [0-9]*, \([0-9.]*\) ms: .*(\([^()]*\))$/\1 \2/p' "$work/run.log")
echo "the longest frame is named in the summary and the replay; of a back key or a room change: $other"
echo "by moment:"; grep '^mash: longest of ' "$work/run.log" | cut -c1-160
