# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The front end of the real binary in a real X window under Xvfb, driven by xdotool:
# the title matches, region by region, the picture the game's own code draws headless;
# OPTIONS and the RESOLUTION row switch the window to 640 x 480 and back; closing the
# window ends the program with status 0 and writes the settings file with the changes.
# Also prints the front end's CPU use over 10 seconds (not a pass condition).
source "$(dirname "$0")/lib/common.bash"
SNAPSHOT=${4:?"the title snapshot maker is the fourth argument"}
export SDL_AUDIODRIVER=dummy

XVFB_PID=
game_pid=
cleanup_hooks() { stop_game_and_xvfb "$game_pid"; }
start_xvfb

# Fails unless region WxH+X+Y of the screenshot equals the reference's (16-bit colours,
# so a small fuzz absorbs the two ways of widening them to 24 bits).
compare_region() {
    local name=$1 region=$2 differing
    convert "$WORK/ref.bmp" -crop "$region" +repage "$WORK/ref-part.png"
    convert "$WORK/shot.png" -crop "$region" +repage "$WORK/shot-part.png"
    differing=$(compare -metric AE -fuzz 3% "$WORK/ref-part.png" "$WORK/shot-part.png" null: 2>&1) ||
        true
    [ "$differing" = 0 ] || fail "$name ($region) differs from the reference in $differing pixels"
}

make_run_dir
cd "$WORK/run"
# Scrolling off, so that every title frame is the same picture.
write_settings Quenvarix.his 0 0 1 1 0 1
"$SNAPSHOT" "$WORK/ref.bmp" || fail "the reference title could not be drawn"

"$GAME" >"$WORK/out.txt" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Quenvarix$' | head -1) ||
    fail "no game window appeared"
wait_for_geometry 320x240
xdotool mousemove --window "$window" 10 10
sleep 1
import -window "$window" "$WORK/shot.png"
compare_region "left wall" 16x240+0+0
compare_region "top wall" 208x16+16+0
compare_region "right wall and panel" 96x240+224+0
compare_region "logo" 168x74+40+50
compare_region "OPTIONS" 80x20+80+150
compare_region "START" 80x20+80+174
compare_region "notice and version lines" 160x20+64+218
compare_region "whole screen" 320x240+0+0

# CPU time of the idle title over 10 seconds, in percent of one core.
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
echo "front end CPU use over 10 s: $(awk -v t=$((after - before)) -v hz="$hz" \
    'BEGIN { printf "%.1f", 100 * t / hz / 10 }') % of one core"

# OPTIONS, then the RESOLUTION row: 640 x 480; the row again, at its doubled place: back.
xdotool mousemove --window "$window" 120 160 click 1
sleep 0.8
xdotool mousemove --window "$window" 122 92 click 1
wait_for_geometry 640x480
sleep 0.5
xdotool mousemove --window "$window" 244 184 click 1
wait_for_geometry 320x240
sleep 0.3

# The window's close button: the settings are saved with the changes kept.
rm -f Quenvarix.his
send_close_request "$window"
wait_for_exit "$game_pid" 20
game_pid=
[ "$EXIT_STATUS" = 0 ] || fail "closing ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"
[ "$(stat -c %s Quenvarix.his 2>/dev/null)" = 92 ] || fail "closing did not save the settings"
[ "$(head -c 28 Quenvarix.his | od -An -tx1 | tr -d ' \n')" = \
    00000060000000000000000000000001000000010000000000000001 ] ||
    fail "saved settings: $(od -An -tx1 Quenvarix.his | head -2)"
echo "1 passed, 0 failed"
