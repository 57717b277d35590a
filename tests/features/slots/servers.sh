# Sourced by the slot tests that start servers, with $work, $web and $content set: the servers they start (in pids)
# are stopped and $work removed however the test ends, a server prints the address it listens on as its first
# line, and the family's web host is started on a free port at once, its address in $web_address.
pids=()
finish() {
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT

listen() { # log file; prints the address
    local address=""
    for _ in $(seq 100); do
        address=$(head -1 "$1" 2>/dev/null)
        [[ $address == http://127.0.0.1:* ]] && break
        sleep 0.05
    done
    [[ $address == http://127.0.0.1:* ]] || { cat "$1"; echo "FAILED: $1 does not say where it listens" >&2; exit 1; }
    echo "$address"
}

"$web" --root "$content/web" --port 0 >"$work/web.log" 2>&1 &
pids+=($!)
web_address=$(listen "$work/web.log") || exit 1
