#!/usr/bin/env bash
# The layering check fails on an include that points up, one that points sideways, and a
# seam call made outside platform/; it passes on the tree as it is. It fails on a write
# to the game's state from render/, direct or through a handle that is not const.
set -euo pipefail
source_dir=$1
check="python3 $source_dir/scripts/check-layers.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in platform gfx store levels audio game render shell; do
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
expect_fault render/exit_door.cpp 'void f() { GameState.Balls[0].X = 1; }' "writes GameState"
expect_fault render/brick_field.cpp 'void f() { ++FrameCounter; }' "writes FrameCounter"
expect_fault render/wall_pieces.cpp 'void f() { BrickGrid[3] -= 1; }' "writes BrickGrid"
expect_fault render/moving_objects.cpp 'void f(Hazard& h) { h.X = 0; }' "takes a Hazard"
expect_fault render/status_display.cpp 'int& f() { int& n = LevelIndex; return n; }' \
    "binds LevelIndex"
expect_fault gfx/blit.cpp '#include "game/game_state.h"' "up from gfx/"
expect_fault audio/sound.cpp '#include "store/settings.h"' "sideways from audio/"
expect_fault render/background.cpp 'static int t = SDL_GetTicks();' "SDL_GetTicks outside"
expect_fault game/game_state.cpp 'void f() { Mix_HaltMusic(); }' "Mix_HaltMusic outside"
echo "layering check catches upward and sideways includes and seam calls"
