# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# A kept game watched again in a real X window under Xvfb: the game of the replay tool's
# kept_game.txt enters a table of low scores and its recording is kept in the run
# directory (made by the replay tool, on the scripted platform); in the real binary key 1
# on the title plays it back (the play field replaces the title), a key ends it, the
# title is back as it was, and closing the window leaves the table and the recording
# as they were.
source "$(dirname "$0")/lib/common.bash"
SNAPSHOT=${4:?"the title snapshot maker is the fourth argument"}
TOOL=${5:?"the replay tool is the fifth argument"}
SCRIPTS="$(cd "$(dirname "$0")/../../tools/replay/recordings" && pwd)"
export SDL_AUDIODRIVER=dummy

XVFB_PID=
game_pid=
cleanup_hooks() { stop_game_and_xvfb "$game_pid"; }
start_xvfb

# Fails unless region WxH+X+Y of the screenshot equals the reference's ($3: "same") or
# differs from it ($3: "differs").
check_region() {
    local name=$1 region=$2 want=$3 differing
    convert "$WORK/ref.bmp" -crop "$region" +repage "$WORK/ref-part.png"
    convert "$WORK/shot.png" -crop "$region" +repage "$WORK/shot-part.png"
    differing=$(compare -metric AE -fuzz 3% "$WORK/ref-part.png" "$WORK/shot-part.png" null: 2>&1) ||
        true
    if [ "$want" = same ]; then
        [ "$differing" = 0 ] || fail "$name ($region) differs from the title in $differing pixels"
    else
        [ "$differing" != 0 ] || fail "$name ($region) still shows the title"
    fi
}

make_run_dir
cd "$WORK/run"
{
    printf '\x00\x00\x00\x60'
    printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01'
    for i in 1 2 3 4 5 6 7 8; do printf 'LOW\x00\x00\x00\x00\x01'; done
} >"$WORK/low.his"
SDL_VIDEODRIVER=dummy "$TOOL" --write "$WORK/kept.qvr" "$SCRIPTS/kept_game.txt"
SDL_VIDEODRIVER=dummy "$TOOL" --final --workdir "$WORK/run" --scores "$WORK/low.his" \
    "$WORK/kept.qvr" >/dev/null
kept=$("$TOOL" --table . | awk '$1 == 1 { print $4 }')
[ -f "$kept" ] || fail "the tool's game kept no recording"
cp Quenvarix.his "$WORK/settings-before"
cp "$kept" "$WORK/recording-before"
"$SNAPSHOT" "$WORK/ref.bmp" || fail "the reference title could not be drawn"

"$GAME" >"$WORK/out.txt" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Quenvarix$' | head -1) ||
    fail "no game window appeared"
xdotool mousemove --window "$window" 10 10
sleep 1
import -window "$window" "$WORK/shot.png"
check_region "logo" 168x74+40+50 same

# Key 1: the best entry's game, from its level banner on.
xdotool key --window "$window" 1
sleep 3
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the replay: $(cat "$WORK/out.txt")"
import -window "$window" "$WORK/shot.png"
check_region "the play field" 168x74+40+50 differs

# A key ends it: the title again.
xdotool key --window "$window" x
sleep 1.5
import -window "$window" "$WORK/shot.png"
check_region "logo" 168x74+40+50 same
check_region "OPTIONS" 80x20+80+150 same
check_region "START" 80x20+80+174 same

send_close_request "$window"
wait_for_exit "$game_pid" 20
game_pid=
[ "$EXIT_STATUS" = 0 ] || fail "closing ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"
cmp -s Quenvarix.his "$WORK/settings-before" ||
    fail "the replay changed the settings file: $(od -An -tx1 Quenvarix.his | head -3)"
cmp -s "$kept" "$WORK/recording-before" || fail "the recording changed"
[ "$(ls Quenvarix-replays)" = "${kept#*/}" ] || fail "recordings now: $(ls Quenvarix-replays)"
echo "1 passed, 0 failed"
