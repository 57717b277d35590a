#!/usr/bin/env bash
# Bad server answers against the real game: a device collects five hearts with the real slot server and web host,
# then starts again, once for each row, with one of them replaced by a host of the test's own (bad_host.py) that
# answers badly. Each row ends with the game playing on the five hearts, the slot's files and the web cache as they
# were, and the cause in the log. A host that drips its answers also may not hold the game's exit.
#   bad_answers.sh DRIVE SLOTS WEB CONTENT
set -uo pipefail
drive=$1
slots=$2
web=$3
content=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../../../testing/servers.sh"
start() { # name, command...: starts a server in the background; its address is then $(listen "$work/NAME.log")
    local name=$1
    shift
    "$@" >"$work/$name.log" 2>&1 &
    pids+=($!)
}
fail() {
    echo "FAILED: $*"
    exit 1
}

start web "$web" --root "$content/web" --port 0
web_address=$(listen "$work/web.log") || exit 1
password="tulip 7"
printf '%s\n' "$password" | "$slots" --db "$work/slots.db" --add-user anna >/dev/null || fail "no account"
start slots "$slots" --db "$work/slots.db" --port 0
slots_address=$(listen "$work/slots.log") || exit 1
cp -r "$content/web" "$work/site"
declare -A bad=()
for mode in deep_keys deep_remote drip garbage cut endless; do
    start "$mode" python3 "$here/bad_host.py" "$mode" "$work/site"
    bad[$mode]=$(listen "$work/$mode.log") || exit 1
done

account() { # data folder, slot server address
    mkdir -p "$1/persistent"
    printf '{"address": "%s", "user": "anna", "password": "%s"}\n' "$2" "$password" >"$1/persistent/slot_server.json"
}
play() { # script, data folder, web host; the log is left in the folder's play.log
    "$drive" play "$here/$1" --content "$content" --location house --data-dir "$2" --web-host "$3" >"$2/play.log" 2>&1
}
# What a row may not change: the slot's hearts and calendar (where the dolls stand is saved as the game goes), and
# every cached file under its key and version.
state() { # data folder
    python3 - "$1/persistent" <<'PY'
import hashlib, json, os, sys
root = sys.argv[1]
def digest(path):
    return hashlib.sha256(open(path, "rb").read()).hexdigest()[:16]
slots = os.path.join(root, "LocalSaves")
for folder in sorted(os.listdir(slots)):
    for name in sorted(os.listdir(os.path.join(slots, folder))):
        if name in ("Currencies.data", "DailyState.data", "UnlockedGifts.data"):
            print("slot", folder, name, digest(os.path.join(slots, folder, name)))
cache = os.path.join(root, "WebFileClient", "CacheFilesV2")
for e in sorted(json.load(open(os.path.join(cache, "CacheFile.json")))["Entries"], key=lambda e: e["Key"]):
    b = e["FileBytes"]
    order = [3, 2, 1, 0, 5, 4, 7, 6] + list(range(8, 16))
    h = "".join("%02x" % b[i] for i in order)
    name = "-".join([h[:8], h[8:12], h[12:16], h[16:20], h[20:]])
    print("cached", e["Key"], e["Hash"], digest(os.path.join(cache, name)))
PY
}

home="$work/home"
account "$home" "$slots_address"
play collect_hearts.play "$home" "$web_address" || { tail -20 "$home/play.log"; fail "the hearts were not collected"; }
state "$home" >"$work/home.state" || fail "the home folder holds no slot or cache"
grep -q "^cached FeatureManager" "$work/home.state" || fail "no feature file was cached"
rm -f "$home/play.log"

# row: name, script, slot server, web host, the cause that must be in the log (none: not asked), the most seconds the
# run may take
row() {
    local name=$1 script=$2 slot_server=$3 host=$4 cause=$5 most=${6:-120}
    local data="$work/$name"
    cp -r "$home" "$data"
    account "$data" "$slot_server"
    local started=$SECONDS
    play "$script" "$data" "$host" || { grep -v '\[info\]' "$data/play.log" | tail -20; fail "$name: the game did not play on"; }
    local took=$((SECONDS - started))
    [[ -z $cause ]] || grep -q -- "$cause" "$data/play.log" ||
        { tail -30 "$data/play.log"; fail "$name: \"$cause\" is not in the log"; }
    ((took <= most)) || fail "$name: the run took $took s, more than $most"
    state "$data" >"$work/$name.state"
    diff "$work/home.state" "$work/$name.state" >/dev/null ||
        { diff "$work/home.state" "$work/$name.state" | head; fail "$name: the slot or the cache changed"; }
    printf '%-40s %3d s  %s\n' "$name" "$took" "$cause"
}

row "slot server: deep Keys" still_five.play "${bad[deep_keys]}" "$web_address" "nests deeper than 64 levels"
row "slot server: drip-fed bytes" still_five_slowly.play "${bad[drip]}" "$web_address" "took too long in all"
row "web host: deep remote values" still_five.play "$slots_address" "${bad[deep_remote]}" \
    "remote values: the JSON nests deeper than 64 levels"
row "web host: garbage with a new tag" still_five.play "$slots_address" "${bad[garbage]}" "does not read"
row "web host: cut half way" still_five.play "$slots_address" "${bad[cut]}" "the copy cached before stays in use"
row "web host: endless body" still_five.play "$slots_address" "${bad[endless]}" "longer than the request allows"
# The downloads it started drip on when the script ends: the exit gives them up rather than wait their thirty seconds.
row "web host: drip-fed bytes, then closing" still_five.play "$slots_address" "${bad[drip]}" "" 24
echo "every bad answer left the game playing on its slot and its cache"
