# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Shared by the long trial scripts: the built tree's binary arguments, and a loop that
# runs a command on the classic SDL and then, where installed, on sdl12-compat.
#   source scripts/lib/each_sdl_library.bash BUILD
#   on_each_sdl_library COMMAND [ARGS...]     (GAME_ARGS holds the binary tests' arguments)
build=$(cd "${1:-build}" && pwd)
GAME_ARGS=("$build/run/quenvarix" "$build/run" "$build/tests/libvideo_spy.so"
    "$build/tests/title_snapshot" "$build/tools/replay/quenvarix-replay")

on_each_sdl_library() {
    local compat library
    compat=/usr/lib/$(gcc -print-multiarch)/sdl12-compat
    for library in classic compat; do
        if [ "$library" = compat ]; then
            [ -e "$compat/libSDL-1.2.so.0" ] || continue
            export LD_LIBRARY_PATH=$compat
        fi
        echo "== SDL: $library"
        "$@"
    done
}
