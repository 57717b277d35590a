#!/usr/bin/env bash
# The same seed and the same touches give the same save: the toddler plays 10,000 frames of the house twice, each
# run in processes of its own (with the restarts it makes), and the saved files are hashed. A run with another seed
# must give another hash, or the hash would hold nothing of the play and the comparison could never fail.
#
# Hashed: every file of the save, the asset store too; left out: the preferences (they hold the day of the month) and
# the family's player (it names the player's slot, a new random id on every fresh data folder).
set -uo pipefail
drive=$1
content=$2
frames=${3:-10000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays one toddler on a fresh folder and prints the hash of what it saved.
hash_of_run() { # name seed
    mkdir "$work/$1"
    if ! "$drive" mash --frames "$frames" --seed "$2" --content "$content" --location house --data-dir "$work/$1" \
        --replay "$work/$1.play" >"$work/$1.log" 2>&1; then
        cat "$work/$1.log" >&2
        echo "FAILED: the toddler of seed $2 failed" >&2
        return 1
    fi
    [[ -d $work/$1/files ]] || { echo "FAILED: the toddler of seed $2 saved nothing" >&2; return 1; }
    (cd "$work/$1/files" && find . -type f ! -name FamilyPlayer.txt -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
}

first=$(hash_of_run first 7) || exit 1
second=$(hash_of_run second 7) || exit 1
other=$(hash_of_run other 8) || exit 1
echo "seed 7, $frames frames: $first, then $second; seed 8: $other"
if [[ $first != "$second" ]]; then
    echo "FAILED: the same seed and touches saved different bytes; the files that differ:"
    diff -rq -x FamilyPlayer.txt "$work/first/files" "$work/second/files"
    exit 1
fi
[[ $first != "$other" ]] || { echo "FAILED: another seed saved the same bytes: the hash does not see the play"; exit 1; }
echo "the same seed saves the same bytes, and another seed other bytes"
