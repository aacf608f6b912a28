# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Two copies of the real binary in one directory, started together, each reach the naming
# screen with a new high score and save at the same moment, every step of both saves
# slowed (save_fault.so) so that they overlap. Afterwards the file holds both entries and
# nothing else is left beside it: each save merged under the lock and wrote a temporary
# file of its own; both games' recordings are kept in Quenvarix-replays/ under names of
# their own, each claimed by its entry (the later one's date moved on a second when both
# end within the same second), with no temporary file left there either. QUENVARIX_SAVE_TRIALS sets the number of trials (default 4;
# scripts/save-trials.sh runs 200).
source "$(dirname "$0")/lib/common.bash"
SAVE_FAULT="$(dirname "$VIDEO_SPY")/libsave_fault.so"
[ -f "$SAVE_FAULT" ] || fail "no $SAVE_FAULT"
[ -f "$INPUT_DRIVER" ] || fail "no $INPUT_DRIVER"
trials=${QUENVARIX_SAVE_TRIALS:-4}
REPLAY_TOOL=$5
LOW=ZZZ:-1
make_run_dir
cd "$WORK/run"
write_table "$WORK/low.his" "0 0 1 1 1 1" $LOW $LOW $LOW $LOW $LOW $LOW $LOW $LOW
write_table "$WORK/both.his" "0 0 1 1 1 1" A..:950 A..:950 $LOW $LOW $LOW $LOW $LOW $LOW
expected_files=$(printf '%s\n' Quenvarix-replays Quenvarix.his Quenvarix.his.lock data \
    quenvarix.dat)

start_copy() {
    env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        QUENVARIX_DRIVER="5 mouse 120 184;6 click;10 mouse 200 150;6000 signal TERM" \
        QUENVARIX_SAVE_FAULT=slow QUENVARIX_SAVE_DELAY_US=20000 QUENVARIX_SAVE_LOG="$WORK/save.log" \
        LD_PRELOAD="$INPUT_DRIVER:$SAVE_FAULT" "$GAME" >"$WORK/out$1.txt" 2>&1 &
}

overlapped=0
for trial in $(seq "$trials"); do
    cp "$WORK/low.his" Quenvarix.his
    rm -rf "$WORK/save.log" Quenvarix-replays
    start_copy 1
    first=$!
    start_copy 2
    second=$!
    wait_for_exit "$first" 60
    [ "$EXIT_STATUS" = 0 ] || fail "trial $trial: the first copy ended with $EXIT_STATUS"
    wait_for_exit "$second" 60
    [ "$EXIT_STATUS" = 0 ] || fail "trial $trial: the second copy ended with $EXIT_STATUS"
    cmp -s Quenvarix.his "$WORK/both.his" ||
        fail "trial $trial: the file does not hold both entries: $(od -An -tx1 Quenvarix.his)"
    [ "$(ls -A)" = "$expected_files" ] || fail "trial $trial: left beside the file: $(ls -A)"
    # Both games are kept, each claimed by its own entry.
    table=$("$REPLAY_TOOL" --table .)
    first_file=$(awk '$1 == 1 { print $4 }' <<<"$table")
    second_file=$(awk '$1 == 2 { print $4 }' <<<"$table")
    [ "$first_file" != none ] && [ "$second_file" != none ] && [ "$first_file" != "$second_file" ] ||
        fail "trial $trial: the two entries play $first_file and $second_file"
    [ "$(ls -A Quenvarix-replays | sort)" = "$(printf '%s\n' "${first_file#*/}" "${second_file#*/}" | sort)" ] ||
        fail "trial $trial: left among the recordings: $(ls -A Quenvarix-replays)"
    # Both copies log into one file. Had the saves run one after the other, one copy's
    # lock would be taken before the first save ended; two mean the second save began
    # (and waited for the lock) while the first was still under way.
    early=$(sed '/^[0-9]* after rename Quenvarix.his$/q' "$WORK/save.log" |
        grep -c '^[0-9]* before open Quenvarix.his.lock$') || true
    [ "$early" -ge 2 ] && overlapped=$((overlapped + 1))
done
echo "$trials trials of two simultaneous saves, $overlapped of them overlapping: every file held both entries and both recordings"
echo "1 passed, 0 failed"
