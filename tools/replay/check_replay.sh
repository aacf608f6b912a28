#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The replay tool as a user meets it: the kept scripts compile, replay the same twice and
# keep every invariant; a recording dumps back to a script that makes the same bytes; a
# long random soak keeps every invariant; a kept game replays; a file from a newer format
# is refused.
# Arguments: the tool, the directory with the generated content, the scripts' directory.
set -euo pipefail
tool=$1
content=$2
scripts=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for script in "$scripts"/*.txt; do
    "$tool" --write "$tmp/r.qvr" "$script"
    "$tool" --screen --check --content "$content" "$tmp/r.qvr" >"$tmp/first"
    "$tool" --screen --check --content "$content" "$tmp/r.qvr" >"$tmp/second"
    cmp "$tmp/first" "$tmp/second"
    "$tool" --final --screen --content "$content" "$tmp/r.qvr" >"$tmp/final"
    [ "$(tail -n 1 "$tmp/first")" = "$(cat "$tmp/final")" ]
    "$tool" --dump "$tmp/r.qvr" >"$tmp/dumped.txt"
    "$tool" --write "$tmp/again.qvr" "$tmp/dumped.txt"
    cmp "$tmp/r.qvr" "$tmp/again.qvr"
done

"$tool" --random "$tmp/soak.qvr" --frames 20000 --seed 11 --no-escape
"$tool" --final --check --content "$content" "$tmp/soak.qvr"
"$tool" --random "$tmp/soak2.qvr" --frames 20000 --seed 12 --hires
"$tool" --final --check --content "$content" "$tmp/soak2.qvr"
"$tool" --random "$tmp/game.qvr" --frames 6000 --seed 1 --after "$scripts/start_game.txt"
"$tool" --final --check --content "$content" "$tmp/game.qvr"

# Pictures of chosen frames: exactly those are saved, and what the tool prints stays the
# same as without them; a bad frame list, or one without a directory, is refused.
"$tool" --write "$tmp/start.qvr" "$scripts/start_game.txt"
"$tool" --screen --content "$content" "$tmp/start.qvr" >"$tmp/plain"
"$tool" --screen --content "$content" --shots "$tmp/shots" --at 3,10-14/2,38-39 \
    "$tmp/start.qvr" >"$tmp/pictured"
cmp "$tmp/plain" "$tmp/pictured"
[ "$(cd "$tmp/shots" && echo *)" = "frame-000003.png frame-000010.png frame-000012.png \
frame-000014.png frame-000038.png frame-000039.png" ]
for bad in 9-3 4-8/0 5- 3,,4 x; do
    if "$tool" --content "$content" --shots "$tmp/bad" --at "$bad" "$tmp/start.qvr" >/dev/null 2>&1; then
        echo "the frame list $bad was taken" >&2
        exit 1
    fi
done
if "$tool" --content "$content" --at 3 "$tmp/start.qvr" >/dev/null 2>&1; then
    echo "--at without --shots was taken" >&2
    exit 1
fi

# A kept game: the game lost in kept_game.txt enters a table of low scores (the window is
# closed during the naming, which saves the table), its recording lands beside the
# settings file, plays back headless to the same figures twice, keeps every invariant; a
# damaged copy is refused.
mkdir "$tmp/work"
ln -s "$(cd "$content" && pwd)/quenvarix.dat" "$(cd "$content" && pwd)/data" "$tmp/work/"
printf '\x00\x00\x00\x60' >"$tmp/low.his"
printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01' >>"$tmp/low.his"
for i in 1 2 3 4 5 6 7 8; do printf 'LOW\x00\x00\x00\x00\x01' >>"$tmp/low.his"; done
"$tool" --write "$tmp/kept.qvr" "$scripts/kept_game.txt"
"$tool" --final --workdir "$tmp/work" --scores "$tmp/low.his" "$tmp/kept.qvr" >/dev/null
# The table's best entry plays it: the game's own reading of the table names the file.
kept="$tmp/work/$("$tool" --table "$tmp/work" | awk '$1 == 1 { print $4 }')"
[ -f "$kept" ] || { echo "the best entry has no kept game: $("$tool" --table "$tmp/work")" >&2; exit 1; }
"$tool" --screen --check --content "$content" "$kept" >"$tmp/kept.first"
"$tool" --screen --check --content "$content" "$kept" >"$tmp/kept.second"
cmp "$tmp/kept.first" "$tmp/kept.second"
cp "$kept" "$tmp/damaged.qvr"
printf '\x05' | dd of="$tmp/damaged.qvr" bs=1 seek=300 conv=notrunc 2>/dev/null
if "$tool" --content "$content" "$tmp/damaged.qvr" 2>"$tmp/error" >/dev/null; then
    echo "a damaged kept game was replayed" >&2
    exit 1
fi
grep -q "checksum fails" "$tmp/error"

printf 'QVXR\x04\x00\x04\x00' >"$tmp/newer.qvr"
if "$tool" "$tmp/newer.qvr" 2>"$tmp/error"; then
    echo "a recording of a newer format was replayed" >&2
    exit 1
fi
grep -q "too new" "$tmp/error"
echo "replay tool: scripts repeat, dumps round-trip, soaks keep the invariants, kept games replay"
