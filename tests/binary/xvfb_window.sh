# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The real binary in a real X window under Xvfb, driven by real input through xdotool:
# the window opens at the size the settings choose and shows the frame art, and Escape
# ends the program with status 0 after writing the 92-byte settings file.
source "$(dirname "$0")/lib/common.bash"
export SDL_AUDIODRIVER=dummy

# Our own X server; it picks a free display number itself.
XVFB_PID=
cleanup_hooks() { stop_game_and_xvfb; }
start_xvfb

# Starts the game, checks its window size and its frame art, then presses Escape.
check_window() {
    local width=$1 height=$2
    "$GAME" >"$WORK/out.txt" 2>&1 &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --name '^Quenvarix$' | head -1) ||
        fail "no game window appeared"
    local geometry
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    [ "$geometry" = "${width}x${height}" ] || fail "window is $geometry, not ${width}x${height}"

    sleep 0.5
    import -window "$window" "$WORK/shot.png"
    # The left wall and the status panel are drawn: neither is a single flat colour,
    # and together they are far from black.
    local wall panel
    wall=$(convert "$WORK/shot.png" -crop "$((width / 20))x${height}+0+0" +repage \
        -format '%k' info:)
    panel=$(convert "$WORK/shot.png" -crop "$((width / 4))x${height}+$((width * 3 / 4))+0" +repage \
        -format '%k %[fx:mean]' info:)
    [ "$wall" -gt 1 ] || fail "left wall is one flat colour"
    [ "${panel%% *}" -gt 1 ] || fail "status panel is one flat colour"
    awk -v m="${panel##* }" 'BEGIN { exit !(m > 0.05) }' || fail "status panel is black"
    cp "$WORK/shot.png" "$WORK/shot-${width}.png"

    xdotool mousemove --window "$window" 10 10 windowfocus --sync "$window" key Escape
    wait_for_exit "$pid" 20
    [ "$EXIT_STATUS" = 0 ] || fail "Escape ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"
    [ "$(stat -c %s Quenvarix.his)" = 92 ] || fail "settings file is not 92 bytes"
}

make_run_dir
cd "$WORK/run"
check_window 320 240
[ "$(head -c 4 Quenvarix.his | od -An -tx1 | tr -d ' ')" = 00000060 ] || fail "bad version"

write_settings Quenvarix.his 0 1 1 1 1 1
check_window 640 480
# The options survive the round trip through the game.
[ "$(head -c 12 Quenvarix.his | od -An -tx1 | tr -d ' \n')" = 000000600000000000000001 ] ||
    fail "HiRes was not saved"
echo "1 passed, 0 failed"
