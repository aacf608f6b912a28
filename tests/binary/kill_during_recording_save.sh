# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# SIGKILL at each step of the save that a new high score starts, in turn, over a full
# table of kept games with two equal entries (EEE, 600 points) from different games: the
# input driver plays a game that scores 950 and names it (SIGTERM in name entry keeps the
# entry so far, "A.."), so the game writes the game's recording under a name of its own
# in Quenvarix-replays/, saves "Quenvarix.his" (HHH's entry drops out) and removes HHH's
# recording. One launch logs the steps (save_fault.so numbers a point before and after
# each open, write, fsync, close, rename and unlink in the settings file's directory and
# in Quenvarix-replays/), then one launch per point kills the game there. Afterwards, byte
# for byte: the settings file is the old one before the end of the rename over it and the
# new one from then on; the game's own reading of the table (quenvarix-replay --table)
# gives every old entry its own recording and the new entry the whole new recording or,
# before the table names it, nothing. Then a save (Escape on the title) leaves no
# temporary file and no recording that no entry claims, and each entry its own.
# Every launch also fails on a save in place, a recording moved, or a rename without an
# fsync of the temporary file; QUENVARIX_SAVE_PLANT plants a fault (save_plant.so) for the
# test that proves these checks.
source "$(dirname "$0")/lib/common.bash"
SAVE_FAULT="$(dirname "$VIDEO_SPY")/libsave_fault.so"
KEPT_FILES="$(dirname "$VIDEO_SPY")/kept_files"
[ -f "$SAVE_FAULT" ] || fail "no $SAVE_FAULT"
[ -x "$KEPT_FILES" ] || fail "no $KEPT_FILES"
preload="$INPUT_DRIVER $SAVE_FAULT"
if [ -n "${QUENVARIX_SAVE_PLANT:-}" ]; then
    preload="$INPUT_DRIVER $(dirname "$VIDEO_SPY")/libsave_plant.so $SAVE_FAULT"
fi
REPLAY_TOOL=$5
LOG=$WORK/save.log
GAME_TO_NAMING="5 mouse 120 184;6 click;10 mouse 200 150;6000 signal TERM"
OLD="BBB:900 CCC:800 DDD:700 EEE:600 EEE:600 FFF:400 GGG:300 HHH:200"
NEW="A..:950 BBB:900 CCC:800 DDD:700 EEE:600 EEE:600 FFF:400 GGG:300"
# shellcheck disable=SC2086
write_table "$WORK/old.his" "0 0 1 1 1 1" $OLD
# shellcheck disable=SC2086
write_table "$WORK/new.his" "0 0 1 1 1 1" $NEW

