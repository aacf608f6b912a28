# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Play in the real binary, in a real X window under Xvfb, driven by xdotool, at 320 x 240
# and at 640 x 480 (where the pointer's x is used unhalved): START opens a level with the
# pointer warped to (112, 100); a left click during the launch wait sends the ball off;
# the paddle follows the pointer between its limits 16 and 192; Escape in play brings the
# title back with the program still running; closing the window ends it with status 0
# and the 92-byte settings file. And Escape while the ball still waits on the paddle ends
# the program with status 0, saving the settings first.
source "$(dirname "$0")/lib/common.bash"
export SDL_AUDIODRIVER=dummy
PYTHON=$(pil_python)
FIND_SPRITE="$(cd "$(dirname "$0")" && pwd)/lib/find_sprite.py"

game_pid=
cleanup_hooks() { stop_game_and_xvfb "$game_pid"; }
start_xvfb

# Logical sheet pictures: the paddle of width 32 (the strip's left and right 16 pixels),
# the ball's four spinning frames (their top 6 rows: the paddle covers the last two of a
# ball that waits on it), and a title button's two caps, normal and highlighted, without
# their inner columns, which the label may cover.
PADDLE=24,16,16,16+56,16,16,16,16,0
BALLS=(16,16,8,6 16,24,8,6 16,32,8,6 16,40,8,6)
BUTTON_CAPS=(132,48,10,20+202,48,10,20,70,0 132,68,10,20+202,68,10,20,70,0)
PADDLE_ROW=16,216,224,216
PLAYFIELD=16,16,216,232

scale=1
shot_count=0

# A screenshot of the game window in $WORK/shot.png (kept numbered for a failure's record).
shoot() {
    shot_count=$((shot_count + 1))
    import -window "$window" "$WORK/shot.png" 2>/dev/null || return 1
    cp "$WORK/shot.png" "$WORK/shot-$shot_count.png"
}

# Logical positions ("x y" lines) where the pictures match in the last screenshot.
find_in_shot() {
    "$PYTHON" "$FIND_SPRITE" "$WORK/shot.png" "$WORK/run/quenvarix.dat" "$scale" "$@" ||
        echo "find_sprite.py failed on $WORK/shot-$shot_count.png" >&2
}

# Starts the game in $WORK/run and waits for its window and its title screen.
start_game() {
    "$GAME" >"$WORK/out.txt" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --name '^Quenvarix$' | head -1) ||
        fail "no game window appeared: $(cat "$WORK/out.txt")"
    local geometry=
    for _ in $(seq 100); do
        geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
        [ "$geometry" = "$((320 * scale))x$((240 * scale))" ] && break
        sleep 0.1
    done
    [ "$geometry" = "$((320 * scale))x$((240 * scale))" ] ||
        fail "window is $geometry, not $((320 * scale))x$((240 * scale))"
    xdotool mousemove --window "$window" $((10 * scale)) $((10 * scale))
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    wait_for_title "the title screen did not appear"
}

# Waits up to 20 seconds for both title buttons, OPTIONS and START, to be drawn.
wait_for_title() {
    local found
    for _ in $(seq 100); do
        if shoot; then
            found=$(find_in_shot 80,150,80,174 "${BUTTON_CAPS[@]}")
            grep -qx '80 150' <<<"$found" && grep -qx '80 174' <<<"$found" && return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || fail "$1: the program ended"
        sleep 0.2
    done
    fail "$1 (last screenshot $WORK/shot-$shot_count.png)"
}

