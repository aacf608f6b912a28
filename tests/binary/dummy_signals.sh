# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# SIGHUP, SIGINT and SIGTERM end the real binary as a closed window does, saving what it
# saves: during name entry the new entry, in play and in the P pause and the focus pause a
# score that enters the table (with its recording) and the settings, on the title the
# settings. The input driver plays a game on a virtual clock: START, the paddle
# left at x 200 until the lives run out (score 950), then the naming screen, which waits.
source "$(dirname "$0")/lib/common.bash"
GAME_TO_NAMING="5 mouse 120 184;6 click;10 mouse 200 150"
LOW=ZZZ:-1
make_run_dir
cd "$WORK/run"

# Name entry: the entry as named so far ("A..") is saved with the score.
write_table "$WORK/low.his" "0 0 1 1 1 1" $LOW $LOW $LOW $LOW $LOW $LOW $LOW $LOW
write_table "$WORK/entered.his" "0 0 1 1 1 1" A..:950 $LOW $LOW $LOW $LOW $LOW $LOW $LOW
for signal in HUP INT TERM; do
    cp "$WORK/low.his" Quenvarix.his
    run_driven "$GAME_TO_NAMING;6000 signal $signal"
    [ "$EXIT_STATUS" = 0 ] || fail "SIG$signal in name entry: status $EXIT_STATUS"
    cmp Quenvarix.his "$WORK/entered.his" ||
        fail "SIG$signal in name entry saved: $(od -An -tx1 Quenvarix.his)"
done

# A close or a signal in play, in the P pause and in the focus pause, with a score that
# enters the table (370 points by frame 1500): the score is entered as an Escape at once
# in the naming would keep it, "A..", its recording is kept with it and plays back to
# the game's end, and the program ends. A demo enters nothing.
REPLAY_TOOL=$5
write_table "$WORK/at370.his" "0 0 1 1 1 1" A..:370 $LOW $LOW $LOW $LOW $LOW $LOW $LOW
for where in play key-pause focus-pause; do
    for quit in "quit" "signal HUP" "signal INT" "signal TERM"; do
        case "$where" in
        play) script="$GAME_TO_NAMING;1500 $quit" ;;
        key-pause) script="$GAME_TO_NAMING;1500 key p;1500+20 $quit" ;;
        focus-pause) script="$GAME_TO_NAMING;1500 focus 0;1550 $quit" ;;
        esac
        what="$quit in $where"
        cp "$WORK/low.his" Quenvarix.his
        rm -rf Quenvarix-replays
        run_driven "$script"
        [ "$EXIT_STATUS" = 0 ] || fail "$what: status $EXIT_STATUS"
        cmp Quenvarix.his "$WORK/at370.his" || fail "$what saved: $(od -An -tx1 Quenvarix.his)"
        kept=$("$REPLAY_TOOL" --table . | awk '$1 == 1 { print $4 }')
        [ "$kept" != none ] && [ "$(ls Quenvarix-replays)" = "${kept#Quenvarix-replays/}" ] ||
            fail "$what: the entry's recording is $kept among $(ls Quenvarix-replays)"
        "$REPLAY_TOOL" --final --content "$RUN_DIR" "$kept" >/dev/null ||
            fail "$what: the kept game does not play back to its end"
    done
done
cp "$WORK/low.his" Quenvarix.his
rm -rf Quenvarix-replays
run_driven "1500 quit"
[ "$EXIT_STATUS" = 0 ] || fail "a close in the demo: status $EXIT_STATUS"
cmp Quenvarix.his "$WORK/low.his" || fail "a close in the demo saved: $(od -An -tx1 Quenvarix.his)"
[ ! -e Quenvarix-replays ] || fail "a close in the demo kept a recording"

# The pauses and the title: the settings (the default table here) are saved, even when
# the signal comes twice.
write_settings "$WORK/defaults.his" 0 0 1 1 1 1
for where in "key-pause" "focus-pause" "title"; do
    case "$where" in
    key-pause) script="$GAME_TO_NAMING;200 key p;200+20 signal TERM;200+40 signal TERM" ;;
    focus-pause) script="$GAME_TO_NAMING;200 focus 0;250 signal TERM;260 signal TERM" ;;
    title) script="50 signal HUP" ;;
    esac
    rm -f Quenvarix.his
    run_driven "$script"
    [ "$EXIT_STATUS" = 0 ] || fail "a signal on the $where: status $EXIT_STATUS"
    cmp Quenvarix.his "$WORK/defaults.his" || fail "a signal on the $where saved: $(od -An -tx1 Quenvarix.his)"
done
echo "1 passed, 0 failed"
