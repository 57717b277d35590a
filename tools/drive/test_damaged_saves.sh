#!/usr/bin/env bash
# The house played in three rooms and closed, with the day's hearts collected into the child's save slot, then every
# saved file in turn (the rooms, the slot's records and description, both copies of the hearts, the analytics)
# deleted, emptied, cut short, zeroed, bit-flipped or given way to a folder, every folder to a file, the slot or all
# the slots lost, and planted journals that leave the data folder, name paths without the storage's prefix or name a
# folder for a file. Each time the game starts, every room but the damaged one keeps what the child left, the slot
# keeps its hearts and no good copy of them is written over, and the damaged file is set aside and logged.
#   test_damaged_saves.sh DRIVE CONTENT WEB
# The house starts once online, against the family's web host on a free port, so that its download cache holds what
# a child's device holds; the play and every damaged start are offline, on what the cache kept.
set -uo pipefail
drive=$1
content=$2
web=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/mirrowen-damaged-XXXXXX")
source "$(dirname "$0")/web_host.sh"
finish() {
    stop_web_host
    rm -rf "$work"
}
trap finish EXIT
start_web_host "$web" "$content/web" "$work/web.log" || exit 1

start=(--content "$content" --location house)
# The house's own files, named after its package as each app of the family keeps its own.
home=files/org.mirrowen.house
cat >"$work/played.play" <<'PLAY'
wait 7
tap Play
wait 1
drag Teddy to 2.2,1
wait 66
expect "Daily calendar/Dim" active
tap Collect
wait 3
expect "Gift box/Count/Number" Text.text "5"
key back
wait 1
room Kitchen
wait 0.5
drag Handset to 26.2,1.0
wait 0.5
room Bathroom
wait 0.5
drag Toothbrush to 58,1
wait 1
PLAY
mkdir -p "$work/played"
# A first start online fills the download cache, as a child's device holds it.
# Online without a slot server, the game says it plays on the device's slots alone.
printf 'allow "No cloud slot controller"\nwait 7\ntap Play\nwait 3\n' >"$work/online.play"
"$drive" play "$work/online.play" "${start[@]}" --data-dir "$work/played" --web-host "$address" \
    >"$work/played.log" 2>&1 || {
    cat "$work/played.log"
    echo "FAILED: the house could not be started online"
    exit 1
}
stop_web_host
"$drive" play "$work/played.play" "${start[@]}" --data-dir "$work/played" >"$work/played.log" 2>&1 || {
    cat "$work/played.log"
    echo "FAILED: the house could not be played"
    exit 1
}
cache=persistent/WebFileClient/CacheFilesV2
files=()
while IFS= read -r file; do
    # The cached downloads are alike to the cache: its index, one feature's text and one picture stand for them all.
    if [[ $file == $cache/* && $file != $cache/CacheFile.json ]]; then
        kind=$(head -c 4 "$work/played/$file" | od -An -c | tr -d ' ')
        [[ $kind == 211PNG && -z ${picture:-} ]] && picture=$file && files+=("$file")
        [[ $kind == \{* && -z ${text:-} ]] && text=$file && files+=("$file")
        continue
    fi
    files+=("$file")
done < <(cd "$work/played" && find . -type f -printf '%P\n' | sort)
if [[ -z ${picture:-} || -z ${text:-} || ! -f $work/played/$cache/CacheFile.json ]]; then
    echo "FAILED: the played house cached no picture, feature text or index: ${files[*]}"
    exit 1
fi
folders=()
while IFS= read -r folder; do folders+=("$folder"); done < <(cd "$work/played" && find "$home/v5" -type d | sort)
if ((${#files[@]} < 19)); then
    echo "FAILED: a played house leaves ${#files[@]} files, not 19 or more: ${files[*]}"
    exit 1
fi
# The child's slot and the hearts' currency, as the played folder names them.
slot=$(cd "$work/played" && ls persistent/LocalSaves/*/Currencies.data 2>/dev/null | head -1)
slot=${slot%/Currencies.data}
hearts=$(cd "$work/played/persistent/Currencies" 2>/dev/null && ls | head -1)
if [[ -z $slot || -z $hearts || ! -f $work/played/$slot/Currencies.data ||
    $(cat "$work/played/persistent/Currencies/$hearts") != 5 || $(cat "$work/played/$home/Currencies/$hearts") != 5 ]]; then
    echo "FAILED: the played house keeps no slot with 5 hearts in it and in both copies"
    exit 1
fi

# What each room kept, and the room whose file holds it.
declare -A kept=(
    [Entrance]="expect Teddy near 2.2,2.14"
    [Kitchen]="expect Handset near 26.2,1.13"
    [Bathroom]="expect Toothbrush near 58,1.13"
)

failures=0
cases=0
# A case: its name, then the damage (run in the case's data folder), the saved file it damaged (or none), whether
# it must be set aside, and what the log must say of it when it need not be. The game starts on the damaged data and
# must keep every other room and the hearts.
case_() {
    local name=$1 damage=$2 file=$3 aside=$4 logged=${5:-}
    local data="$work/case"
    rm -rf "$data"
    cp -a "$work/played" "$data"
    (cd "$data" && eval "$damage")
    {
        echo 'allow " "' # damage is reported; what counts is what survives it
        echo "wait 7"
        echo "tap Play"
        echo "wait 1"
        local room
        for room in "${!kept[@]}"; do
            # A damaged asset store costs every save, as does the whole share folder gone.
            [[ $file == "$home/v5/house/$room.roominfo" || $file == $home/v5/assetsData.assets ||
                $file == $home/v5 || $file == $home/v5/house ]] && continue
            echo "${kept[$room]}"
        done
        echo 'expect "Gift box/Count/Number" Text.text "5"'
    } >"$work/check.play"
    cases=$((cases + 1))
    local out
    if ! out=$("$drive" play "$work/check.play" "${start[@]}" --data-dir "$data" 2>&1); then
        echo "FAILED ($name): the game did not start with every other room kept"
        grep -v '^ALSA lib\|^AL lib\|\[info\]' <<<"$out" | tail -5
        failures=$((failures + 1))
        return
    fi
    # The good copies of the hearts are never written over with less, whichever one was damaged.
    local copy
    for copy in "persistent/Currencies/$hearts" "$home/Currencies/$hearts"; do
        if [[ $(cat "$data/$copy" 2>/dev/null) != 5 ]]; then
            echo "FAILED ($name): $copy holds \"$(head -c 20 "$data/$copy" 2>/dev/null)\", not the 5 hearts"
            failures=$((failures + 1))
        fi
    done
    if [[ -n $logged ]] && ! grep -q "error.*$logged" <<<"$out"; then
        echo "FAILED ($name): the log does not say so"
        failures=$((failures + 1))
    fi
    if [[ $aside == yes ]]; then
        if [[ ! -e $data/$file.bad ]]; then
            echo "FAILED ($name): $file was not set aside"
            failures=$((failures + 1))
        elif ! grep -q "error.*${file#$home/}" <<<"$out"; then
            echo "FAILED ($name): the log does not name $file"
            failures=$((failures + 1))
        fi
    fi
}

for file in "${files[@]}"; do
    q=$(printf '%q' "$file")
    # A file the game reads whole is set aside when its bytes cannot be read; flipped bytes may still read.
    aside=no
    [[ $file == *.roominfo || $file == "$slot"/* || $file == */Currencies/* || $file == $cache/CacheFile.json ]] &&
        aside=yes
    # An empty analytics file is whole, and holds no event; a cut or zeroed one is not.
    emptied=$aside
    [[ $file == persistent/analytics.jsonl ]] && aside=yes
    # A lost description is logged, as is a slot's lost currency record.
    logged=""
    [[ $file == "$slot/SlotData.json" ]] && logged="${slot##*/}"
    [[ $file == "$slot/Currencies.data" ]] && logged="${slot##*/} holds records but none"
    [[ $file == $home/v5/assetsData.assets ]] && logged="it was lost"
    # Damage that costs no room is said all the same: the settings, the fixed things' state, the characters' file
    # and the asset store (an empty one, as the house's fixed things' state is, holds nothing to damage).
    said=""
    [[ -s $work/played/$file ]] &&
        [[ $file == */Save.json || $file == */Other.data || $file == *.objects || $file == */assetsData.assets ]] &&
        said="damaged"
    case_ "$file deleted" "rm $q" "$file" no "$logged"
    case_ "$file emptied" ": >$q" "$file" "$emptied"
    # Cut in the middle of a line: a cut that falls just after a line's end leaves a shorter whole file.
    case_ "$file cut short" "python3 -c 'import sys; p=sys.argv[1]; b=open(p,\"rb\").read(); n=len(b)//2; n=next((k for k in range(n, 0, -1) if k == 1 or b[k-1] != 10), n); open(p,\"wb\").write(b[:n])' $q" "$file" "$aside" "$said"
    case_ "$file zeroed" "s=\$(stat -c %s $q); head -c \$s /dev/zero >$q" "$file" "$aside" "$said"
    case_ "$file bit-flipped" "python3 -c 'import sys; p=sys.argv[1]; b=bytearray(open(p,\"rb\").read()); n=len(b)//2; b[n:n+1]=bytes(x^0x10 for x in b[n:n+1]); open(p,\"wb\").write(b)' $q" "$file" no
    case_ "$file a folder" "rm $q && mkdir $q" "$file" "$aside"
done
folders+=("persistent/Currencies" "$home/Currencies")
for folder in "${folders[@]}"; do
    q=$(printf '%q' "$folder")
    case_ "$folder a file" "rm -rf $q && echo planted >$q" "$folder" yes
done
# The child's slot, or every slot, lost: the start makes a new slot, which starts from the family's hearts.
q=$(printf '%q' "$slot")
case_ "$slot a file" "rm -rf $q && echo planted >$q" none no
case_ "persistent/LocalSaves lost" "rm -rf persistent/LocalSaves" none no

# Planted journals: each is set aside unapplied, and nothing outside the data folder's files changes.
journal() { # name, lines
    local name=$1 lines=$2
    local outside="$work/outside"
    rm -rf "$outside"
    mkdir -p "$outside/folder"
    echo victim >"$outside/victim"
    echo pending >"$outside/victim.pending"
    local body="mirrowen save journal 1"$'\n'"${lines//@OUT@/$outside}"$'\n'"end"
    case_ "journal $name" "printf '%s\n' $(printf '%q' "$body") >$home/save.journal" $home/save.journal yes
    if [[ $(cat "$outside/victim" 2>/dev/null) != victim || ! -d $outside/folder ||
        $(cat "$outside/victim.pending" 2>/dev/null) != pending ]]; then
        echo "FAILED (journal $name): it changed a file outside the data folder"
        failures=$((failures + 1))
    fi
}
files_root="$work/case/$home"
journal "renames onto a file outside" "commit"$'\n'"pending @OUT@/victim"
journal "deletes a file outside" "commit"$'\n'"delete $files_root/../../../outside/victim"
journal "removes a folder outside" "commit"$'\n'"rmdir @OUT@/folder"
journal "undoes outside" "begin"$'\n'"pending @OUT@/victim"$'\n'"folder @OUT@/folder"
journal "lacks the prefix" "commit"$'\n'"delete v5/house/Kitchen.roominfo"
journal "names a folder for a file" "commit"$'\n'"pending $files_root/v5/house/Restore"
journal "names a file for a folder" "commit"$'\n'"rmdir $files_root/v5/house/Kitchen.roominfo"

if ((failures > 0)); then
    echo "$failures of $cases damaged starts failed"
    exit 1
fi
echo "damaged saves: $cases starts on damaged or planted files, every other room and the hearts kept"
