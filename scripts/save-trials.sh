#!/usr/bin/env bash
# The full run of the simultaneous-save trials against a built tree (default build/): two
# copies of the game in one directory saving new high scores at the same moment, 200
# times, on the classic SDL and, where installed, on sdl12-compat.
#   scripts/save-trials.sh [BUILD] [TRIALS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
trials=${2:-200}
args=("$build/run/quenvarix" "$build/run" "$build/tests/libvideo_spy.so")
compat=/usr/lib/$(gcc -print-multiarch)/sdl12-compat
for library in classic compat; do
    if [ "$library" = compat ]; then
        [ -e "$compat/libSDL-1.2.so.0" ] || continue
        export LD_LIBRARY_PATH=$compat
    fi
    echo "== SDL: $library"
    QUENVARIX_SAVE_TRIALS=$trials bash tests/binary/dummy_two_copies.sh "${args[@]}"
done
