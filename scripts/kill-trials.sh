#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The full run of the save's fault tests against a built tree (default build/): 200
# trials of SIGKILL around a save, then the full-disk save, each on the classic SDL and,
# where installed, on sdl12-compat.
#   scripts/kill-trials.sh [BUILD] [TRIALS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/each_sdl_library.bash "${1:-build}"
export QUENVARIX_KILL_TRIALS=${2:-200}

kill_and_full_disk() {
    bash tests/binary/long/kill_at_random.sh "${GAME_ARGS[@]}"
    bash tests/binary/full_disk_save.sh "${GAME_ARGS[@]}"
}
on_each_sdl_library kill_and_full_disk
