#!/usr/bin/env bash
# What the family's locations share, played by them, each a process of its own, over one file service: the house is
# given hearts, the hotel's first start keeps them, and the toy shop counts the same hearts; the hotel adds five more,
# which the house's restart keeps; an unlock that another app of the family leaves in the shared storage unlocks the
# house's toy pony.
set -uo pipefail
drive=$1
files=$2
here=$(cd "$(dirname "$0")" && pwd)/family
work=$(mktemp -d)
mkdir -p "$work/shared" "$work/run" "$work/house" "$work/hotel" "$work/shop"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
"$files" --package org.mirrowen.core --root "$work/shared" >"$work/files.log" 2>&1 &
service=$!
trap 'kill $service 2>/dev/null; wait $service 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [[ -S $work/run/mirrowen-files/org.mirrowen.core.sock ]] && break
    sleep 0.1
done

play() {
    if ! "$drive" play "$here/$1" "${@:2}" >"$work/play.log" 2>&1; then
        cat "$work/play.log"
        echo "FAILED: $1"
        exit 1
    fi
}

play house_hearts.play --location house --data-dir "$work/house"
[[ $(cat "$work/shared/Currencies/a0ae32c1e6c645c6baa03a835b809510") == 5 ]] ||
    { echo "FAILED: the shared storage does not hold the house's five hearts"; exit 1; }
play first_start.play --location hotel --data-dir "$work/hotel"
[[ $(cat "$work/shared/Currencies/a0ae32c1e6c645c6baa03a835b809510") == 5 ]] ||
    { echo "FAILED: the hotel's first start did not leave the family's five hearts"; exit 1; }
play shop_hearts.play --location toyshop --data-dir "$work/shop"
play hotel_hearts.play --location hotel --data-dir "$work/hotel"
[[ $(cat "$work/shared/Currencies/a0ae32c1e6c645c6baa03a835b809510") == 10 ]] ||
    { echo "FAILED: the hotel's day's hearts did not bring the family's to ten"; exit 1; }

# Another app of the family unlocks the toy pony for good: an empty file under its tag's identity.
mkdir -p "$work/shared/UnlockTagsBehaviour"
: >"$work/shared/UnlockTagsBehaviour/9510ca0a16924d1abfce758edfbfce88"
play house_prize.play --location house --data-dir "$work/house"
[[ $(cat "$work/shared/Currencies/a0ae32c1e6c645c6baa03a835b809510") == 10 ]] ||
    { echo "FAILED: the house's restart set the family's ten hearts back to its own record"; exit 1; }
echo "the house and the toy shop share their hearts and their unlocks"
