#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Soak of the whole program on the replay tool: demo games left to run from the title,
# and games started from the title and driven by seeded random input (pointer, clicks,
# P, Escape, focus loss, late frames; the window closed after the last frame), every
# frame checked against the gameplay invariants (objects inside their areas, counts in
# their tables, BricksLeft against the grid, lives and score in range).
#
#   scripts/soak.sh TOOL CONTENT_DIR [TOTAL_FRAMES [FRAMES_PER_RUN [FIRST_SEED]]]
#
# Defaults: one hour of game time (180000 frames at 50 per second), 5000 input frames per
# run, seeds from 1. For each seed s in turn: a random-input game at 320 x 240, one at
# 640 x 480, and a demo session (no input at all: the demo starts after 900 idle frames
# and comes back to the title), until the presented frames reach TOTAL_FRAMES.
# Random input can leave its last P unanswered; the P pause ignores the window's close
# button, so the tool answers it with a P after 50 frames of close requests. A run the
# tool still has to cut short inside the pause is counted as such, not as a fault. Any
# other failure stops the soak with the seed, the frame and the recording kept for replay.
set -euo pipefail
tool=$1
content=$2
total=${3:-180000}
per_run=${4:-5000}
seed=${5:-1}
# The sanitizers stop the run at their first report; leaks at exit are not play faults.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
here=$(cd "$(dirname "$0")/.." && pwd)
recordings=$here/tools/replay/recordings
keep=${SOAK_KEEP:-$(mktemp -d)}
mkdir -p "$keep"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

frames=0
runs=0
first_seed=$seed
cut_in_pause=0
began=$(date +%s)
while [ "$frames" -lt "$total" ]; do
    for kind in random hires demo; do
        recording=$tmp/$kind-$seed.qvr
        if [ "$kind" = random ]; then
            "$tool" --random "$recording" --frames "$per_run" --seed "$seed" \
                --after "$recordings/start_game.txt"
        elif [ "$kind" = hires ]; then
            "$tool" --random "$recording" --frames "$per_run" --seed "$seed" \
                --after "$recordings/start_game_hires.txt"
        else
            printf 'seed %d\nframes %d\n' "$seed" "$per_run" >"$tmp/demo.txt"
            "$tool" --write "$recording" "$tmp/demo.txt"
        fi
        status=0
        "$tool" --check --content "$content" "$recording" >"$tmp/out" 2>"$tmp/err" || status=$?
        final=$(grep '^final ' "$tmp/out" || true)
        presented=$(sed -n 's/^final frames \([0-9]*\) .*/\1/p' <<<"$final")
        presented=${presented:-0}
        last_music=$(grep '^music ' "$tmp/out" | tail -n 1 | cut -d' ' -f3 || true)
        runs=$((runs + 1))
        frames=$((frames + presented))
        if [ "$status" -eq 0 ]; then
            echo "$kind seed $seed: $presented frames"
        elif [ "$status" -eq 2 ] && grep -q "did not end" "$tmp/err" &&
            [ "$last_music" = PauseMusic ]; then
            cut_in_pause=$((cut_in_pause + 1))
            echo "$kind seed $seed: $presented frames, cut short in the P pause"
        else
            cp "$recording" "$keep/"
            echo "FAULT: $kind seed $seed, exit $status after $presented frames:" >&2
            cat "$tmp/err" >&2
            grep -v '^frame ' "$tmp/out" | tail -n 5 >&2
            echo "recording kept: $keep/$(basename "$recording")" >&2
            exit 1
        fi
        if [ "$frames" -ge "$total" ]; then
            break 2
        fi
    done
    seed=$((seed + 1))
done
echo "soak: $frames frames in $runs runs, seeds $first_seed-$seed, $cut_in_pause cut short in" \
    "the P pause, $(($(date +%s) - began)) s, no invariant broken"
