#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The layering check fails on an include that points up, one that points sideways,
# includes that close a circle (inside one folder too), a seam call or a presentation made
# outside platform/, SDL's event vocabulary above the seam, an SDL header in game/, a way
# around the const view of the game's state in render/ or shell/, a seam call from
# render/, and a call from a lower folder to a function that only a higher folder (the
# test harness among them) or tools/ defines; it passes on the tree as it is. (A write
# to the game's state from render/ or shell/ does not compile: read_only.sh.)
set -euo pipefail
source_dir=$1
compiler=${2:-c++}
check="python3 $source_dir/scripts/check-layers.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in platform gfx store levels audio game render shell harness; do
    cp -r "$source_dir/$folder" "$work/"
done
$check "$work" >/dev/null

expect_fault() {
    local file=$1 line=$2 words=$3
    cp "$work/$file" "$work/$file.orig"
    printf '%s\n' "$line" >>"$work/$file"
    if output=$($check "$work"); then
        echo "not caught: $line in $file"
        exit 1
    fi
    grep -q "$words" <<<"$output" || { echo "wrong report: $output"; exit 1; }
    mv "$work/$file.orig" "$work/$file"
}
expect_fault render/exit_door.cpp 'void f() { writable::GameState.Lives = 0; }' \
    "exit_door.cpp: uses writable, around the const view"
expect_fault shell/play_loop.cpp \
    'void f() { const_cast<GameStateRecord&>(GameState).LapCount++; }' \
    "play_loop.cpp: uses const_cast, around the const view"
expect_fault game/bricks.cpp '#include "game/ball.h"' \
    "circle: game/ball -> game/bricks -> game/ball"
expect_fault gfx/surfaces.cpp '#include "gfx/screen.h"' \
    "circle: gfx/screen -> gfx/surfaces -> gfx/screen"
expect_fault gfx/blit.cpp '#include "game/game_state.h"' "up from gfx/"
expect_fault audio/sound.cpp '#include "store/settings.h"' "sideways from audio/"
expect_fault render/background.cpp 'static int t = SDL_GetTicks();' "SDL_GetTicks outside"
expect_fault game/game_state.cpp 'void f() { Mix_HaltMusic(); }' "Mix_HaltMusic outside"
expect_fault render/background.cpp 'void f() { SDL_Flip(Screen); }' "SDL_Flip outside"
expect_fault render/background.cpp 'void f() { PlatformFlip(); }' \
    "background.cpp: calls PlatformFlip; the drawing neither presents"
expect_fault game/demo.cpp 'static SDL_Event pending;' "SDL_Event above the seam"
expect_fault shell/front_end.cpp 'static int k = SDLK_q;' "SDLK_q above the seam"
expect_fault game/demo.cpp '#include <SDL.h>' "demo.cpp: reaches <SDL.h>; game/ uses no"
expect_fault game/demo.cpp '#include "gfx/screen.h"' "demo.cpp: reaches <SDL.h>; game/ uses no"
expect_fault shell/play_loop.cpp '#include "harness/frame_trace.h"' "up from shell/"

# Calls between folders, read from object files laid out as the build lays them out.
objects=$work/objects
plant() { # folder, name, code
    mkdir -p "$objects/CMakeFiles/planted.dir/$1"
    printf '%s\n' "$3" >"$work/$2.cpp"
    "$compiler" -c "$work/$2.cpp" -o "$objects/CMakeFiles/planted.dir/$1/$2.cpp.o"
}
plant platform seam 'int SeamValue() { return 1; }'
plant shell loop 'int SeamValue(); int LoopStep() { return SeamValue(); }'
plant tools tool 'int ToolHook() { return 2; }'
plant harness watch 'int WatchHook() { return 3; }'
$check "$work" --objects "$objects"/CMakeFiles/planted.dir/*/*.o >/dev/null
expect_call_fault() { # folder, name, code, words
    plant "$1" "$2" "$3"
    if output=$($check "$work" --objects "$objects"/CMakeFiles/planted.dir/*/*.o); then
        echo "not caught: $3 in $1/"
        exit 1
    fi
    grep -q "$4" <<<"$output" || { echo "wrong report: $output"; exit 1; }
    rm "$objects/CMakeFiles/planted.dir/$1/$2.cpp.o"
}
expect_call_fault platform upcall 'int LoopStep(); int Tick() { return LoopStep(); }' \
    "platform/upcall.cpp.o: uses LoopStep(), defined only in shell/"
expect_call_fault game hook 'int ToolHook(); int Step() { return ToolHook(); }' \
    "game/hook.cpp.o: uses ToolHook(), defined only in tools/"
expect_call_fault render watched 'int WatchHook(); int Draw() { return WatchHook(); }' \
    "render/watched.cpp.o: uses WatchHook(), defined only in harness/"
echo "layering check catches upward and sideways includes and calls, circles, ways around the"
echo "const view, seam calls, SDL events"
