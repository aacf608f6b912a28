#!/usr/bin/env bash
# Sets everything up, builds the game and its content, and starts it.
#   ./play.sh            with sound
#   ./play.sh --silent   without a sound device (SDL's dummy audio driver)
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
"") ;;
--silent) export SDL_AUDIODRIVER=dummy ;;
*)
    echo "usage: $0 [--silent]" >&2
    exit 2
    ;;
esac

scripts/setup.sh play
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DQUENVARIX_TESTS=OFF -DQUENVARIX_BENCH=OFF >/dev/null
cmake --build build-play -j"$(nproc)"
cd build-play/run

# The game prints only start-up failures; keep a copy to explain a missing sound device.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
./quenvarix | tee "$output" || status=${PIPESTATUS[0]}
if [ "$status" = 1 ] && grep -qx 'Unable to open audio' "$output"; then
    echo "play.sh: no sound device could be opened; run ./play.sh --silent to play without sound." >&2
fi
exit "$status"
