#!/usr/bin/env bash
# The promotion across runs, each a process of its own on one data folder and one family file service: a run with
# the family's web host fills the web file client's cache, a grown-up follows the corner banner to a store page
# (analytics hears the impressions and the click, and the install record lands in the file service), and a run
# without a host shows the corner banner from the cache.
# Then the trip town, started with the install record that a link from the house left for it in the family's file
# service, reports the install from the house once, and the record is gone. This build holds every location of the
# house's corner group, so the runs count the school as not installed, as a device without it, for the banner to offer.
#   promotion_runs.sh DRIVE WEB FILES CONTENT
set -uo pipefail
drive=$1
web=$2
files=$3
content=$4
here=$(cd "$(dirname "$0")" && pwd)/play
work=$(mktemp -d)
mkdir -p "$work/shared" "$work/run" "$work/data"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
service=""
host=""
finish() {
    for p in $host $service; do
        kill -TERM "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT
"$files" --package org.mirrowen.core --root "$work/shared" >"$work/files.log" 2>&1 &
service=$!
"$web" --root "$content/web" --port 0 >"$work/web.log" 2>&1 &
host=$!
address=""
for _ in $(seq 100); do
    address=$(head -1 "$work/web.log" 2>/dev/null)
    [[ $address == http://127.0.0.1:* && -S $work/run/mirrowen-files/org.mirrowen.core.sock ]] && break
    sleep 0.05
done
[[ $address == http://127.0.0.1:* ]] || { cat "$work/web.log"; echo "FAILED: the web host did not start"; exit 1; }

play() {
    if ! "$drive" play "$here/$1" --seed 1 --content "$content" --data-dir "$work/data" "${@:2}" >"$work/play.log" 2>&1; then
        grep -v '^ALSA lib\|^AL lib' "$work/play.log"
        echo "FAILED: $1 ${*:2}"
        exit 1
    fi
}
installs() {
    grep -c '"event":"install","parameters":{"sender_game":"org.mirrowen.house","placement":"cornerbanner","ab":-1}' \
        "$work/data/persistent/analytics.jsonl"
}

play corner_banner_shows.play --location house --not-installed school --web-host "$address"
play corner_click.play --location house --not-installed school --web-host "$address"
grep -q '"event":"impression","parameters":{"game_list":"[a-z:;0-9-]*","placement":"cornerbanner"}' \
    "$work/data/persistent/analytics.jsonl" || { echo "FAILED: no impression of the corner banner"; exit 1; }
grep -q '"event":"click","parameters":{"target_game":"org.mirrowen.[a-z]*","placement":"cornerbanner","ab":-1}' \
    "$work/data/persistent/analytics.jsonl" || { echo "FAILED: no click of the corner banner"; exit 1; }
[[ -n $(ls "$work/shared/CrossPromoInstallTracker" 2>/dev/null) ]] ||
    { echo "FAILED: the click left no install record in the family's file service"; exit 1; }
rm -f "$work/shared/CrossPromoInstallTracker"/*
kill -TERM "$host" && wait "$host" 2>/dev/null
host=""
play corner_banner_shows.play --location house --not-installed school

# The record a link from the house's corner banner leaves for the trip town, written a minute ago.
record=$work/shared/CrossPromoInstallTracker/org.mirrowen.triptown.json
mkdir -p "$(dirname "$record")"
ticks=$(python3 -c 'import time; print(((int((time.time() - 60) * 10**7) + 621355968000000000) | (1 << 63)) - (1 << 64))')
printf '{"SenderApplication":"org.mirrowen.house","TargetApplication":"org.mirrowen.triptown","Sender":"cornerbanner","Customizations":[],"_generateTime":%s}' \
    "$ticks" >"$record"
play town_starts.play --location trip_town
[[ $(installs) == 1 ]] || { echo "FAILED: the trip town did not report its install from the house once"; exit 1; }
[[ ! -e $record ]] || { echo "FAILED: the install record was left in the file service"; exit 1; }
play town_starts.play --location trip_town
[[ $(installs) == 1 ]] || { echo "FAILED: a second start reported the install again"; exit 1; }
echo "the corner banner shows from the cache, and the trip town reports its install once"
