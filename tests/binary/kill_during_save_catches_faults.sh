# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The checks of the kill tests catch the faults they are there for: a save without an
# fsync of its temporary file and a save in place, each planted by save_plant.so,
# make tests/binary/kill_during_save.sh and kill_during_recording_save.sh fail with the
# fault's own message.
source "$(dirname "$0")/lib/common.bash"
[ -f "$(dirname "$VIDEO_SPY")/libsave_plant.so" ] || fail "no libsave_plant.so"
for test in kill_during_save kill_during_recording_save; do
    for case in "skip-fsync:without an fsync after its writes" \
        "in-place:(a save in place)"; do
        plant=${case%%:*}
        expected=${case#*:}
        status=0
        QUENVARIX_SAVE_PLANT=$plant bash "$(dirname "$0")/$test.sh" "$@" \
            >"$WORK/out.txt" 2>&1 || status=$?
        [ "$status" != 0 ] || fail "$test: a save with the planted fault $plant passed"
        grep -qF "$expected" "$WORK/out.txt" ||
            fail "$test: the planted fault $plant was not reported as such: $(cat "$WORK/out.txt")"
        echo "$test, $plant: $(grep -m1 '^FAIL' "$WORK/out.txt")"
    done
done
echo "1 passed, 0 failed"
