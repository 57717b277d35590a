#!/usr/bin/env bash
# Two devices of one player over one slot server: two data folders, the family's web host and a slot server of their
# own on free ports, stopped however the run ends. The first device is told the server but not the account and asks
# for the name at boot; the second, told the account, starts on what the first uploaded. Then both change, the
# second offline: at its next boot it asks which progress stays, once keeping its own and once the server's, and
# each time exactly the chosen side is played on.
#   slot_devices.sh DRIVE SLOTS WEB CONTENT
set -uo pipefail
drive=$1
slots=$2
web=$3
content=$4
here=$(cd "$(dirname "$0")" && pwd)/devices
source "$(dirname "$0")/../../testing/servers.sh"

"$web" --root "$content/web" --port 0 >"$work/web.log" 2>&1 &
pids+=($!)
web_address=$(listen "$work/web.log") || exit 1
password="tulip 7"
printf '%s\n' "$password" | "$slots" --db "$work/slots.db" --add-user anna >/dev/null || { echo "FAILED: no account"; exit 1; }
"$slots" --db "$work/slots.db" --port 0 >"$work/slots.log" 2>&1 &
pids+=($!)
slots_address=$(listen "$work/slots.log") || exit 1

device() { # name, account (may be empty)
    mkdir -p "$work/$1/persistent"
    printf '{"address": "%s", "user": "%s", "password": "%s"}\n' "$slots_address" "$2" "$password" \
        >"$work/$1/persistent/slot_server.json"
}
play() { # script, device[, offline]
    local online=(--web-host "$web_address")
    [[ ${3:-} == offline ]] && online=()
    if ! "$drive" play "$here/$1" --content "$content" --location house --data-dir "$work/$2" "${online[@]}" \
        >"$work/play.log" 2>&1; then
        grep -v '\[info\]' "$work/play.log" | tail -20
        # A sanitizer's report is longer than that tail: its head says where the fault lies. The servers' reports
        # are looked for too, since a server that fails makes the device's script fail.
        local report='ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|Sanitizer has encountered\|Tracer caught'
        report+='\|runtime error:'
        grep -A 40 -m 1 "$report" "$work/play.log"
        grep -H -A 40 -m 1 "$report" "$work/web.log" "$work/slots.log"
        echo "FAILED: $1 on $2"
        exit 1
    fi
}

device tablet ""
play login.play tablet
device tablet anna # the name typed holds for that run only; from here on the settings name it
device phone anna
play second_device.play phone
play tablet_next_day.play tablet
play phone_offline_gift.play phone offline
play phone_keeps_this_device.play phone
play tablet_receives.play tablet
play tablet_teddy.play tablet
play phone_offline_teddy_and_gift.play phone offline
play phone_takes_the_server.play phone
echo "two devices of one player share their slot through the server"
