#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Checks the music module with openmpt123, a player independent of the game's mixer: a
# four-channel "M.K." module of at least 60 s whose every stretch of the song is audible.
set -u
module=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$*"; status=1; }

[ "$(dd if="$module" bs=1 skip=1080 count=4 status=none)" = M.K. ] || fail "no M.K. signature"
info=$(openmpt123 --info "$module" 2>&1) || fail "openmpt123 cannot load the module"
field() { echo "$info" | sed -n "s/^$1\.*: *//p"; }
echo "$info" | grep -E '^(Type|Duration|Channels|Orders|Patterns|Samples)'

[ "$(field Channels)" = 4 ] || fail "channels: $(field Channels)"
[ "$(field Samples)" = 31 ] || fail "samples: $(field Samples)"
seconds=$(field Duration | awk -F: 'NF == 2 {print $1 * 60 + $2}')
awk -v s="${seconds:-0}" 'BEGIN {exit !(s >= 60)}' || fail "duration: ${seconds:-unknown} s"
[ $status = 0 ] || exit 1

cp "$module" "$work/tune.mod"
openmpt123 --quiet --render --force --samplerate 22050 --no-float "$work/tune.mod" ||
    fail "openmpt123 cannot render the module"
# Every five seconds of the song carries sound (RMS above -40 dBFS).
for ((start = 0; start + 5 <= ${seconds%.*}; start += 5)); do
    rms=$(sox "$work/tune.mod.wav" -n trim "$start" 5 stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
    awk -v r="$rms" 'BEGIN {exit !(r > 0.01)}' || fail "silent from $start s: RMS $rms"
done
exit $status
