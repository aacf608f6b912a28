#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Checks every sound effect with sox: 16-bit PCM WAV at 22050 Hz, short enough for its
# event, and peak-normalised (loud, but not past full scale).
#   check_sounds.sh RUN_DIR audio/sound_names.h
# The list of effects is read from the header the game loads them by.
set -u
run_dir=$1 header=$2
status=0
paths=$(grep -o '"data/sounds/[a-z0-9]*\.wav"' "$header" | tr -d '"')
count=$(echo "$paths" | grep -c .)
[ "$count" = 11 ] || { echo "expected 11 effects in $header, found $count"; exit 1; }
for path in $paths; do
    name=$(basename "$path" .wav)
    # the longest allowed length in seconds: the explosions may ring longer
    case $name in
    explode*) limit=1.5 ;;
    *) limit=0.6 ;;
    esac
    file=$run_dir/$path
    if [ ! -f "$file" ]; then
        echo "$name: missing"; status=1; continue
    fi
    type=$(soxi -t "$file") encoding=$(soxi -e "$file") bits=$(soxi -b "$file")
    rate=$(soxi -r "$file") length=$(soxi -D "$file")
    peak=$(sox "$file" -n stat 2>&1 | awk '/Maximum amplitude/ {hi=$3} /Minimum amplitude/ {lo=-$3}
        END {print (hi > lo ? hi : lo)}')
    problems=""
    [ "$type" = wav ] || problems+=" type $type"
    [ "$encoding" = "Signed Integer PCM" ] || problems+=" encoding $encoding"
    [ "$bits" = 16 ] || problems+=" $bits bits"
    [ "$rate" = 22050 ] || problems+=" rate $rate"
    awk -v l="$length" -v m="$limit" 'BEGIN {exit !(l > 0.02 && l < m)}' || problems+=" length $length"
    awk -v p="$peak" 'BEGIN {exit !(p > 0.5 && p <= 1.0)}' || problems+=" peak $peak"
    if [ -n "$problems" ]; then
        echo "$name:$problems"; status=1
    else
        echo "$name: ok, $length s, peak $peak"
    fi
done
exit $status
