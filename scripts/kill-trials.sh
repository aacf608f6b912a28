#!/usr/bin/env bash
# The full run of the save's fault tests against a built tree (default build/): 200
# trials of SIGKILL around a save, then the full-disk save, each on the classic SDL and,
# where installed, on sdl12-compat.
#   scripts/kill-trials.sh [BUILD] [TRIALS]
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
    QUENVARIX_KILL_TRIALS=$trials bash tests/binary/long/kill_at_random.sh "${args[@]}"
    bash tests/binary/full_disk_save.sh "${args[@]}"
done
