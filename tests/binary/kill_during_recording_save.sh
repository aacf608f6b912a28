# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# SIGKILL at each step of the saves that a new high score starts, in turn: the input
# driver plays a game that scores 950 over a table of lower scores and names it (SIGTERM
# in name entry keeps the entry so far, "A.."), so the game keeps the game's recording as
# Quenvarix-replays/slot-1.qvr, moving the old slot-1.qvr down to slot-2.qvr, and then
# saves "Quenvarix.his". One launch logs the steps (save_fault.so numbers a point before
# and after each open, write, fsync, close and rename in the settings file's directory
# and in Quenvarix-replays/), then one launch per point kills the game there.
# Afterwards, byte for byte: the settings file is the old one before the end of the
# rename over it and the new one from then on; the old recording is slot-1.qvr before
# the end of its move and slot-2.qvr from then on; slot-1.qvr is then missing until the
# rename over it ends and from then on the whole new recording (its date aside); no other
# recording is there; and a table naming the new entry always has its whole recording.
# Every launch also fails on a save in place or on a rename without an fsync of the
# temporary file; QUENVARIX_SAVE_PLANT plants a fault (save_plant.so) for the test that
# proves these checks.
source "$(dirname "$0")/lib/common.bash"
SAVE_FAULT="$(dirname "$VIDEO_SPY")/libsave_fault.so"
[ -f "$SAVE_FAULT" ] || fail "no $SAVE_FAULT"
preload="$INPUT_DRIVER $SAVE_FAULT"
if [ -n "${QUENVARIX_SAVE_PLANT:-}" ]; then
    preload="$INPUT_DRIVER $(dirname "$VIDEO_SPY")/libsave_plant.so $SAVE_FAULT"
fi
REPLAY_TOOL=$5
LOG=$WORK/save.log
GAME_TO_NAMING="5 mouse 120 184;6 click;10 mouse 200 150;6000 signal TERM"
LOW=ZZZ:-1
write_table "$WORK/old.his" "0 0 1 1 1 1" $LOW $LOW $LOW $LOW $LOW $LOW $LOW $LOW
write_table "$WORK/new.his" "0 0 1 1 1 1" A..:950 $LOW $LOW $LOW $LOW $LOW $LOW $LOW
printf 'QVR an older recording, moved down by the new entry\n' >"$WORK/old.qvr"

# One launch in a fresh run directory holding the old files, killed at point $1 (0:
# never). Sets EXIT_STATUS.
save_once() {
    make_run_dir
    cd "$WORK/run"
    cp "$WORK/old.his" Quenvarix.his
    mkdir Quenvarix-replays
    cp "$WORK/old.qvr" Quenvarix-replays/slot-1.qvr
    rm -f "$LOG"
    run_driven "$GAME_TO_NAMING" LD_PRELOAD="$preload" \
        QUENVARIX_SAVE_FAULT=steps QUENVARIX_SAVE_KILL_AT="$1" QUENVARIX_SAVE_LOG="$LOG"
    if grep -q '^FAULT' "$LOG" 2>/dev/null; then
        fail "$(grep '^FAULT' "$LOG")"
    fi
}

# Whether recording $1 is the new one from the launch without a kill, whole: every byte
# the same but the date (bytes 21 to 28 of the header, the moment of the save) and the
# checksum over the file that ends it, and the game's reader accepts it (the checksum
# holds) and plays it to the same end.
is_new_recording() {
    local size
    size=$(stat -c %s "$WORK/new.qvr")
    [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$size" ] &&
        cmp -s <(head -c 20 "$1") <(head -c 20 "$WORK/new.qvr") &&
        cmp -s <(head -c $((size - 8)) "$1" | tail -c +29) \
            <(head -c $((size - 8)) "$WORK/new.qvr" | tail -c +29) &&
        [ "$(final_of "$1")" = "$NEW_FINAL" ]
}

# The end of recording $1 as the game's reader plays it (empty when it refuses it).
final_of() {
    "$REPLAY_TOOL" --final --content "$WORK/run" "$1" 2>/dev/null || true
}

# The recordings now in Quenvarix-replays/, temporary files left by a kill aside.
recordings() {
    (cd Quenvarix-replays && ls -- *.qvr 2>/dev/null) | paste -sd' ' || true
}

# Fails unless file $1 is: "old" (the old recording), "new" or "none".
expect_recording() {
    local file=Quenvarix-replays/$1 want=$2 what=$3
    case "$want" in
    old) cmp -s "$file" "$WORK/old.qvr" || fail "$what: $1 is not the old recording" ;;
    new) is_new_recording "$file" || fail "$what: $1 is not the whole new recording" ;;
    none) [ ! -e "$file" ] || fail "$what: $1 is there: $(od -An -tx1 -N32 "$file")" ;;
    esac
}

