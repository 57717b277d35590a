#!/usr/bin/env bash
# A slot server that answers wrongly, one way a row: a slot without its tag or its keys, a slot of another name, a
# listing of no slots. Each row plays answers/bad_answer.play on a fresh device of two synchronised players against
# slot_server_standin.py on a free port, then checks that both players' hearts and links are as they were and that
# the log names the cause. The family's web host runs beside, on a free port; both stop however the run ends.
#   bad_answers.sh DRIVE WEB CONTENT
set -uo pipefail
drive=$1
web=$2
content=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../../testing/servers.sh"

"$web" --root "$content/web" --port 0 >"$work/web.log" 2>&1 &
pids+=($!)
web_address=$(listen "$work/web.log") || exit 1

hearts=a0ae32c1e6c645c6baa03a835b809510
other=0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A  # the other player: 3 hearts, written first
played=0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B # the player played last: 5 hearts
date=5249157885123456789               # a UTC date in the slots' binary form

slot() { # folder, cloud name, tag, hearts, date
    local dir=$device/persistent/LocalSaves/$1
    mkdir -p "$dir"
    printf '{\n  "SlotName": "%s",\n  "LastSynchronizedChangeTag": "%s",\n  "IsDirty": false,\n  "LastWriteBinary": %s\n}' \
        "$2" "$3" "$5" >"$dir/SlotData.json"
    printf '{"%s":%s}' "$hearts" "$4" >"$dir/Currencies.data"
}
member() { # description file, member
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2"
}

row() { # mode, the cause the log must name
    device=$work/$1
    slot "$other" SA ta 3 $((date - 10000000))
    slot "$played" SB tb 5 "$date"
    python3 "$here/slot_server_standin.py" "$1" SA:ta SB:tb >"$work/$1.server.log" 2>&1 &
    local server=$!
    pids+=("$server")
    local address
    address=$(listen "$work/$1.server.log") || exit 1
    printf '{"address": "%s", "user": "anna", "password": "tulip 7"}\n' "$address" \
        >"$device/persistent/slot_server.json"
    local failed=""
    # Every level of the log, so that a row whose answer is right finds its line too.
    if ! MW_VERBOSE=1 "$drive" play "$here/answers/bad_answer.play" --content "$content" --location house --data-dir "$device" \
        --web-host "$web_address" >"$work/$1.log" 2>&1; then
        grep -v '\[info\]\|\[debug\]' "$work/$1.log" | tail -20
        failed+="the script failed; "
    fi
    kill -TERM "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    local saves=$device/persistent/LocalSaves
    for id in "$other" "$played"; do
        [[ -f $saves/$id/Currencies.data ]] || failed+="the hearts of $id are gone; "
    done
    [[ $(cat "$saves/$other/Currencies.data" 2>/dev/null) == "{\"$hearts\":3}" ]] ||
        failed+="the other player's hearts changed; "
    [[ $(member "$saves/$other/SlotData.json" SlotName 2>/dev/null) == SA ]] || failed+="the other player's link changed; "
    [[ $(member "$saves/$played/SlotData.json" SlotName 2>/dev/null) == SB ]] || failed+="the played slot's link changed; "
    [[ $(ls "$saves" | wc -l) == 2 ]] || failed+="the players on the device are not the two there were; "
    grep -qF -- "$2" "$work/$1.log" || failed+="the log does not say: $2; "
    if [[ -n $failed ]]; then
        echo "FAILED: $1: $failed"
        failures=$((failures + 1))
        return
    fi
    echo "$1: both players kept, and the log says: $2"
}
failures=0

row no-tag 'the slot server'"'"'s answer is not a whole slot: it has no "ChangeTag"'
row no-keys 'the slot server'"'"'s answer is not a whole slot: it has no "Keys"'
row name-only 'the slot server'"'"'s answer is not a whole slot: it has no "ChangeTag"'
row other-name '/api/GetSlot: the slot server answered with the slot "x" for the slot "SB"'
row empty-listing "Kept $other: the slot server does not list its cloud slot SA"
row whole 'Already in sync.'
((failures == 0))
