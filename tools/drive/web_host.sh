# The family's web host for the driver's scripts, sourced by them: start_web_host starts it over a folder on a free
# port and sets host (its process) and address (where it listens); stop_web_host stops it, and may run again.
host=""
address=""
start_web_host() { # web binary, folder served, log file
    "$1" --root "$2" --port 0 >"$3" 2>&1 &
    host=$!
    # The host prints the address it listens on as its first line.
    for _ in $(seq 100); do
        address=$(head -1 "$3" 2>/dev/null)
        [[ $address == http://127.0.0.1:* ]] && return 0
        kill -0 "$host" 2>/dev/null || break
        sleep 0.05
    done
    cat "$3"
    echo "FAILED: the web host did not say where it listens"
    return 1
}
stop_web_host() {
    if [[ -n $host ]]; then
        kill -TERM "$host" 2>/dev/null
        wait "$host" 2>/dev/null
    fi
    host=""
}
