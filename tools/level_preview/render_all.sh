#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Renders every level at 640 x 480 into docs/levels/level-NN.png.
#   render_all.sh BUILD_DIR [OUTPUT_DIR]
# BUILD_DIR holds tools/level_preview/level_preview and run/quenvarix.dat.
set -e
build=$(cd "$1" && pwd)
out=${2:-$(dirname "$0")/../../docs/levels}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$build/run"
for n in $(seq 1 25); do
    "$build/tools/level_preview/level_preview" "$n" 640 "$out/level-$(printf %02d "$n").png"
done
