# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# A save on a full disk (every write to a regular file fails, save_fault.so): Escape
# leaves the old settings file as it was, shows "SAVE ERROR" and waits for a key; the key
# then ends the program with status 0. Then a new high score's save on a full disk leaves
# the table and its kept games as they were.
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
stop_game_and_xvfb ""
XVFB_PID=

# A new high score's save on a full disk, over a full table of kept games with two equal
# entries (on the dummy drivers): the recording and the table cannot be written, "SAVE
# ERROR" waits for a key, and afterwards the table, every kept game and every entry's
# claim on it are as they were, with no temporary file left; a save on a disk with room
# then keeps them so too.
KEPT_FILES="$(dirname "$VIDEO_SPY")/kept_files"
REPLAY_TOOL=$5
[ -x "$KEPT_FILES" ] || fail "no $KEPT_FILES"
make_run_dir
cd "$WORK/run"
date=100
for entry in BBB:900 CCC:800 DDD:700 EEE:600 EEE:600 FFF:400 GGG:300 HHH:200; do
    "$KEPT_FILES" . "${entry#*:}" "${entry%:*}" "$date" >/dev/null
    date=$((date + 100))
done
write_table Quenvarix.his "0 0 1 1 1 1" BBB:900 CCC:800 DDD:700 EEE:600 EEE:600 FFF:400 GGG:300 HHH:200
cp Quenvarix.his "$WORK/old.his"
"$REPLAY_TOOL" --table . >"$WORK/claims.txt"
grep -q none "$WORK/claims.txt" && fail "a kept game is not claimed: $(cat "$WORK/claims.txt")"
(cd Quenvarix-replays && md5sum -- *) >"$WORK/kept.md5"
run_driven "5 mouse 120 184;6 click;10 mouse 200 150;6000 signal TERM;6000+50 key space" \
    LD_PRELOAD="$INPUT_DRIVER $SAVE_FAULT" QUENVARIX_SAVE_FAULT=full
[ "$EXIT_STATUS" = 0 ] || fail "the key after a new entry's SAVE ERROR ended with status $EXIT_STATUS"
check_unchanged() {
    cmp -s Quenvarix.his "$WORK/old.his" || fail "$1: the table changed: $(od -An -tx1 Quenvarix.his)"
    (cd Quenvarix-replays && md5sum -c --quiet "$WORK/kept.md5") || fail "$1: a kept game changed"
    [ "$(ls Quenvarix-replays | wc -l)" = 8 ] || fail "$1: recordings $(ls Quenvarix-replays)"
    [ -z "$(ls -A . Quenvarix-replays | grep -E '\.[A-Za-z0-9]{6}$')" ] ||
        fail "$1: temporary files left: $(ls -A . Quenvarix-replays)"
    "$REPLAY_TOOL" --table . | cmp -s - "$WORK/claims.txt" ||
        fail "$1: the entries claim $("$REPLAY_TOOL" --table .)"
}
check_unchanged "a new entry's save on a full disk"
run_driven "50 key escape"
[ "$EXIT_STATUS" = 0 ] || fail "the save after the full disk: status $EXIT_STATUS"
check_unchanged "the save after the full disk"
echo "1 passed, 0 failed"
