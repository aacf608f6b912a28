#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""Finds where pictures of the sprite sheet appear in a screenshot of the game.

usage: find_sprite.py SCREENSHOT SHEET SCALE AREA PICTURE [PICTURE ...]

SCALE is 1 for the 320 x 240 screen (pictures from the sheet's coarse copy, 480 rows
down) or 2 for 640 x 480 (the fine copy, every coordinate doubled). AREA is
"x0,y0,x1,y1": the logical top-left positions to try, both ends included. A PICTURE is
one or more logical sheet pieces joined by "+", each "sx,sy,w,h" or "sx,sy,w,h,dx,dy"
(the piece drawn dx, dy logical pixels right of and below the picture's position), as
the game puts a paddle together from two cuts of its strip.

Prints "x y" (logical) for every position in AREA where any PICTURE matches. Colours are
compared at the 16-bit screen's 5-6-5 precision, one step either way; pixels of the
colour key (index 255) and of the per-level tint entries (238-253), which the game
recolours, are not compared."""
import sys
from PIL import Image

COLOUR_KEY = 255
TINTED = range(238, 254)


def parse_ints(text, count):
    values = [int(v) for v in text.split(",")]
    if len(values) not in count:
        sys.exit("bad list: " + text)
    return values


def pattern_of(picture, sheet, scale):
    """The picture's compared pixels: screen offset and the accepted 8-bit ranges."""
    palette = sheet.getpalette()
    pixels = sheet.load()
    pattern = []
    for piece in picture.split("+"):
        values = parse_ints(piece, (4, 6))
        sx, sy, w, h = values[:4]
        dx, dy = values[4:] if len(values) == 6 else (0, 0)
        if scale == 1:
            sy += 480
        else:
            sx, sy, w, h, dx, dy = (2 * v for v in (sx, sy, w, h, dx, dy))
        for y in range(h):
            for x in range(w):
                index = pixels[sx + x, sy + y]
                if index == COLOUR_KEY or index in TINTED:
                    continue
                ranges = []
                for value, bits in zip(palette[3 * index:3 * index + 3], (5, 6, 5)):
                    step = 1 << (8 - bits)
                    level = value >> (8 - bits)
                    ranges.append((max(0, level - 1) * step, (level + 2) * step - 1))
                pattern.append((dx + x, dy + y, ranges))
    if not pattern:
        sys.exit("picture has no compared pixels: " + picture)
    return pattern


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    shot = Image.open(sys.argv[1]).convert("RGB")
    sheet = Image.open(sys.argv[2])
    scale = int(sys.argv[3])
    if scale not in (1, 2):
        sys.exit("scale must be 1 or 2")
    x0, y0, x1, y1 = parse_ints(sys.argv[4], (4,))
    patterns = [pattern_of(p, sheet, scale) for p in sys.argv[5:]]
    data = shot.tobytes()
    width, height = shot.size
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            for pattern in patterns:
                ok = True
                for px, py, ranges in pattern:
                    sx, sy = scale * x + px, scale * y + py
                    if not (0 <= sx < width and 0 <= sy < height):
                        ok = False
                        break
                    at = 3 * (sy * width + sx)
                    for channel in range(3):
                        low, high = ranges[channel]
                        if not low <= data[at + channel] <= high:
                            ok = False
                            break
                    if not ok:
                        break
                if ok:
                    print(x, y)
                    break


main()
