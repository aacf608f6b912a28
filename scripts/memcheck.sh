#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The real binary under Valgrind's memcheck, twice side by side in windows of their own
# under Xvfb and without any input: with the first run's defaults (320 x 240) the title
# idles into the demo, the demo plays at least 30 s, ends by itself and the title
# returns; at 640 x 480 the title idles into the demo and the demo plays 30 s. Then each
# window is closed. Fails on any memcheck error outside tests/valgrind/quenvarix.supp.
# Valgrind's logs are kept in build/memcheck/. Takes about three minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quenvarix frame_spy >/dev/null

logs=$PWD/build/memcheck
mkdir -p "$logs"
run() {
    MEMCHECK_LOG="$logs/$1-valgrind.log" bash tests/valgrind/run_memcheck.sh \
        build/run/quenvarix build/run build/tests/valgrind/libframe_spy.so "$@" \
        >"$logs/$1.out" 2>&1
}
run low 30 back &
low=$!
run high 30 &
high=$!
status=0
for mode in low high; do
    pid=$low
    [ "$mode" = high ] && pid=$high
    if wait "$pid"; then
        result=passed
    else
        result=FAILED
        status=1
    fi
    echo "== $mode ($result; valgrind log: $logs/$mode-valgrind.log)"
    cat "$logs/$mode.out"
done
exit $status
