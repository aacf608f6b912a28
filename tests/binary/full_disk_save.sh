# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# A save on a full disk (every write to a regular file fails, save_fault.so): Escape
# leaves the old settings file as it was, shows "SAVE ERROR" and waits for a key; the key
# then ends the program with status 0.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/xvfb.bash"
export SDL_AUDIODRIVER=dummy
SAVE_FAULT="$(dirname "$VIDEO_SPY")/libsave_fault.so"
[ -f "$SAVE_FAULT" ] || fail "no $SAVE_FAULT"

# Pixels of the large font's yellows and whites (green high, blue low) in the box where
# "SAVE ERROR" is drawn at logical (80, 120), 320 x 240 window.
text_pixels() {
    convert "$1" -crop 100x20+76+116 +repage -fx 'g > 0.59 && b < 0.43 ? 1 : 0' \
        -format '%[fx:round(mean * w * h)]' info:
}

start_xvfb
make_run_dir
cd "$WORK/run"
write_settings Quenvarix.his 0 0 1 5 7 9
cp Quenvarix.his "$WORK/old.his"

QUENVARIX_SAVE_FAULT=full LD_PRELOAD="$SAVE_FAULT" "$GAME" >"$WORK/out.txt" 2>&1 &
pid=$!
GAME_PID=$pid
window=$(game_window) || fail "no game window appeared: $(cat "$WORK/out.txt")"
sleep 0.3
import -window "$window" "$WORK/before.png"
press_key "$window" Escape
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game ended after a failed save"
import -window "$window" "$WORK/error1.png"
sleep 0.3
import -window "$window" "$WORK/error2.png"
[ "$(compare -metric AE "$WORK/error1.png" "$WORK/error2.png" null: 2>&1)" = 0 ] ||
    fail "the screen still changes after the failed save"
shown=$(text_pixels "$WORK/error1.png")
[ "$shown" -ge $(($(text_pixels "$WORK/before.png") + 80)) ] ||
    fail "no SAVE ERROR text: $shown font pixels in its box"
cmp -s Quenvarix.his "$WORK/old.his" || fail "the failed save changed the settings file"
[ ! -e Quenvarix.his.new ] || fail "the failed save left its temporary file"

press_key "$window" space
wait_for_exit "$pid" 20
[ "$EXIT_STATUS" = 0 ] || fail "the key after SAVE ERROR ended with status $EXIT_STATUS"
cmp -s Quenvarix.his "$WORK/old.his" || fail "the settings file changed after the failed save"
echo "1 passed, 0 failed"
