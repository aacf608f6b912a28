#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""Compares the icons a window carries (as window_icon_dump prints them) with the ball of
the sprite sheet's fine copy, every sheet pixel enlarged to 2 x 2, the colour key
transparent: the 32 x 32 icon the game gives its window.

usage: compare_icon.py DUMP SHEET

Prints one line per icon, "SOURCE DIFFERING", the number of pixels that differ: a
transparent pixel where the ball has colour or the other way round, or a colour that
differs at the game's 16-bit precision (5 bits of red, 6 of green, 5 of blue). Exits
with status 1 when the dump holds no icon."""
import sys
from PIL import Image

COLOUR_KEY = 255
BALL = (32, 32, 16, 16)  # the ball's first frame in the fine copy: logical 16, 16, 8 x 8
SCALE = 2


def expected(sheet_path):
    sheet = Image.open(sheet_path)
    if sheet.mode != "P":
        sys.exit(f"{sheet_path}: not a palettized sheet")
    palette = sheet.getpalette()
    pixels = sheet.load()
    x0, y0, w, h = BALL
    size = w * SCALE
    icon = []
    for y in range(size):
        row = []
        for x in range(size):
            index = pixels[x0 + x // SCALE, y0 + y // SCALE]
            rgb = tuple(palette[3 * index:3 * index + 3])
            row.append(None if index == COLOUR_KEY else rgb)
        icon.append(row)
    return icon


def read_dump(path):
    icons = []
    with open(path) as dump:
        lines = dump.read().splitlines()
    at = 0
    while at < len(lines):
        source, w, h = lines[at].split()
        w, h = int(w), int(h)
        rows = [[int(p, 16) for p in line.split()] for line in lines[at + 1:at + 1 + h]]
        icons.append((source, w, h, rows))
        at += 1 + h
    return icons


def narrow(rgb):
    return (rgb[0] >> 3, rgb[1] >> 2, rgb[2] >> 3)


want = expected(sys.argv[2])
icons = read_dump(sys.argv[1])
if not icons:
    print("no icon")
    sys.exit(1)
for source, w, h, rows in icons:
    if (w, h) != (len(want[0]), len(want)):
        print(f"{source} {w * h}")
        continue
    differing = 0
    for y in range(h):
        for x in range(w):
            pixel = rows[y][x]
            shown = (pixel & 0xFF) != 0
            rgb = (pixel >> 24 & 0xFF, pixel >> 16 & 0xFF, pixel >> 8 & 0xFF)
            ball = want[y][x]
            if shown != (ball is not None) or (shown and narrow(rgb) != narrow(ball)):
                differing += 1
    print(f"{source} {differing}")
