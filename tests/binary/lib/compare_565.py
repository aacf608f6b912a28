#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""Counts the pixels in which two pictures of the same size differ at the game's 16-bit
precision (5 bits of red, 6 of green, 5 of blue), whatever way each was widened to 24
bits (SDL 1.2 shifts the bits up, SDL 2 also fills the low bits).

usage: compare_565.py A B   (prints the count; exit status 1 when the sizes differ)"""
import sys
from PIL import Image

a = Image.open(sys.argv[1]).convert("RGB")
b = Image.open(sys.argv[2]).convert("RGB")
if a.size != b.size:
    print(f"sizes differ: {a.size} and {b.size}")
    sys.exit(1)


def narrow(picture):
    return [(r >> 3, g >> 2, bl >> 3) for r, g, bl in picture.getdata()]


print(sum(1 for p, q in zip(narrow(a), narrow(b)) if p != q))
