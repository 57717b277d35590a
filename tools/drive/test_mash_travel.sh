#!/usr/bin/env bash
# The travelling toddler: trips on the travel map between locations, changes of player and the app killed in the
# middle of saves and trips, each location with a data folder of its own, on their own files and on the family's
# file service. Every start and every change of player
# must find what that location's player left, nothing lost or doubled, and the run must have done each of them.
set -uo pipefail
drive=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# travel NAME [OPTION...]: one run, on the locations' own files, or with --files on the family's file service.
travel() {
    local name=$1
    shift
    if ! TMPDIR=$work "$drive" mash --travel --frames 20000 --seed 42 --content "$content" --location house "$@" \
        >"$work/$name.log" 2>&1; then
        grep -v '^\[' "$work/$name.log" | tail -20 >&2
        echo "FAILED: the travelling toddler failed $name" >&2
        exit 1
    fi
    local summary
    summary=$(grep '^mash: [0-9]* trips' "$work/$name.log")
    echo "$name: $summary"
    if ! [[ $summary =~ ^mash:\ ([0-9]+)\ trips,\ ([0-9]+)\ kills,\ ([0-9]+)\ changes\ of\ player\;\ ([0-9]+)\ starts ]]; then
        echo "FAILED: the run $name tells no trips, kills and changes of player" >&2
        exit 1
    fi
    for i in 1 2 3 4; do
        ((BASH_REMATCH[i] > 0)) || { echo "FAILED: the run $name lacks a kind of travel: $summary" >&2; exit 1; }
    done
}
travel "on local files"
travel "on the family's file service" --files
grep -q 'CoreAppFileInterface' "$work/on the family's file service.log" ||
    { echo "FAILED: the run on the family's file service never bound to it" >&2; exit 1; }
