#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The full run of the simultaneous-save trials against a built tree (default build/): two
# copies of the game in one directory saving new high scores at the same moment, 200
# times, on the classic SDL and, where installed, on sdl12-compat.
#   scripts/save-trials.sh [BUILD] [TRIALS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/each_sdl_library.bash "${1:-build}"
export QUENVARIX_SAVE_TRIALS=${2:-200}
on_each_sdl_library bash tests/binary/dummy_two_copies.sh "${GAME_ARGS[@]}"
