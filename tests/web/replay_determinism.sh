#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The same game on both machines: the replay tool built for wasm, run under node, prints
# every frame's figures and pictures of the known recording, the tour of every input, a
# random soak (its seed above 2^31) and a kept game exactly as the native tool does, and a
# kept game recorded by either is the same file and plays the same in the other.
#   tests/web/replay_determinism.sh NATIVE_TOOL WEB_TOOL_JS CONTENT_DIR WORK_DIR
set -euo pipefail
native=$1 web_js=$2 content=$3 work=$4
recordings=$(cd "$(dirname "$0")/../../tools/replay/recordings" && pwd)
content=$(cd "$content" && pwd)
rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
web() { node --no-experimental-fetch "$web_js" "$@"; }

# Recordings made by each build from the same scripts are the same files.
make_recordings() { # $1: native or web
    local t=$1 dir=$work/$1
    mkdir -p "$dir"
    local -a tool=("$native")
    [ "$t" = web ] && tool=(node --no-experimental-fetch "$web_js")
    "${tool[@]}" --write "$dir/known.qvr" "$recordings/known_game.txt"
    "${tool[@]}" --write "$dir/tour.qvr" "$recordings/every_input.txt"
    "${tool[@]}" --random "$dir/soak.qvr" --frames 5000 --seed 3000000001 \
        --after "$recordings/start_game.txt"
    "${tool[@]}" --write "$dir/kept.qvr" "$recordings/kept_game.txt"
}
make_recordings native
make_recordings web
for r in known tour soak kept; do
    cmp "$work/native/$r.qvr" "$work/web/$r.qvr"
done

# Every frame's figures and picture checksums, in both.
for r in known tour soak; do
    "$native" --screen --check --content "$content" "$work/native/$r.qvr" >"$work/$r.native.txt"
    web --screen --check --content "$content" "$work/native/$r.qvr" >"$work/$r.web.txt"
    cmp "$work/$r.native.txt" "$work/$r.web.txt"
done

# A kept game: the game of kept_game.txt entering a table of low scores, saved by each build.
low=$work/low.his
printf '\x00\x00\x00\x60' >"$low"
printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01' >>"$low"
for i in 1 2 3 4 5 6 7 8; do printf 'LOW\x00\x00\x00\x00\x01' >>"$low"; done
for t in native web; do
    mkdir -p "$work/kept.$t"
    ln -s "$content/quenvarix.dat" "$content/data" "$work/kept.$t/"
done
"$native" --final --workdir "$work/kept.native" --scores "$low" "$work/native/kept.qvr" >"$work/kept.native.final"
web --final --workdir "$work/kept.web" --scores "$low" "$work/native/kept.qvr" >"$work/kept.web.final"
cmp "$work/kept.native.final" "$work/kept.web.final"
# The one kept game of each: the same file under the same name.
kept_of() {
    local files=("$work/kept.$1"/Quenvarix-replays/game-*.qvr)
    [ "${#files[@]}" = 1 ] && [ -f "${files[0]}" ] || { echo "no kept game in kept.$1" >&2; exit 1; }
    echo "${files[0]}"
}
[ "$(basename "$(kept_of native)")" = "$(basename "$(kept_of web)")" ]
cmp "$(kept_of native)" "$(kept_of web)"
cmp "$work/kept.native/Quenvarix.his" "$work/kept.web/Quenvarix.his"
for t in native web; do
    kept=$(kept_of $t)
    "$native" --screen --check --content "$content" "$kept" >"$work/kept-$t.native.txt"
    web --screen --check --content "$content" "$kept" >"$work/kept-$t.web.txt"
    cmp "$work/kept-$t.native.txt" "$work/kept-$t.web.txt"
done
frames=$(cat "$work"/{known,tour,soak}.native.txt "$work"/kept-*.native.txt | wc -l)
echo "web replays: the wasm and the native replay tool agree on $frames frames"
