# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The window enlarged to the desktop, in a real X window on a 1920 x 1080 x 24 Xvfb: 4 x
# 320 x 240 and 2 x 640 x 480 both make a 1280 x 960 window, also after the options'
# switch between them; the title is the game's own 1x picture enlarged four times, pixel
# for pixel (at the picture's 16-bit precision, as the two libraries widen colours to
# 24 bits in their own ways); START clicked at its enlarged place starts a game with the pointer warped to
# the enlarged (112, 100); the paddle takes the same places for the same picture positions
# as at 1x; the pointer leaving the window pauses play; the window has its icon. And a play frame of the replay
# tool, presented at 4, is its 1x picture enlarged.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/xvfb.bash"
SNAPSHOT=${4:?"the title snapshot maker is the fourth argument"}
REPLAY="$(dirname "$RUN_DIR")/tools/replay/quenvarix-replay"
RECORDINGS="$(cd "$(dirname "$0")/../../tools/replay/recordings" && pwd)"
export SDL_AUDIODRIVER=dummy
unset QUENVARIX_SCALE
PYTHON=$(pil_python)
FIND_SPRITE="$(cd "$(dirname "$0")" && pwd)/lib/find_sprite.py"
PADDLE=24,16,16,16+56,16,16,16,16,0
PADDLE_ROW=16,216,224,216

# The window's picture in $WORK/shot.png, and taken back to 1x (one pixel of each 4 x 4
# block) in $WORK/shot1.png.
shoot() {
    import -window "$window" "$WORK/shot.png"
    convert "$WORK/shot.png" -sample 25% "$WORK/shot1.png"
}

# Waits (up to about 10 s) until the window shows the title: the 1x picture enlarged four
# times. The first frame comes some time after the window has its size.
wait_for_title() {
    wait_for_picture shoot "$WORK/shot.png" "$WORK/ref4.png" "$1: the title at 4"
}

# True when every pixel of $WORK/shot.png repeats through its block of $1 x $1.
blocky() {
    convert "$WORK/shot.png" -sample "$((100 / $1))%" -sample "$((100 * $1))%" "$WORK/blocks.png"
    [ "$(compare -metric AE "$WORK/shot.png" "$WORK/blocks.png" null: 2>&1)" = 0 ]
}

paddle_at() {
    local found=
    for _ in $(seq 50); do
        shoot
        found=$("$PYTHON" "$FIND_SPRITE" "$WORK/shot1.png" "$WORK/run/quenvarix.dat" 1 \
            "$PADDLE_ROW" "$PADDLE")
        grep -qx "$1 216" <<<"$found" && return 0
        sleep 0.1
    done
    fail "$2: the paddle is not at x $1 but at: ${found:-nowhere}"
}

start_xvfb 1920x1080x24
make_run_dir
cd "$WORK/run"
# Scrolling off, so that every title frame is the same picture.
write_settings Quenvarix.his 0 0 1 1 0 1
"$SNAPSHOT" "$WORK/ref.bmp" || fail "the reference title could not be drawn"
convert "$WORK/ref.bmp" -sample 400% "$WORK/ref4.png"

"$GAME" >"$WORK/out.txt" 2>&1 &
GAME_PID=$!
window=$(game_window) || fail "no game window appeared: $(cat "$WORK/out.txt")"
wait_for_geometry 1280x960 "320 x 240 on 1920 x 1080"
# The window's own icon: SDL 1.2 gives it as a pixmap, sdl12-compat as _NET_WM_ICON.
xprop -id "$window" | grep -Eq '_NET_WM_ICON\(CARDINAL\)|bitmap id # to use for icon' ||
    fail "the window has no icon"
xdotool mousemove --window "$window" 40 40
wait_for_title "at the start"

# OPTIONS, the RESOLUTION row: 640 x 480 at 2, the same window; its picture is the fine
# art (2 x 2 blocks, not 4 x 4); the row again at its place in the 640 x 480 picture: back.
xdotool mousemove --window "$window" $((120 * 4)) $((160 * 4)) click 1
sleep 0.8
xdotool mousemove --window "$window" $((122 * 4)) $((92 * 4)) click 1
for _ in $(seq 50); do
    shoot
    blocky 4 || break
    sleep 0.1
