#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Makes the README's pictures from a built tree: the replay tool plays scripted sessions
# headless and saves chosen frames, and ImageMagick scales them and joins the demo's frames
# into an animation. Usage: scripts/readme_pictures.sh [BUILD_DIR] (default: build).
# Writes docs/readme/*.png and docs/readme/demo.gif; the same build gives the same files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tool=$build/tools/replay/quenvarix-replay
content=$build/run
out=$root/docs/readme
for need in "$tool" "$content/quenvarix.dat"; do
    if [ ! -e "$need" ]; then
        echo "readme_pictures: no $need; build first (cmake --build build)" >&2
        exit 1
    fi
done
if ! command -v convert >/dev/null; then
    echo "readme_pictures: needs ImageMagick's convert (scripts/setup.sh installs it)" >&2
    exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# Plays the session of script $1 and saves the frames $2 into $tmp/$1/, with any further
# flags of the tool after them.
shots() {
    local name=$1 frames=$2
    shift 2
    "$tool" --write "$tmp/$name.qvr" "$tmp/$name.txt"
    "$tool" --final --content "$content" --shots "$tmp/$name" --at "$frames" "$@" \
        "$tmp/$name.qvr" >/dev/null
}
frame() { printf '%s/%s/frame-%06d.png' "$tmp" "$1" "$2"; }
# PNG without time stamps, so that a new run gives the same bytes.
# png IN [OPTIONS...] OUT
png() { convert "$1" "${@:2:$#-2}" -strip -define png:exclude-chunks=date,time "${@: -1}"; }
twice() { png "$1" -filter point -resize 200% "$2"; }

# The title at 640 x 480, two seconds after start-up, no input.
cat >"$tmp/title.txt" <<'EOF'
settings 0 1 0 0 1 1
frames 120
EOF
shots title 100
png "$(frame title 100)" "$out/title.png"

# A player's first level at 320 x 240: START, a click launches the ball, and the paddle
# stays where the ball happens to come back to for a while.
cat >"$tmp/play320.txt" <<'EOF'
settings 0 0 0 0 1 1
frames 400
0 move 120 184
2 click
10 move 120 200
60 click
EOF
shots play320 360
twice "$(frame play320 360)" "$out/play-320x240.png"

# Level 20 at 640 x 480: the level-choice key on the title, Right four times from level 16,
# Escape plays it; then a launch. In play the pointer's x is a playfield x at both sizes.
cat >"$tmp/play640.txt" <<'EOF'
settings 0 1 0 0 1 1
frames 400
0 move 240 400
5 key c
60 key right
70 key right
80 key right
90 key right
120 key escape
150 move 100 400
200 click
EOF
shots play640 350
png "$(frame play640 350)" "$out/play-640x480.png"

# Name entry: a table whose best score is 90 (a settings file of 92 big-endian bytes), a
# game lost on purpose (the paddle sweeps to and fro, Space launches every ball), then the
# pointer picks Y and O with clicks and rests on U, the underline under it.
be32() { printf "\\x$(printf %02x $(($1 >> 24 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 & 255)))"; }
{
    for v in 96 0 0 0 0 1 1; do be32 $v; done
    points=90
    for name in QVX ABC JOE ZED KIM MAX SAM LEO; do
        printf '%s\0' "$name"
        be32 $points
        points=$((points - 10))
    done
} >"$tmp/low.his"
{
    echo "settings 0 0 0 0 1 1"
    echo "frames 2320"
    echo "0 move 120 184"
    echo "2 click"
    for ((k = 10; k < 2100; k += 3)); do
        t=$((k * 7 % 194))
        x=$((t < 97 ? t : 194 - t))
        echo "$k move $((x * 3)) 200"
        if ((k % 21 == 0)); then echo "$k key space"; fi
    done
    # The pointer's x picks the character: x div 4 + 32 is its code.
    echo "2200 move 228 120" # Y
    echo "2220 click"
    echo "2240 move 188 120" # O
    echo "2260 click"
    echo "2280 move 212 120" # U
} >"$tmp/entry.txt"
shots entry 2300 --scores "$tmp/low.his"
twice "$(frame entry 2300)" "$out/name-entry.png"

# The demo game, left alone on the title until it starts at frame 900: every second frame
# of about nine seconds of it, 25 pictures a second.
cat >"$tmp/demo.txt" <<'EOF'
settings 0 0 0 0 1 1
frames 1520
EOF
shots demo 1040-1500/2
convert -delay 4 -loop 0 "$tmp"/demo/frame-*.png -layers Optimize "$out/demo.gif"

ls -l "$out"
