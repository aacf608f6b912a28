# Shared by the binary tests that need a real X server: starts Xvfb (screen $1, by default
# 1024x768x24) on a display number it chooses itself (so tests running side by side never
# share a server), exports DISPLAY, and at the end stops the server and any game left
# running in GAME_PID. The server never resets (-noreset), for the reason given in
# common.bash.
GAME_PID=
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    cleanup_hooks() {
        [ -z "$GAME_PID" ] || kill -KILL "$GAME_PID" 2>/dev/null || true
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    }
    for _ in $(seq 100); do
        if [ -s "$WORK/display" ]; then
            export DISPLAY=":$(head -1 "$WORK/display")"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.1
    done
    fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
}

# Waits for the game's window (up to 20 s) and prints its id.
game_window() {
    timeout 20 xdotool search --sync --name '^Quenvarix$' | head -1
}

# Gives the window the focus and presses a key in it.
press_key() {
    timeout 20 xdotool mousemove --window "$1" 10 10 windowfocus --sync "$1" key "$2" ||
        fail "could not press $2 in window $1"
}

# Waits (up to 10 s) until the window manager started as process $1 manages the screen: it
# has set _NET_SUPPORTING_WM_CHECK on the root window. A window mapped before then is
# neither framed nor given the focus.
wait_for_window_manager() {
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' && return 0
        kill -0 "$1" 2>/dev/null || fail "the window manager ended"
        sleep 0.1
    done
    fail "the window manager did not take the screen"
}
