#!/usr/bin/env bash
# Sets everything up, builds the game and its content, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh play
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DQUENVARIX_TESTS=OFF -DQUENVARIX_BENCH=OFF >/dev/null
cmake --build build-play -j"$(nproc)"
cd build-play/run
exec ./quenvarix
