# The game in a real window under a virtual display, for the window checks, sourced by them. window_tools says which
# tool is missing (Xvfb, xdotool, ImageMagick's import and convert), if any; free_display FIRST prints the first
# display number from FIRST on that nobody uses; start_display N SIZE LOG starts a virtual display of that size
# (sets xvfb, its process, and exports DISPLAY) and waits until it answers; find_window LOG waits for the game's
# window (sets window) and prints LOG, the game's, when none comes.
xvfb=""
window=""
window_tools() {
    local tool
    for tool in Xvfb xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "$tool"; return 0; }
    done
}
free_display() {
    local n
    for n in $(seq "$1" 399); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo "$n"; return; }
    done
}
start_display() {
    Xvfb ":$1" -screen 0 "$2x24" -nolisten tcp >"$3" 2>&1 &
    xvfb=$!
    export DISPLAY=":$1"
    # On a busy machine the server may take a while to answer: up to twenty seconds.
    local _
    for _ in $(seq 200); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
    cat "$3"
    echo "the display :$1 did not answer" >&2
    return 1
}
find_window() {
    window=""
    local _
    for _ in $(seq 300); do
        window=$(xdotool search --name '^Mirrowen$' 2>/dev/null | head -1 || true)
        [[ -n $window ]] && return 0
        sleep 0.1
    done
    cat "$1"
    echo "the game window did not appear" >&2
    return 1
}