save_once 0
[ "$EXIT_STATUS" = 0 ] || fail "the launch without a kill ended with status $EXIT_STATUS"
cmp -s Quenvarix.his "$WORK/new.his" ||
    fail "the launch without a kill saved: $(od -An -tx1 Quenvarix.his)"
expect_recording slot-2.qvr old "without a kill"
cp Quenvarix-replays/slot-1.qvr "$WORK/new.qvr"
NEW_FINAL=$(final_of "$WORK/new.qvr")
[[ "$NEW_FINAL" == "final frames "* ]] ||
    fail "the game's reader refuses the new recording: $("$REPLAY_TOOL" "$WORK/new.qvr" 2>&1 | tail -1)"
[ "$(recordings)" = "slot-1.qvr slot-2.qvr" ] || fail "without a kill: recordings $(recordings)"
cp "$LOG" "$WORK/steps.log"

points=$(grep -c '^[0-9]' "$WORK/steps.log") || true
# The point that ends the rename over $1.
renamed() {
    awk -v name="$1" '$2 == "after" && $3 == "rename" && $4 == name { print $1; exit }' \
        "$WORK/steps.log"
}
moved=$(renamed Quenvarix-replays/slot-2.qvr)
kept=$(renamed Quenvarix-replays/slot-1.qvr)
saved=$(renamed Quenvarix.his)
[ -n "$moved" ] && [ -n "$kept" ] && [ -n "$saved" ] ||
    fail "a rename missing from the steps: $(cat "$WORK/steps.log")"
[ "$kept" -lt "$saved" ] || fail "the table is saved before its recording (points $kept, $saved)"

for point in $(seq "$points"); do
    step=$(awk -v n="$point" '$1 == n { print $2, $3, $4 }' "$WORK/steps.log")
    what="killed at point $point ($step)"
    save_once "$point"
    [ "$EXIT_STATUS" = 137 ] ||
        fail "point $point ($step): the game was not killed there (status $EXIT_STATUS)"
    if [ "$point" -lt "$saved" ]; then
        cmp -s Quenvarix.his "$WORK/old.his" || fail "$what: the old table is not kept"
    else
        cmp -s Quenvarix.his "$WORK/new.his" || fail "$what: the new table is not there"
        # The table names the new entry: its recording must be whole.
        expect_recording slot-1.qvr new "$what, with the new table"
    fi
    if [ "$point" -lt "$moved" ]; then
        expect_recording slot-1.qvr old "$what"
        expect_recording slot-2.qvr none "$what"
        expected="slot-1.qvr"
    else
        expect_recording slot-2.qvr old "$what"
        if [ "$point" -lt "$kept" ]; then
            expect_recording slot-1.qvr none "$what"
            expected="slot-2.qvr"
        else
            expect_recording slot-1.qvr new "$what"
            expected="slot-1.qvr slot-2.qvr"
        fi
    fi
    [ "$(recordings)" = "$expected" ] || fail "$what: recordings $(recordings), not $expected"
done
echo "$points points in the saves, one launch each: the old recording moved down at point" \
    "$moved, the new one whole from point $kept, the new table from point $saved"
cut -d' ' -f2- "$WORK/steps.log" | paste -sd, | sed 's/,/, /g'
echo "1 passed, 0 failed"
