# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Shared by the binary tests: arguments, a scratch run directory, and checks.
set -euo pipefail
GAME=$1
RUN_DIR=$2
VIDEO_SPY=$3

# The window at the picture's own size, which these tests measure in picture pixels; the
# window enlarged to the desktop has tests of its own (xvfb_scaled_window.sh).
export QUENVARIX_SCALE=1

WORK=$(mktemp -d /tmp/quenvarix-bin-XXXXXX)
trap 'cleanup_hooks; rm -rf "$WORK"' EXIT
cleanup_hooks() { :; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fresh copy of the run directory's content in $WORK/run (without any settings file).
make_run_dir() {
    rm -rf "$WORK/run"
    mkdir -p "$WORK/run/data/sounds"
    cp "$RUN_DIR/quenvarix.dat" "$WORK/run/" 2>/dev/null || true
    cp "$RUN_DIR/data/tune.mod" "$WORK/run/data/" 2>/dev/null || true
    cp "$RUN_DIR"/data/sounds/*.wav "$WORK/run/data/sounds/" 2>/dev/null || true
}

# Writes a 92-byte settings file: six option values, then the default table.
write_settings() {
    local file=$1
    shift
    {
        printf '\x00\x00\x00\x60'
        for value in "$@"; do
            printf "\\x00\\x00\\x00\\x$(printf %02x "$value")"
        done
        for points in 8000 7000 6000 5000 4000 3000 2000 1000; do
            printf 'DXK\x00'
            printf "\\x00\\x00\\x$(printf %02x $((points / 256)))\\x$(printf %02x $((points % 256)))"
        done
    } >"$file"
}

# Waits up to $2 seconds for child process $1 to end; sets EXIT_STATUS (or "timeout").
wait_for_exit() {
    local pid=$1 limit=$2
    for _ in $(seq $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$pid" || EXIT_STATUS=$?
            return
        fi
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    EXIT_STATUS=timeout
}

# Waits up to $2 seconds for file $1 to hold a line matching $3.
wait_for_line() {
    for _ in $(seq $(($2 * 10))); do
        grep -q "$3" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Starts our own X server (screen $1, by default 1024x768x24), which picks a free display
# number itself (tests run side by side), and exports DISPLAY. Sets XVFB_PID; the
# caller's cleanup_hooks must end it (stop_game_and_xvfb).
# -noreset: without it the server resets when its last client leaves, and SDL's display
# probe closes its first connection just before it opens the real one, which then meets
# a server in reset ("Couldn't open X11 display").
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -1 "$WORK/display")"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb did not answer: $(cat "$WORK/xvfb.log")"
}

# For a caller's cleanup_hooks: ends the game left running as process $1 (none when empty)
# and the Xvfb server start_xvfb started.
stop_game_and_xvfb() {
    [ -z "${1:-}" ] || kill -KILL "$1" 2>/dev/null || true
    [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
    [ -z "${XVFB_PID:-}" ] || wait "$XVFB_PID" 2>/dev/null || true
}

# Waits up to 5 seconds for window $window to have the size $1; $2 names the moment in the
# failure.
wait_for_geometry() {
    local geometry=
    for _ in $(seq 50); do
        geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
        [ "$geometry" = "$1" ] && return 0
        sleep 0.1
    done
    fail "${2:+$2: }window is $geometry, not $1"
}

# Sets PX, PY to the pointer's position inside the game window $window.
read_pointer() {
    local X Y SCREEN WINDOW WIDTH HEIGHT
    eval "$(xdotool getmouselocation --shell)"
    PX=$X PY=$Y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    PX=$((PX - X)) PY=$((PY - Y))
}

# The window manager's close request: WM_DELETE_WINDOW sent to window $1.
send_close_request() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(XEvent)]
x.XFlush.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = XEvent()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
PY
}

# A Python with PIL for tests that read pictures (the system one has it).
pil_python() {
    local candidate
    for candidate in python3 /usr/bin/python3; do
        if "$candidate" -c 'import PIL' 2>/dev/null; then
            echo "$candidate"
            return 0
        fi
    done
    fail "no Python with PIL"
}

# Writes a 92-byte settings file: version 96, six option values, then eight entries given
# as NAME:POINTS (three-letter names, points may be negative).
write_table() {
    local file=$1 options=$2
    shift 2
    python3 - "$file" "$options" "$@" <<'PY'
import struct, sys
options = [int(v) for v in sys.argv[2].split()]
data = struct.pack(">7i", 96, *options)
for entry in sys.argv[3:]:
    name, points = entry.split(":")
    data += name.encode()[:3].ljust(3, b" ") + b"\0" + struct.pack(">i", int(points))
open(sys.argv[1], "wb").write(data)
PY
}

# The input driver (input_driver.so, beside the video spy), preloaded with a script.
INPUT_DRIVER="$(dirname "$VIDEO_SPY")/libinput_driver.so"

# Runs the game in the current directory on the dummy drivers with the input script $1
# (see tests/support/input_driver.cpp); extra environment in the further arguments. Sets
# EXIT_STATUS; output in $WORK/out.txt, standard error in $WORK/err.txt.
run_driven() {
    local script=$1
    shift
    [ -f "$INPUT_DRIVER" ] || fail "no $INPUT_DRIVER"
    env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUENVARIX_DRIVER="$script" \
        LD_PRELOAD="$INPUT_DRIVER" "$@" "$GAME" >"$WORK/out.txt" 2>"$WORK/err.txt" &
    wait_for_exit $! 60
}
