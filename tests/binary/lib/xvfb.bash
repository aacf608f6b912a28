# Shared by the binary tests that need a real X server: starts Xvfb on a free display,
# exports DISPLAY, and stops the server when the test ends (after common.bash).
start_xvfb() {
    local display=
    for n in $(seq 40 99); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            display=$n
            break
        fi
    done
    [ -n "$display" ] || fail "no free display number"
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    cleanup_hooks() { kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; }
    export DISPLAY=":$display"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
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
    xdotool mousemove --window "$1" 10 10 windowfocus --sync "$1" key "$2"
}
