#!/usr/bin/env bash
# The bytes a save writes for the house, compared with those kept in tests/data/house_saves/: a fixed script of
# touches (walk.play) plays on a fresh data folder, the game goes to the background and saves, and every file it
# wrote must be byte for byte the file kept there.
#
# Left out: the asset store (assetsData.assets: the pictures and sounds the build makes from the content, several
# megabytes, not what a child did), the preferences (they hold the day of the month, for the review prompt) and the
# family's player (FamilyPlayer.txt: it names the player's slot, a new random id on every fresh data folder).
#
# When a change of the save format is meant, write the kept files afresh and commit them with the change:
#   MW_WRITE_SAVES=1 ctest --test-dir build/release -R 'saves\.house'
set -uo pipefail
drive=$1
content=$2
kept=$3
work=$(mktemp -d)
mkdir "$work/data"
trap 'rm -rf "$work"' EXIT

if ! "$drive" play "$kept/walk.play" --content "$content" --location house --seed 1 --data-dir "$work/data" \
    >"$work/play.log" 2>&1; then
    cat "$work/play.log"
    echo "FAILED: the script did not play to its end, so no save can be compared"
    exit 1
fi
saved=$work/data/files/org.mirrowen.house/v5 # the house keeps its own files, named after its package
[[ -d $saved/house ]] || { echo "FAILED: the game saved no house under $saved"; exit 1; }
rm -f "$saved/assetsData.assets" "$saved/FamilyPlayer.txt"

if [[ -n ${MW_WRITE_SAVES:-} ]]; then
    rm -rf "$kept/v5"
    cp -r "$saved" "$kept/v5"
    echo "wrote the saves of the house afresh into $kept/v5:"
    (cd "$kept/v5" && find . -type f | sort)
    exit 0
fi

failures=0
while IFS= read -r -d '' file; do
    name=${file#./}
    if [[ ! -f $saved/$name ]]; then
        echo "FAILED: the save no longer writes $name"
        failures=$((failures + 1))
    elif ! cmp "$kept/v5/$name" "$saved/$name" >"$work/cmp.txt" 2>&1; then
        echo "FAILED: $name differs ($(cat "$work/cmp.txt"); $(stat -c %s "$kept/v5/$name") bytes kept," \
            "$(stat -c %s "$saved/$name") written)"
        failures=$((failures + 1))
    fi
done < <(cd "$kept/v5" && find . -type f -print0)
while IFS= read -r -d '' file; do
    name=${file#./}
    [[ -f $kept/v5/$name ]] || { echo "FAILED: the save now writes $name, which was not written before"; failures=$((failures + 1)); }
done < <(cd "$saved" && find . -type f -print0)
((failures == 0)) && echo "the save of the house writes $(cd "$kept/v5" && find . -type f | wc -l) files, each as before"
exit $((failures > 0))
