#!/bin/bash
# Checks every sound effect with sox: 16-bit PCM WAV at 22050 Hz, short enough for its
# event, and peak-normalised (loud, but not past full scale).
set -u
dir=$1
status=0
# name and longest allowed length in seconds
while read -r name limit; do
    file=$dir/$name.wav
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
done <<'LIST'
base 0.6
brick1 0.6
brick2 0.6
brick3 0.6
explode1 1.5
bonus 0.6
explode2 1.5
fire 0.6
wall 0.6
pickup 0.6
warp 0.6
LIST
exit $status