done
blocky 2 && ! blocky 4 || fail "640 x 480 is not shown at 2 ($WORK/shot.png)"
wait_for_geometry 1280x960 "640 x 480 on 1920 x 1080"
xdotool mousemove --window "$window" $((244 * 2)) $((184 * 2)) click 1
for _ in $(seq 50); do
    shoot
    blocky 4 && break
    sleep 0.1
done
blocky 4 || fail "back at 320 x 240, the picture is not shown at 4"
wait_for_geometry 1280x960 "back at 320 x 240"
# OK closes the options: the title again, the pointer away from its buttons.
xdotool mousemove --window "$window" $((124 * 4)) $((220 * 4)) click 1
xdotool mousemove --window "$window" 40 40
wait_for_title "after OK"

# START at its enlarged place: the level set-up warps the pointer to picture (112, 100).
xdotool mousemove --window "$window" $((120 * 4)) $((184 * 4)) click 1
warped=
for _ in $(seq 200); do
    read_pointer
    [ "$PX $PY" = "448 400" ] && warped=1 && break
    sleep 0.02
done
[ -n "$warped" ] || fail "START did not start a game with the pointer at (448, 400): ($PX, $PY)"

# The paddle at the same places as at 1x for the same picture positions, the pointer
# anywhere in the picture pixel's block.
for case in "0 16" "15 16" "150 150" "200 192" "319 192"; do
    read -r pointer expected <<<"$case"
    xdotool mousemove --window "$window" $((pointer * 4 + 3)) $((120 * 4))
    paddle_at "$expected" "picture x $pointer"
done

# The ball sent off, then the pointer out of the window: play stops until it is back.
xdotool mousemove --window "$window" $((112 * 4)) $((120 * 4)) click 1
sleep 0.5
# The pause takes effect when the game reads the pointer's leaving, so the test waits for
# two shots 0.6 s apart to be the same; while play goes on the ball moves between them.
xdotool mousemove 1700 1000
still=
shoot
for _ in $(seq 10); do
    cp "$WORK/shot.png" "$WORK/paused1.png"
    sleep 0.6
    shoot
    [ "$(compare -metric AE "$WORK/paused1.png" "$WORK/shot.png" null: 2>&1)" = 0 ] && still=1 && break
done
[ -n "$still" ] || fail "play went on with the pointer outside the window"
xdotool mousemove --window "$window" $((112 * 4)) $((120 * 4))
moved=
for _ in $(seq 30); do
    sleep 0.1
    shoot
    [ "$(compare -metric AE "$WORK/paused1.png" "$WORK/shot.png" null: 2>&1)" != 0 ] && moved=1 && break
done
[ -n "$moved" ] || fail "play did not go on with the pointer back in the window"

send_close_request "$window"
wait_for_exit "$GAME_PID" 20
GAME_PID=
[ "$EXIT_STATUS" = 0 ] || fail "closing ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"

# 640 x 480 from the settings file: the same window size.
write_settings Quenvarix.his 0 1 1 1 0 1
"$GAME" >"$WORK/out.txt" 2>&1 &
GAME_PID=$!
window=$(game_window) || fail "no game window appeared: $(cat "$WORK/out.txt")"
wait_for_geometry 1280x960 "640 x 480 from the settings on 1920 x 1080"
send_close_request "$window"
wait_for_exit "$GAME_PID" 20
GAME_PID=

# A play frame of the replay tool, presented at 4: the 1x picture enlarged.
"$REPLAY" --write "$WORK/known.rec" "$RECORDINGS/known_game.txt" >/dev/null ||
    fail "the recording could not be made"
QUENVARIX_SCALE=4 "$REPLAY" --content "$RUN_DIR" --final --shots "$WORK/shots" --at 400 --display \
    "$WORK/known.rec" >"$WORK/replay.txt" || fail "the replay failed: $(cat "$WORK/replay.txt")"
[ "$(identify -format '%wx%h' "$WORK/shots/display-000400.png")" = 1280x960 ] ||
    fail "the replay's display is not 1280 x 960"
convert "$WORK/shots/frame-000400.png" -sample 400% "$WORK/frame4.png"
differing=$(compare -metric AE "$WORK/frame4.png" "$WORK/shots/display-000400.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the replay's play frame at 4 differs from its 1x picture in $differing pixels"
echo "1 passed, 0 failed"
