# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# SIGKILL at random moments around the save that Escape starts: afterwards
# "Quenvarix.his" is always the old file or the new one, whole (92 bytes), never missing,
# short or a mixture. Every other trial slows each step of the save (save_fault.so) and
# kills within it or just after it; the others kill at any moment in the 250 ms after
# the key. Every save is also checked for its order (a save in place, a rename without
# an fsync). QUENVARIX_KILL_TRIALS sets the number of trials (default 200); run by
# scripts/kill-trials.sh, while the test command kills at each step in turn
# (tests/binary/kill_during_save.sh).
source "$(dirname "$0")/../lib/common.bash"
source "$(dirname "$0")/../lib/xvfb.bash"
export SDL_AUDIODRIVER=dummy
SAVE_FAULT="$(dirname "$VIDEO_SPY")/libsave_fault.so"
[ -f "$SAVE_FAULT" ] || fail "no $SAVE_FAULT"
trials=${QUENVARIX_KILL_TRIALS:-200}

start_xvfb
make_run_dir
cd "$WORK/run"
# The old file holds options above 1, which load as 1: the new file differs from it.
write_settings "$WORK/old.his" 0 0 1 5 7 9
write_settings "$WORK/new.his" 0 0 1 1 1 1

before=0 during=0 after=0 ended=0 kept_old=0 got_new=0
for trial in $(seq "$trials"); do
    cp "$WORK/old.his" Quenvarix.his
    rm -f "$WORK/save.log"
    fault=
    [ $((trial % 2)) = 1 ] && fault=slow
    QUENVARIX_SAVE_FAULT=$fault QUENVARIX_SAVE_DELAY_US=10000 QUENVARIX_SAVE_LOG="$WORK/save.log" LD_PRELOAD="$SAVE_FAULT" \
        "$GAME" >"$WORK/out.txt" 2>&1 &
    pid=$!
    GAME_PID=$pid
    window=$(game_window) || fail "trial $trial: no game window appeared: $(cat "$WORK/out.txt")"
    press_key "$window" Escape
    if [ "$fault" = slow ]; then
        # A moment within the slowed save (five steps of 10 ms) or just after it.
        for _ in $(seq 2500); do
            [ -e "$WORK/save.log" ] && break
            sleep 0.002
        done
        sleep "$(printf '0.%03d' $((RANDOM % 60)))"
    else
        # The save begins some 80 ms after the key and the game ends some 200 ms later.
        sleep "$(printf '0.%03d' $((RANDOM % 250)))"
    fi
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
    else
        ended=$((ended + 1))
    fi
    wait "$pid" 2>/dev/null || true

    [ -e Quenvarix.his ] || fail "trial $trial: the settings file is missing"
    size=$(stat -c %s Quenvarix.his)
    [ "$size" = 92 ] || fail "trial $trial: the settings file has $size bytes"
    if cmp -s Quenvarix.his "$WORK/old.his"; then
        kept_old=$((kept_old + 1))
    elif cmp -s Quenvarix.his "$WORK/new.his"; then
        got_new=$((got_new + 1))
    else
        fail "trial $trial: the settings file is neither the old nor the new one"
    fi
    if grep -q '^FAULT' "$WORK/save.log" 2>/dev/null; then
        fail "trial $trial: $(grep '^FAULT' "$WORK/save.log")"
    fi
    if [ "$fault" = slow ]; then
        if [ ! -s "$WORK/save.log" ]; then
            before=$((before + 1))
        elif grep -q ' after rename Quenvarix.his$' "$WORK/save.log"; then
            after=$((after + 1))
        else
            during=$((during + 1))
        fi
    fi
done
echo "$trials trials: $kept_old kept the old file, $got_new have the new one; of the $(((trials + 1) / 2)) slowed saves $before were killed before the" \
    "save, $during inside it, $after after it; $ended games had ended before the kill"
echo "1 passed, 0 failed"
