#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The drawing only reads the game and the loops change it only through its steps, by the
# compiler: a file of render/ or shell/ with a planted write to the game's state, a
# std::swap or memset of it, or (in render/) a call of a game step does not compile with
# the build's definitions for its folder; the same file with a planted read does.
# usage: read_only.sh SOURCE_DIR COMPILER "DRAWING_DEFINITIONS" "LOOP_DEFINITIONS" "INCLUDE_DIRS"
set -euo pipefail
source_dir=$1
compiler=$2
IFS=';' read -ra drawing <<<"$3"
IFS=';' read -ra loops <<<"$4"
IFS=';' read -ra includes <<<"$5"
flags=(-std=c++20 -fsyntax-only -I"$source_dir")
for dir in "${includes[@]}"; do
    flags+=(-isystem "$dir")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Compiles $2 of the tree with the game's state header and the code $3 added at its end,
# with the definitions named by $1 (drawing or loops).
compile() {
    local -n definitions=$1
    cp "$source_dir/$2" "$work/planted.cpp"
    printf '#include "game/game_state.h"\n%s\n' "$3" >>"$work/planted.cpp"
    "$compiler" "${flags[@]}" "${definitions[@]/#/-D}" "$work/planted.cpp" 2>&1
}
expect_error() { # definitions, file, code, words of the compiler's error
    local output
    if output=$(compile "$1" "$2" "$3"); then
        echo "compiles: $3 in $2"
        exit 1
    fi
    grep -Eq "$4" <<<"$output" || { echo "wrong error for $3 in $2: $output"; exit 1; }
}
expect_clean() { # definitions, file, code
    local output
    output=$(compile "$1" "$2" "$3") || { echo "does not compile: $3 in $2: $output"; exit 1; }
}

read_only='read-only|discards|const'
expect_error drawing render/exit_door.cpp 'void f() { GameState.Balls[0].X = 1; }' "$read_only"
expect_error drawing render/exit_door.cpp 'void f() { (GameState).Lives = 0; }' "$read_only"
expect_error drawing render/status_display.cpp \
    $'#include <utility>\nvoid f() { std::swap(GameState.Score, GameState.SavedScore); }' \
    "swap"
expect_error drawing render/background.cpp \
    $'#include <cstring>\nvoid f() { std::memset(&GameState, 0, sizeof GameState); }' "$read_only"
expect_error drawing render/background.cpp \
    $'#include <algorithm>\n#include "levels/level_data.h"\nvoid f() { std::fill(BrickGrid, BrickGrid + 4, 0); }' "$read_only"
expect_error drawing render/brick_field.cpp 'void f() { ++FrameCounter; }' "$read_only"
expect_error drawing render/wall_pieces.cpp \
    $'#include "levels/level_data.h"\nvoid f() { BrickGrid[3] -= 1; }' "$read_only"
expect_error drawing render/object_shadows.cpp 'int& f() { int& n = LevelIndex; return n; }' \
    "$read_only"
expect_error drawing render/moving_objects.cpp \
    'void f() { *reinterpret_cast<int*>(&GameState.Score) = 0; }' "casts away|$read_only"
expect_error drawing render/moving_objects.cpp 'void f() { SpeedFactor = 2; }' "$read_only"
expect_error drawing render/moving_objects.cpp \
    $'#include "platform/input.h"\nvoid f() { MouseX = 0; }' "$read_only"
expect_error drawing render/front_end_screens.cpp \
    $'#include "store/settings.h"\nvoid f() { GameSettings.Music = 0; }' "$read_only"
expect_error drawing render/paddle_drawing.cpp \
    $'#include "game/lives.h"\nvoid f() { LoseLife(); }' "LoseLife.*not declared"
expect_error drawing render/background.cpp \
    $'#include "game/scroll.h"\nvoid f() { AdvanceScroll(); }' "AdvanceScroll.*not declared"
expect_error loops shell/play_loop.cpp 'void f() { GameState.LapCount++; }' "$read_only"
expect_error loops shell/front_end.cpp 'void f() { LevelIndex = 0; }' "$read_only"
expect_error loops shell/play_loop.cpp \
    $'#include <utility>\nvoid f() { std::swap(GameState.Score, GameState.SavedScore); }' \
    "swap"
expect_error loops shell/replay_playback.cpp \
    $'#include "game/level_rules.h"\nvoid f() { LevelRules = 1; }' "$read_only"

expect_clean drawing render/paddle_drawing.cpp \
    $'#include "levels/level_data.h"\nint f() { return GameState.Score + LevelIndex + BrickGrid[0] + PaddleInPlay(); }'
expect_clean loops shell/play_loop.cpp \
    'void f() { if (GameState.Lives > 0 && StepToNextLevel()) { StartNextLap(); } }'
echo "a write to the game's state from render/ or shell/, or a game step called from render/,"
echo "does not compile; a read does"
