#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The game binary holds none of the test harness: no symbol that an object of harness/
# defines is defined in it, but the seam's own functions, which the game's real seam
# defines as well. The replay tool, which links the harness, must fail the same check.
# usage: harness_out_of_game.sh GAME_BINARY REPLAY_TOOL --game-objects OBJ... --harness OBJ...
set -euo pipefail
game=$1 tool=$2
shift 2
game_objects=() harness_objects=() into=
for arg in "$@"; do
    case $arg in
    --game-objects) into=game ;;
    --harness) into=harness ;;
    *) if [ "$into" = game ]; then game_objects+=("$arg"); else harness_objects+=("$arg"); fi ;;
    esac
done
[ ${#game_objects[@]} -gt 0 ] && [ ${#harness_objects[@]} -gt 0 ] || { echo "no objects given"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Strong definitions only: an inline function or a template both may instantiate is weak.
strong() { nm -P --defined-only "$@" | awk '$2 ~ /^[TDBRGS]$/ { print $1 }' | sort -u; }
strong -g "${harness_objects[@]}" >"$work/harness"
strong -g "${game_objects[@]}" >"$work/game_own"
comm -23 "$work/harness" "$work/game_own" >"$work/harness_only"
for expected in _Z11ScriptResetv _Z10WatchFramev FrameTrace Script; do
    grep -qx -- "$expected" "$work/harness_only" ||
        { echo "the harness's objects do not define $expected"; exit 2; }
done

# The harness's symbols that BINARY defines, demangled.
held_by() {
    strong "$1" | comm -12 "$work/harness_only" - | c++filt
}
# Guard: a stripped binary would show no symbol at all and pass for the wrong reason.
nm -P --defined-only "$game" >"$work/game_symbols"
grep -q '^_Z17PlatformFrameStep' "$work/game_symbols" ||
    { echo "$game: no symbol table to read"; exit 2; }

held=$(held_by "$game")
if [ -n "$held" ]; then
    echo "$game holds the test harness:"
    sed 's/^/  /' <<<"$held"
    exit 1
fi
[ -n "$(held_by "$tool")" ] || { echo "not caught: the replay tool links the harness"; exit 1; }
echo "harness: the game binary holds none of the $(wc -l <"$work/harness_only") symbols" \
    "that harness/ defines"
