# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The real binary under a memory checker in a real X window under Xvfb, with no input
# at all: the title idles until the demo starts, the demo plays for the given number of
# seconds (and, with "back", until it has ended and the title is shown again), then the
# window gets the window manager's close request. A binary built with AddressSanitizer
# runs as it is, with leak detection; any other runs under Valgrind's memcheck. Passes
# when the program ends with status 0 and the checker reports nothing outside the
# suppression files here: no invalid access, no use of an undefined value (memcheck), no
# undefined behaviour (UBSan), no definite or indirect leak.
#
# Arguments: the binary, the run directory with the generated content, the frame spy,
# the resolution (low: the default settings, 320 x 240; high: 640 x 480), the seconds
# of demo play, and optionally "back". MEMCHECK_LOG names a file to keep the log in.
source "$(dirname "$0")/../binary/lib/common.bash"
GAME=$(realpath "$GAME")
RUN_DIR=$(realpath "$RUN_DIR")
SPY=$(realpath "$3")
MODE=${4:?"the resolution, low or high, is the fourth argument"}
DEMO_SECONDS=${5:?"the seconds of demo play are the fifth argument"}
UNTIL_BACK=${6:-}
HERE=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
checker=valgrind
ldd "$GAME" | grep -q libasan && checker=asan
[ $checker = asan ] || command -v valgrind >/dev/null ||
    fail "valgrind is not installed (scripts/setup.sh test)"
# setarch -R sets ADDR_NO_RANDOMIZE (0x0040000) in the personality, which exec keeps;
# the check makes sure the kernel honours it here before the game relies on it.
fixed_layout=(setarch "$(uname -m)" -R)
if [ $checker = asan ]; then
    personality=$("${fixed_layout[@]}" cat /proc/self/personality) ||
        fail "setarch cannot turn address-space randomisation off"
    (((16#$personality & 16#0040000) != 0)) ||
        fail "the personality $personality does not turn address-space randomisation off"
fi

XVFB_PID=
game_pid=
cleanup_hooks() {
    stop_game_and_xvfb "$game_pid"
    if [ -n "${MEMCHECK_LOG:-}" ]; then
        cat "$WORK/valgrind.log" "$WORK/out.txt" >"$MEMCHECK_LOG" 2>/dev/null || true
    fi
}
start_xvfb

# The frame spy's log: the frame at which the cursor last took the given state after
# frame $2 (empty if it has not), and the frames presented so far.
cursor_change_after() {
    awk -v state="$1" -v after="$2" \
        '$1 == "cursor" && $2 == state && $3 > after { f = $3 } END { print f }' \
        "$WORK/frames.log" 2>/dev/null
}
frames_so_far() {
    awk '$1 == "frames" { f = $2 } END { print f + 0 }' "$WORK/frames.log" 2>/dev/null
}
# Waits up to $2 seconds for the cursor to take state $1 after frame $3; prints the frame.
wait_for_cursor() {
    local frame=
    for _ in $(seq $(($2 * 10))); do
        frame=$(cursor_change_after "$1" "$3")
        [ -n "$frame" ] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$WORK/out.txt")"
        sleep 0.1
    done
    echo "$frame"
}

make_run_dir
cd "$WORK/run"
case "$MODE" in
low) ;; # no settings file: the first run's defaults
high) write_settings Quenvarix.his 0 1 1 1 1 1 ;;
*) fail "unknown resolution $MODE" ;;
esac

