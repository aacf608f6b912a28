# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# SIGKILL at each step of the save that Escape starts, in turn: one launch logs the
# save's steps (save_fault.so numbers a point before and after each open, write, fsync,
# close and rename in the settings file's directory), then one launch per point kills
# the game there. Afterwards "Quenvarix.his" is the old file byte for byte when the kill
# came before the rename over it ended, and the new file byte for byte from then on.
# Every launch also fails on a save in place or on a rename without an fsync of the
# temporary file. QUENVARIX_SAVE_PLANT plants a fault (save_plant.so) for the test that
# proves these checks; scripts/kill-trials.sh kills at random moments instead.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/xvfb.bash"
export SDL_AUDIODRIVER=dummy
SAVE_FAULT="$(dirname "$VIDEO_SPY")/libsave_fault.so"
[ -f "$SAVE_FAULT" ] || fail "no $SAVE_FAULT"
preload=$SAVE_FAULT
if [ -n "${QUENVARIX_SAVE_PLANT:-}" ]; then
    preload="$(dirname "$VIDEO_SPY")/libsave_plant.so $SAVE_FAULT"
fi
LOG=$WORK/save.log

start_xvfb
# The old file holds options above 1, which load as 1: the new file differs from it.
write_settings "$WORK/old.his" 0 0 1 5 7 9
write_settings "$WORK/new.his" 0 0 1 1 1 1

# One launch in a fresh run directory holding the old file: Escape, then the game ends
# by itself or is killed at point $1 (0: never). Sets EXIT_STATUS.
save_once() {
    make_run_dir
    cd "$WORK/run"
    cp "$WORK/old.his" Quenvarix.his
    rm -f "$LOG"
    QUENVARIX_SAVE_FAULT=steps QUENVARIX_SAVE_KILL_AT=$1 QUENVARIX_SAVE_LOG=$LOG \
        LD_PRELOAD="$preload" "$GAME" >"$WORK/out.txt" 2>&1 &
    GAME_PID=$!
    local window
    window=$(game_window) || fail "point $1: no game window appeared: $(cat "$WORK/out.txt")"
    press_key "$window" Escape
    wait_for_exit "$GAME_PID" 20
    GAME_PID=
    if grep -q '^FAULT' "$LOG" 2>/dev/null; then
        fail "$(grep '^FAULT' "$LOG")"
    fi
}

# Whether the settings file is now the one named $1 (old or new), byte for byte.
settings_are() {
    cmp -s Quenvarix.his "$WORK/$1.his"
}

save_once 0
[ "$EXIT_STATUS" = 0 ] || fail "the save without a kill ended with status $EXIT_STATUS"
settings_are new || fail "the save without a kill did not write the new file"
cp "$LOG" "$WORK/steps.log"
points=$(grep -c '^[0-9]' "$WORK/steps.log") || true
renamed=$(awk '$2 == "after" && $3 == "rename" && $4 == "Quenvarix.his" { print $1; exit }' \
    "$WORK/steps.log")
[ -n "$renamed" ] || fail "no rename over the settings file: $(cat "$WORK/steps.log")"

for point in $(seq "$points"); do
    step=$(awk -v n="$point" '$1 == n { print $2, $3, $4 }' "$WORK/steps.log")
    save_once "$point"
    [ "$EXIT_STATUS" = 137 ] ||
        fail "point $point ($step): the game was not killed there (status $EXIT_STATUS)"
    if [ "$point" -lt "$renamed" ]; then
        settings_are old || fail "killed at point $point ($step): the old file is not kept"
    else
        settings_are new || fail "killed at point $point ($step): the new file is not there"
    fi
done
echo "$points points in the save: killed before the end of the rename (points 1 to" \
    "$((renamed - 1))) the old file stayed, from point $renamed on the new one was there"
cut -d' ' -f2- "$WORK/steps.log" | paste -sd, | sed 's/,/, /g'
echo "1 passed, 0 failed"
