#!/usr/bin/env bash
# The travelling toddler: trips on the travel map between locations, changes of player and the app killed in the
# middle of saves and trips, each location with a data folder of its own. Every start and every change of player
# must find what that location's player left, nothing lost or doubled, and the run must have done each of them.
set -uo pipefail
drive=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$drive" mash --travel --frames 20000 --seed 42 --content "$content" --location house --data-dir "$work/data" \
    >"$work/run.log" 2>&1; then
    grep -v '^\[' "$work/run.log" | tail -20 >&2
    echo "FAILED: the travelling toddler failed" >&2
    exit 1
fi
summary=$(grep '^mash: [0-9]* trips' "$work/run.log")
echo "$summary"
if ! [[ $summary =~ ^mash:\ ([0-9]+)\ trips,\ ([0-9]+)\ kills,\ ([0-9]+)\ changes\ of\ player\;\ ([0-9]+)\ starts ]]; then
    echo "FAILED: the run tells no trips, kills and changes of player" >&2
    exit 1
fi
for i in 1 2 3 4; do
    ((BASH_REMATCH[i] > 0)) || { echo "FAILED: the run lacks a kind of travel: $summary" >&2; exit 1; }
done
locations=$(find "$work/data" -mindepth 1 -maxdepth 1 -type d ! -name run | wc -l)
((locations > 1)) || { echo "FAILED: the locations did not keep folders of their own" >&2; exit 1; }
