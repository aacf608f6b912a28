#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Plays the module through SDL_mixer (libmikmod) into SDL's disk audio writer and checks
# that what comes out is music, not silence.
set -u
check=$1 run_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The disk writer waits 10 ms per 4096-frame buffer, so 1.5 s of play gives some 25 s of music.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/out.raw SDL_DISKAUDIODELAY=10 \
    "$check" "$run_dir" 1500 2>/dev/null || exit 1
sox -t raw -r 22050 -e signed -b 16 -B -c 2 "$work/out.raw" "$work/out.wav" || exit 1
length=$(soxi -D "$work/out.wav")
rms=$(sox "$work/out.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
echo "SDL_mixer played $length s, RMS $rms"
awk -v l="$length" -v r="$rms" 'BEGIN {exit !(l > 2 && r > 0.01)}'
