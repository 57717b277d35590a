#!/usr/bin/env bash
# The house with the family's web host answering: the family's web host starts on a free port over the shipped web
# files, every script of tests/play/online/ plays against it (on the house, or on the location its first line
# `# location: NAME` names), then a short toddler on the house with the adverts coming in, and the host stops
# however they end. The device counts the school as not installed, so that the corner banner, whose locations this
# build all holds, has one to offer. The scripts' pictures land in PICTURES.
#   test_house_adverts.sh DRIVE WEB CONTENT SCRIPTS PICTURES
set -uo pipefail
drive=$1
web=$2
content=$3
scripts=$4
pictures=$5
mkdir -p "$pictures"
work=$(mktemp -d)
source "$(dirname "$0")/web_host.sh"
finish() {
    stop_web_host
    rm -rf "$work"
}
trap finish EXIT
start_web_host "$web" "$content/web" "$work/web.log" || exit 1

failures=0
for script in "$scripts"/*.play; do
    name=$(basename "$script" .play)
    location=$(sed -n '1s/^# location: *//p' "$script")
    if (cd "$pictures" && "$drive" play "$script" --seed 1 --content "$content" --location "${location:-house}" \
        --not-installed school --web-host "$address") \
        >"$work/$name.log" 2>&1; then
        echo "played $name.play"
    else
        grep -v '^ALSA lib\|^AL lib' "$work/$name.log"
        echo "FAILED: $name.play"
        failures=$((failures + 1))
    fi
done
# The toddler plays on a device that has played before: it has a slot of its own, so that the first start does not
# look for the slot server's, which no run here has.
slot=$work/mash/persistent/LocalSaves/0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C
mkdir -p "$slot"
printf '{"SlotName": "", "LastSynchronizedChangeTag": "", "IsDirty": false, "LastWriteBinary": 0}' >"$slot/SlotData.json"
if "$drive" mash --frames 5000 --seed 7 --content "$content" --location house --web-host "$address" \
    --data-dir "$work/mash" >"$work/mash.log" 2>&1; then
    grep '^mash:' "$work/mash.log"
else
    grep -v '^ALSA lib\|^AL lib' "$work/mash.log"
    echo "FAILED: mash"
    failures=$((failures + 1))
fi
exit $((failures > 0))