# Clicks START and waits for the level set-up, which warps the pointer to (112, 100) in
# window pixels at both sizes; the launch wait of 80 frames starts there.
start_level() {
    xdotool mousemove --window "$window" $((120 * scale)) $((184 * scale)) click 1
    for _ in $(seq 200); do
        read_pointer
        [ "$PX $PY" = "112 100" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended after START"
        sleep 0.02
    done
    fail "the pointer was not warped to (112, 100) after START: it is at ($PX, $PY)"
}

# Waits up to 15 seconds for the paddle to be drawn at logical x $1 on its row.
wait_for_paddle() {
    local found=
    for _ in $(seq 75); do
        shoot || continue
        found=$(find_in_shot "$PADDLE_ROW" "$PADDLE")
        grep -qx "$1 216" <<<"$found" && return 0
        sleep 0.2
    done
    fail "$2: the paddle is not drawn at x $1 but at: ${found:-nowhere}"
}

# Presses Escape while a ball flies high above the paddle (not waiting on it). Returns 0
# when the title came back with the program still running, 1 when the program ended
# with status 0 and the settings saved (the key met a launch wait after a lost ball).
escape_in_play() {
    local label=$1 found= in_play= ball_x ball_y
    xdotool mousemove --window "$window" 112 $((120 * scale))
    for _ in $(seq 100); do
        shoot || continue
        if grep -qx '112 216' <<<"$(find_in_shot "$PADDLE_ROW" "$PADDLE")"; then
            found=$(find_in_shot 16,16,216,199 "${BALLS[@]}")
            while read -r ball_x ball_y; do
                [ -n "$ball_y" ] && [ "$ball_y" -lt 170 ] && in_play=1
            done <<<"$found"
            [ -n "$in_play" ] && break
        fi
        kill -0 "$game_pid" 2>/dev/null || fail "$label: the program ended during play"
        sleep 0.1
    done
    [ -n "$in_play" ] || fail "$label: no ball in play to press Escape against"
    xdotool key Escape
    local found_title=
    for _ in $(seq 100); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait_for_exit "$game_pid" 5
            game_pid=
            [ "$EXIT_STATUS" = 0 ] && [ "$(stat -c %s Quenvarix.his 2>/dev/null)" = 92 ] ||
                fail "$label: Escape in play ended the program with status $EXIT_STATUS"
            return 1
        fi
        if shoot; then
            found_title=$(find_in_shot 80,150,80,174 "${BUTTON_CAPS[@]}")
            grep -qx '80 150' <<<"$found_title" && grep -qx '80 174' <<<"$found_title" &&
                return 0
        fi
        sleep 0.2
    done
    fail "$label: Escape in play did not bring the title back"
}

# One game at the current size, from START to closing the window.
play_once() {
    local label="at $((320 * scale)) x $((240 * scale))"
    start_game
    start_level

    # A click at once, while the ball waits on the paddle near 112 + 12 (in the first
    # frame or two the paddle may still follow the pointer's place before the warp);
    # then the pointer goes to the far left. A ball sent off by the click flies up from
    # x 124 or more; one that still waited would ride the paddle to the left and leave
    # from x 28 later.
    xdotool click 1 mousemove --window "$window" 0 $((120 * scale))
    local launched= paddle_left= found ball_x ball_y
    for _ in $(seq 75); do
        shoot || continue
        grep -qx '16 216' <<<"$(find_in_shot "$PADDLE_ROW" "$PADDLE")" && paddle_left=1
        found=$(find_in_shot "$PLAYFIELD" "${BALLS[@]}")
        while read -r ball_x ball_y; do
            [ -n "$ball_x" ] || continue
            if [ "$ball_x" -ge 124 ] && [ "$ball_y" -lt 205 ]; then
                launched=1
            elif [ -z "$launched" ] && [ "$ball_x" = 28 ] && [ "$ball_y" -lt 205 ]; then
                fail "$label: the click during the launch wait did not send the ball off"
            fi
        done <<<"$found"
        [ -n "$launched" ] && [ -n "$paddle_left" ] && break
        sleep 0.2
    done
    [ -n "$launched" ] || fail "$label: no ball flying up from the paddle after the click"
    [ -n "$paddle_left" ] || fail "$label: the paddle did not reach the left limit 16"

    # Window x to paddle x: used as it is, clamped to 16 .. 224 - 32.
    local case pointer expected
    for case in "$((320 * scale - 1)) 192" "150 150" "200 192" "15 16"; do
        read -r pointer expected <<<"$case"
        xdotool mousemove --window "$window" "$pointer" $((120 * scale))
        wait_for_paddle "$expected" "$label, pointer at window x $pointer"
    done

    # Escape while a ball is in play (not waiting on the paddle, which would end the
    # program): the game ends and the title comes back. The paddle under the ball's
    # column keeps it in play. A ball lost between the screenshot and the key press
    # (a slow machine) puts the game back in a launch wait, where Escape ends the
    # program as it should; the test then starts a new game and tries again.
    local attempt
    for attempt in 1 2 3; do
        escape_in_play "$label" && break
        [ "$attempt" -lt 3 ] || fail "$label: Escape in play met a launch wait three times"
        echo "$label: Escape met a launch wait after a lost ball; starting again"
        start_game
        start_level
        xdotool click 1
    done

    rm -f Quenvarix.his
    send_close_request "$window"
    wait_for_exit "$game_pid" 20
    game_pid=
    [ "$EXIT_STATUS" = 0 ] ||
        fail "$label: closing ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"
    [ "$(stat -c %s Quenvarix.his 2>/dev/null)" = 92 ] ||
        fail "$label: closing did not write the 92-byte settings file"
}

# Escape while the ball still waits on the paddle: the program ends, status 0, and the
# settings file is written although there was none.
escape_while_waiting() {
    rm -f Quenvarix.his
    start_game
    start_level
    xdotool key Escape
    wait_for_exit "$game_pid" 20
    game_pid=
    [ "$EXIT_STATUS" = 0 ] ||
        fail "Escape during the launch wait: status $EXIT_STATUS: $(cat "$WORK/out.txt")"
    [ "$(stat -c %s Quenvarix.his 2>/dev/null)" = 92 ] ||
        fail "Escape during the launch wait did not write the 92-byte settings file"
}

passed=0
make_run_dir
cd "$WORK/run"

scale=1
play_once
[ "$(head -c 12 Quenvarix.his | od -An -tx1 | tr -d ' \n')" = 000000600000000000000000 ] ||
    fail "the defaults were not saved: $(od -An -tx1 Quenvarix.his | head -1)"
passed=$((passed + 1))

scale=2
write_settings Quenvarix.his 0 1 1 1 1 1
play_once
[ "$(head -c 12 Quenvarix.his | od -An -tx1 | tr -d ' \n')" = 000000600000000000000001 ] ||
    fail "HiRes was not kept: $(od -An -tx1 Quenvarix.his | head -1)"
passed=$((passed + 1))

scale=1
escape_while_waiting
passed=$((passed + 1))

echo "$passed passed, 0 failed"