# The old table's kept games, one per entry; the two EEE games differ in their dates (the
# older above). OWNER maps each file to the entry it belongs to ("NAME:POINTS#N", N the
# how-manieth equal entry).
mkdir "$WORK/kept"
declare -A OWNER
date=100
for entry in $OLD; do
    name=${entry%:*} points=${entry#*:}
    file=$("$KEPT_FILES" "$WORK/kept" "$points" "$name" "$date")
    nth=1
    for other in "${OWNER[@]}"; do [ "${other%#*}" = "$entry" ] && nth=$((nth + 1)); done
    OWNER[$file]="$entry#$nth"
    date=$((date + 100))
done

# One launch in a fresh run directory holding the old files, killed at point $1 (0:
# never). Sets EXIT_STATUS.
save_once() {
    make_run_dir
    cd "$WORK/run"
    cp "$WORK/old.his" Quenvarix.his
    cp -r "$WORK/kept/Quenvarix-replays" .
    rm -f "$LOG"
    run_driven "$GAME_TO_NAMING" LD_PRELOAD="$preload" \
        QUENVARIX_SAVE_FAULT=steps QUENVARIX_SAVE_KILL_AT="$1" QUENVARIX_SAVE_LOG="$LOG"
    if grep -q '^FAULT' "$LOG" 2>/dev/null; then
        fail "$(grep '^FAULT' "$LOG")"
    fi
}

# The end of recording $1 as the game's reader plays it (empty when it refuses it).
final_of() {
    "$REPLAY_TOOL" --final --content "$WORK/run" "$1" 2>/dev/null || true
}

# Fails unless every entry of the table on disk plays its own game: an old entry its own
# kept game, the new one the whole new recording ($2: "new") or none ($2: "none").
check_owners() {
    local what=$1 new=$2 table slot points name file seen=
    table=$("$REPLAY_TOOL" --table .) || fail "$what: the table could not be read"
    while read -r slot points name file; do
        local entry="$name:$points" nth=1
        for earlier in $seen; do [ "$earlier" = "$entry" ] && nth=$((nth + 1)); done
        seen="$seen $entry"
        local base=${file#Quenvarix-replays/}
        if [ "$entry" = "A..:950" ]; then
            if [ "$new" = none ]; then
                [ "$file" = none ] || fail "$what: the new entry plays $file"
            else
                [ "$file" != none ] && [ -z "${OWNER[$base]:-}" ] &&
                    [ "$(final_of "$file")" = "$NEW_FINAL" ] ||
                    fail "$what: the new entry plays $file, not the whole new recording"
            fi
        else
            [ "${OWNER[$base]:-}" = "$entry#$nth" ] ||
                fail "$what: entry $slot ($entry #$nth) plays $file (${OWNER[$base]:-no old game})"
        fi
    done <<<"$table"
}

# The next save (Escape on the title) in the run directory as the kill left it: nothing
# temporary is left, every recording left is claimed, and the entries keep their games.
check_next_save() {
    local what=$1 new=$2
    run_driven "50 key escape"
    [ "$EXIT_STATUS" = 0 ] || fail "$what, the next save: status $EXIT_STATUS"
    local left
    left=$(ls -A . Quenvarix-replays | grep -E '\.[A-Za-z0-9]{6}$' || true)
    [ -z "$left" ] || fail "$what, the next save left temporary files: $left"
    local claimed
    claimed=$("$REPLAY_TOOL" --table . | awk '$4 != "none" { sub("Quenvarix-replays/", "", $4); print $4 }' | sort)
    [ "$(ls Quenvarix-replays | sort)" = "$claimed" ] ||
        fail "$what, the next save: recordings $(ls Quenvarix-replays | paste -sd' '), claimed $claimed"
    check_owners "$what, after the next save" "$new"
}

save_once 0
[ "$EXIT_STATUS" = 0 ] || fail "the launch without a kill ended with status $EXIT_STATUS"
cmp -s Quenvarix.his "$WORK/new.his" ||
    fail "the launch without a kill saved: $(od -An -tx1 Quenvarix.his)"
new_file=$("$REPLAY_TOOL" --table . | awk '$1 == 1 { print $4 }')
NEW_FINAL=$(final_of "$new_file")
[[ "$NEW_FINAL" == "final frames "* ]] ||
    fail "the game's reader refuses the new recording: $("$REPLAY_TOOL" "$new_file" 2>&1 | tail -1)"
check_owners "without a kill" new
[ "$(ls Quenvarix-replays | wc -l)" = 8 ] || fail "without a kill: $(ls Quenvarix-replays)"
cp "$LOG" "$WORK/steps.log"

points=$(grep -c '^[0-9]' "$WORK/steps.log") || true
# The point that ends the rename over $1 (a name or an extended regular expression).
renamed() {
    awk -v name="$1" '$2 == "after" && $3 == "rename" && $4 ~ name { print $1; exit }' \
        "$WORK/steps.log"
}
kept=$(renamed '^Quenvarix-replays/game-[0-9a-f]+\.qvr$')
saved=$(renamed '^Quenvarix\.his$')
removed=$(awk '$2 == "before" && $3 == "unlink" && $4 ~ /^Quenvarix-replays\// { print $1; exit }' \
    "$WORK/steps.log")
[ -n "$kept" ] && [ -n "$saved" ] && [ -n "$removed" ] ||
    fail "a step missing: $(cat "$WORK/steps.log")"
[ "$kept" -lt "$saved" ] || fail "the table is saved before its recording (points $kept, $saved)"
[ "$saved" -lt "$removed" ] || fail "a recording is removed before the table is saved"

for point in $(seq "$points"); do
    step=$(awk -v n="$point" '$1 == n { print $2, $3, $4 }' "$WORK/steps.log")
    what="killed at point $point ($step)"
    save_once "$point"
    [ "$EXIT_STATUS" = 137 ] ||
        fail "point $point ($step): the game was not killed there (status $EXIT_STATUS)"
    if [ "$point" -lt "$saved" ]; then
        cmp -s Quenvarix.his "$WORK/old.his" || fail "$what: the old table is not kept"
        check_owners "$what" none
        check_next_save "$what" none
    else
        cmp -s Quenvarix.his "$WORK/new.his" || fail "$what: the new table is not there"
        check_owners "$what" new
        check_next_save "$what" new
    fi
done
echo "$points points in the save, one launch each and a save after it: the new recording" \
    "whole from point $kept, the new table from point $saved, removals from point $removed"
cut -d' ' -f2- "$WORK/steps.log" | paste -sd, | sed 's/,/, /g'
echo "1 passed, 0 failed"
