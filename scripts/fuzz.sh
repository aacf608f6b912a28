#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan) in their own build
# directory and runs each one.
#   scripts/fuzz.sh                   one million inputs per target
#   scripts/fuzz.sh -runs=200000      any libFuzzer option, e.g. -max_total_time=20
# FUZZ_BUILD_DIR chooses the build directory (default build-fuzz). Each target starts from
# its seeds (tests/fuzz/seeds/NAME) and the inputs that once found a fault
# (tests/fuzz/regressions/NAME, replayed by the unit tests); new finds land in
# BUILD/artifacts/NAME and should be copied into the regressions folder once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

# The targets to run: one name per target of tests/fuzz/CMakeLists.txt (NAME_fuzz).
TARGETS=(
    settings
    replay
    wav
    module
    script
    start_state
)

options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-runs=1000000)

build=${FUZZ_BUILD_DIR:-build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd) # the targets run in scratch directories of their own
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
CXX=clang++ cmake -S tests/fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null

# Each input is saved with an fsync: a memory file system keeps that cheap.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

for name in "${TARGETS[@]}"; do
    corpus="$build/corpus/$name"
    artifacts="$build/artifacts/$name"
    seeds="$repo/tests/fuzz/seeds/$name"
    regressions="$repo/tests/fuzz/regressions/$name"
    mkdir -p "$corpus" "$artifacts" "$seeds" "$regressions"
    echo "fuzzing $name: ${options[*]}"
    # Output of libFuzzer goes to a log; its final figures are shown.
    log="$build/$name.log"
    status=0
    "$build/${name}_fuzz" "${options[@]}" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "$seeds" "$regressions" >"$log" 2>&1 ||
        status=$?
    grep -E '^(Done|stat::|#[0-9]+ *DONE)' "$log" || true
    if [ "$status" != 0 ]; then
        tail -40 "$log"
        echo "fuzzing $name found a fault; the input is in $artifacts" >&2
        exit "$status"
    fi
done
