#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Sets everything up, builds the game and its content, and starts it.
#   ./play.sh              with sound, the window as large as fits the desktop
#   ./play.sh --silent     without a sound device (SDL's dummy audio driver)
#   ./play.sh --scale N    the window N times the game's picture (1 to 16)
#   ./play.sh --web        the web page (platform/web/), built and served on 127.0.0.1
#   ./play.sh --web --no-serve   only built: the folder of static files is the last line
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    cat <<USAGE
usage: $0 [--silent] [--scale N]
  --silent   play without a sound device
  --scale N  show the game's picture N times its size in the window (N from 1 to 16;
             1 gives a window of 320 x 240 or 640 x 480); by default the largest size
             that fits the desktop
  --web      build the game for the web and serve the page on 127.0.0.1
  --no-serve with --web: only build it, and print the folder of static files
  --help     show this and end
USAGE
}

web=0 serve=1
while [ $# -gt 0 ]; do
    case $1 in
    --web)
        web=1
        shift
        ;;
    --no-serve)
        serve=0
        shift
        ;;
    --silent)
        export SDL_AUDIODRIVER=dummy
        shift
        ;;
    --scale)
        case ${2:-} in
        [1-9] | 1[0-6]) export QUENVARIX_SCALE=$2 ;;
        *)
            echo "$0: --scale takes a whole number from 1 to 16" >&2
            exit 2
            ;;
        esac
        shift 2
        ;;
    --help | -h)
        usage
        exit 0
        ;;
    *)
        usage >&2
        exit 2
        ;;
    esac
done

if [ "$web" = 1 ]; then
    site=$(platform/web/build.sh | tail -n 1)
    if [ "$serve" = 0 ]; then
        echo "$site"
        exit 0
    fi
    echo "Serving $site; Ctrl-C ends it."
    exec node platform/web/serve.mjs "$site" "${QUENVARIX_WEB_PORT:-8024}"
fi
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
