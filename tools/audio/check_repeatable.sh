#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Runs both generators twice and expects byte-identical files.
set -u
make_sounds=$1 make_tune=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b; do
    mkdir -p "$work/$run/data/sounds"
    "$make_sounds" "$work/$run" && "$make_tune" "$work/$run/tune.mod" || exit 1
done
count=$(find "$work/a" -type f | wc -l)
[ "$count" = 12 ] || { echo "expected 12 files, got $count"; exit 1; }
diff -r "$work/a" "$work/b" && echo "identical: $(cd "$work/a" && find . -type f | sort | tr '\n' ' ')"
