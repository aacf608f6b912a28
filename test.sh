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
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
