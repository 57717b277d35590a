# What the shell tests that start servers share: a work folder and the servers started in it, all stopped and the
# folder removed however the test ends, and the address a started server says it listens on.
#   source "$(dirname "$0")/.../testing/servers.sh"      then: pids+=($!) for each server started
work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT

# A server prints the address it listens on as its first line.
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
