#!/usr/bin/env bash
# Sets everything up, builds the game, its content and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# The unit tests once more under AddressSanitizer and UBSan.
cmake -S . -B build-asan -DQUENVARIX_SANITIZE=ON -DQUENVARIX_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)" --target unit_tests
(cd build-asan && SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 tests/unit_tests --gtest_brief=1)
# The real binary too under AddressSanitizer and UBSan: its tests and the idle title's
# demo, with leak checks (libX11's own leak suppressed); a sanitizer's report ends the
# program with a status of its own, never the 1 of a start-up failure.
cmake --build build-asan -j"$(nproc)" --target quenvarix video_spy title_snapshot frame_spy
ASAN_OPTIONS=verify_asan_link_order=0:fast_unwind_on_malloc=0:exitcode=86 \
    UBSAN_OPTIONS=print_stacktrace=1:exitcode=87 \
    LSAN_OPTIONS=suppressions="$PWD/tests/valgrind/lsan.supp" \
    ctest --test-dir build-asan -R '^(binary|memcheck)\.' --output-on-failure -j"$(nproc)" --timeout 600
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