# The checker's report goes to $WORK/valgrind.log (memcheck) or to standard error, in
# $WORK/out.txt (the sanitizers). A report ends the program with status 99 (memcheck,
# ASan), 98 (UBSan) or 97 (leaks found by LeakSanitizer).
export QUENVARIX_FRAME_LOG="$WORK/frames.log"
start_game() {
    rm -f "$WORK/frames.log" "$WORK/valgrind.log"
    if [ $checker = asan ]; then
        # The runtime must be the first library loaded, so it is preloaded ahead of the
        # spy; malloc stacks are unwound in full so that the suppressions see them.
        # The game runs without address-space randomisation whoever starts this test (a
        # random layout can put a mapping where the shadow memory must go, and the runtime
        # aborts before main); env sets the preload for the game alone, not for setarch.
        local runtime
        runtime=$(ldd "$GAME" | awk '/libasan/ { print $3 }')
        ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_leaks=1:exitcode=99 \
            UBSAN_OPTIONS=print_stacktrace=1:exitcode=98 \
            LSAN_OPTIONS=suppressions="$HERE/lsan.supp":exitcode=97 \
            "${fixed_layout[@]}" env LD_PRELOAD="$runtime $SPY" "$GAME" >"$WORK/out.txt" 2>&1 &
    else
        LD_PRELOAD="$SPY" valgrind --tool=memcheck --error-exitcode=99 --num-callers=40 \
            --leak-check=full --show-leak-kinds=definite,indirect,possible \
            --errors-for-leak-kinds=definite,indirect --suppressions="$HERE/quenvarix.supp" \
            --gen-suppressions=all --log-file="$WORK/valgrind.log" \
            "$GAME" >"$WORK/out.txt" 2>&1 &
    fi
    game_pid=$!
}

# True when the sanitizer runtime refused to start, before the game's own code ran: now
# and then (about once in a few dozen runs of the test command here, never in thousands
# of direct launches) it finds a mapping where its shadow memory must go, even with a
# fixed layout.
runtime_refused_to_start() {
    [ $checker = asan ] && grep -q 'Shadow memory range interleaves with an existing memory mapping' "$WORK/out.txt"
}

started=$SECONDS
start_game
window=
runtime_starts=1
for _ in $(seq 600); do
    window=$(xdotool search --name '^Quenvarix$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    if ! kill -0 "$game_pid" 2>/dev/null; then
        # Guard: a start the sanitizer runtime refused is not the game's fault; it is
        # started once more, and only then (any other early end fails at once).
        if [ $runtime_starts = 1 ] && runtime_refused_to_start; then
            echo "the sanitizer runtime refused to start (shadow memory); starting once more"
            runtime_starts=2
            start_game
            continue
        fi
        fail "the game ended early: $(cat "$WORK/out.txt" "$WORK/valgrind.log" 2>/dev/null)"
    fi
    sleep 0.1
done
[ -n "$window" ] || fail "no game window within 60 s: $(tail -20 "$WORK/valgrind.log")"

# Nothing touches the window: after 900 idle frames the demo hides the cursor.
demo_frame=$(wait_for_cursor 0 240 0)
[ -n "$demo_frame" ] || fail "no demo started within 240 s (frames: $(frames_so_far))"
demo_started=$SECONDS
title_seconds=$((demo_started - started))
sleep "$DEMO_SECONDS"
back_frame=
if [ "$UNTIL_BACK" = back ]; then
    # The demo ends by itself after about 1001 frames and the title shows the cursor.
    back_frame=$(wait_for_cursor 1 240 "$demo_frame")
    [ -n "$back_frame" ] || fail "the demo did not return to the title within 240 s"
    sleep 2
fi
demo_seconds=$((SECONDS - demo_started))
frames=$(frames_so_far)

send_close_request "$window"
wait_for_exit "$game_pid" 120
game_pid=
report="$WORK/valgrind.log"
[ $checker = asan ] && report="$WORK/out.txt"
echo "$checker, mode $MODE: title to demo ${title_seconds} s (frame $demo_frame); demo and" \
    "after ${demo_seconds} s${back_frame:+ (back on the title at frame $back_frame)};" \
    "about $frames frames in all; total $((SECONDS - started)) s"
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable' "$report" |
    sed 's/^==[0-9]*== *//' || true
case "$EXIT_STATUS" in
0) ;;
97 | 98 | 99)
    cat "$report" >&2
    fail "$checker found errors (status $EXIT_STATUS)"
    ;;
*) fail "closing ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")" ;;
esac
if [ $checker = valgrind ]; then
    grep -q 'ERROR SUMMARY: 0 errors' "$report" || fail "no clean error summary"
elif grep -qE 'runtime error|Sanitizer' "$report"; then
    fail "a sanitizer reported: $(cat "$report")"
fi
echo "1 passed, 0 failed"
