# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Shared by the binary tests that need a real X server (started by common.bash's
# start_xvfb): at the end the server and any game left running in GAME_PID are stopped;
# the game's window, keys and the window manager.
GAME_PID=
cleanup_hooks() { stop_game_and_xvfb "$GAME_PID"; }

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

# Starts Xvfb (screen $1, as start_xvfb takes it) with a window manager, openbox, on it;
# the cleanup stops both, the game and the server.
start_xvfb_with_window_manager() {
    start_xvfb "$@"
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    cleanup_hooks() {
        kill "$WM_PID" 2>/dev/null || true
        stop_game_and_xvfb "$GAME_PID"
    }
    wait_for_window_manager "$WM_PID"
}

# Waits (up to about 10 s) until the picture that command $1 writes to file $2 matches the
# reference $3 at 16-bit precision (lib/compare_565.py); $4 says what was awaited in the
# failure. The game's first frame in a new window or mode comes some time after it has
# its size.
wait_for_picture() {
    local differing=
    for _ in $(seq 50); do
        $1
        differing=$("$PYTHON" "$(dirname "${BASH_SOURCE[0]}")/compare_565.py" "$3" "$2") || true
        [ "$differing" = 0 ] && return 0
        sleep 0.1
    done
    fail "$4 differs from the 1x picture enlarged in $differing pixels"
}
