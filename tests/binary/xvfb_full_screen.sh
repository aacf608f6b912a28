# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Full screen on a 1920 x 1080 x 24 Xvfb with a window manager (openbox): the settings'
# full screen shows the title at the largest factor, 4, centred at (320, 60) on black,
# the 1x picture enlarged pixel for pixel (at its 16-bit precision), with no change of the
# display's mode; W brings the 1280 x 960 window back and W again full screen; START
# clicked at its place in the enlarged picture starts a game.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/xvfb.bash"
SNAPSHOT=${4:?"the title snapshot maker is the fourth argument"}
export SDL_AUDIODRIVER=dummy
unset QUENVARIX_SCALE
PYTHON=$(pil_python)
FIND_SPRITE="$(cd "$(dirname "$0")" && pwd)/lib/find_sprite.py"
PADDLE=24,16,16,16+56,16,16,16,16,0
PADDLE_ROW=16,216,224,216
command -v openbox >/dev/null || fail "no openbox (scripts/setup.sh test installs it)"

# The display's picture: the root window, and the part where the picture lies taken back
# to 1x (one pixel of each 4 x 4 block).
shoot() {
    import -window root "$WORK/root.png"
    convert "$WORK/root.png" -crop 1280x960+320+60 +repage "$WORK/picture.png"
    convert "$WORK/picture.png" -sample 25% "$WORK/picture1.png"
}

# Waits (up to about 10 s) until the display shows the full-screen title: the 1x picture
# enlarged at (320, 60). Its first frame there comes only after SDL_SetVideoMode has
# returned, and SDL 1.2 throws away the events queued while it switches into or out of
# full screen, so input sent before that would be lost.
wait_for_full_screen_title() {
    wait_for_picture shoot "$WORK/picture.png" "$WORK/ref4.png" "$1: the full-screen title"
}

# The same in the window: its own picture is the 1x picture enlarged.
shoot_window() { import -window "$window" "$WORK/window.png"; }
wait_for_window_title() {
    wait_for_picture shoot_window "$WORK/window.png" "$WORK/ref4.png" "$1: the window's title"
}

# The screen's size as the X server reports it: it must never change.
screen_size() { xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) pixels.*/\1/p'; }

start_xvfb_with_window_manager 1920x1080x24

make_run_dir
cd "$WORK/run"
# Scrolling off, so that every title frame is the same picture; full screen.
write_settings Quenvarix.his 1 0 1 1 0 1
"$SNAPSHOT" "$WORK/ref.bmp" || fail "the reference title could not be drawn"
convert "$WORK/ref.bmp" -sample 400% "$WORK/ref4.png"

"$GAME" >"$WORK/out.txt" 2>&1 &
GAME_PID=$!
window=$(game_window) || fail "no game window appeared: $(cat "$WORK/out.txt")"
xdotool mousemove $((320 + 40)) $((60 + 40))
wait_for_full_screen_title "at the start"
[ "$(screen_size)" = 1920x1080 ] || fail "the display's mode changed to $(screen_size)"
convert "$WORK/root.png" -fill black -draw "rectangle 320,60 1599,1019" "$WORK/border.png"
[ "$(convert "$WORK/border.png" -format '%[fx:maxima]' info:)" = 0 ] ||
    fail "the border around the picture is not black ($WORK/root.png)"

# W: the window at its size; W again: full screen, the display's mode as it was.
# The window reaches its new size before SDL has finished the switch (and dropped the
# events queued meanwhile), so each next input waits for the game's own frame.
xdotool key w
wait_for_geometry 1280x960 "after W"
wait_for_window_title "after W"
xdotool key w
wait_for_geometry 1920x1080 "after W again"
wait_for_full_screen_title "after W again"
[ "$(screen_size)" = 1920x1080 ] || fail "the display's mode changed to $(screen_size)"

# START at its place in the enlarged picture starts a game: the paddle shows. (In play
# SDL 1.2 keeps a hidden pointer of a full screen relative, so the pointer's own place
# means nothing there; the mapping through the border is tested headless.)
xdotool mousemove $((320 + 120 * 4)) $((60 + 184 * 4)) click 1
found=
for _ in $(seq 50); do
    shoot
    found=$("$PYTHON" "$FIND_SPRITE" "$WORK/picture1.png" "$WORK/run/quenvarix.dat" 1 \
        "$PADDLE_ROW" "$PADDLE")
    [ -n "$found" ] && break
    sleep 0.1
done
[ -n "$found" ] || fail "START clicked in full screen did not start a game ($WORK/root.png)"

send_close_request "$window"
wait_for_exit "$GAME_PID" 20
GAME_PID=
[ "$EXIT_STATUS" = 0 ] || fail "closing ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"
echo "1 passed, 0 failed"
