# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""Content tests of the generated sprite sheet, read back with an independent decoder (PIL).

Usage: sheet_test.py SHEET_FILE MAKE_SHEET_PROGRAM
"""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

SHEET = None
MAKE_SHEET = None
KEY = 255


def load():
    im = Image.open(SHEET)
    im.load()
    return im


class Sheet:
    """Pixel access in sheet, fine-copy and coarse-copy coordinates."""

    def __init__(self, im):
        self.im = im
        self.w, self.h = im.size
        self.px = im.load()

    def rect(self, x, y, w, h):
        return [[self.px[x + i, y + j] for i in range(w)] for j in range(h)]

    def copies(self, x, y, w, h):
        """The logical rectangle in the fine copy and in the coarse copy."""
        return [self.rect(2 * x, 2 * y, 2 * w, 2 * h), self.rect(x, y + 480, w, h)]


def opaque_share(block):
    cells = [c for row in block for c in row]
    return sum(c != KEY for c in cells) / len(cells)


# Logical regions (x, y, w, h, count, step x, step y, minimum opaque share).
LOGICAL_REGIONS = [
    ("left wall", 0, 0, 16, 240, 1, 0, 0, 1.0),
    ("top wall", 16, 0, 224, 16, 1, 0, 0, 1.0),
    ("right wall and panel", 224, 0, 96, 240, 1, 0, 0, 1.0),
    ("gate strip", 112, 0, 16, 32, 1, 0, 0, 1.0),
    ("exit door frames", 176, 216, 16, 16, 3, 16, 0, 1.0),
    ("ball frames", 16, 16, 8, 8, 8, 0, 8, 0.6),
    ("paddle", 24, 16, 48, 16, 1, 0, 0, 0.4),
    ("paddle shadow", 24, 32, 48, 16, 1, 0, 0, 0.4),
    ("small digits", 24, 48, 8, 16, 10, 8, 0, 1.0),
    ("plain bricks", 24, 64, 16, 8, 8, 0, 8, 1.0),
    ("tough, solid, armoured", 40, 64, 16, 8, 3, 0, 8, 1.0),
    ("flash countdown and bomb", 56, 64, 16, 8, 8, 0, 8, 1.0),
    ("one-way bricks", 96, 64, 16, 8, 8, 0, 8, 1.0),
    ("one-way shadows", 72, 88, 16, 8, 2, 0, 8, 0.3),
    ("capsule shadow", 72, 72, 16, 8, 1, 0, 0, 0.6),
    ("ball shadow", 72, 80, 8, 8, 1, 0, 0, 0.6),
    ("gun frames", 88, 64, 8, 8, 4, 0, 8, 0.05),
    ("shot", 88, 96, 8, 16, 1, 0, 0, 0.1),
    ("large digits", 112, 108, 10, 20, 10, 10, 0, 0.2),
    ("capsule bodies", 24, 128, 16, 8, 9, 16, 0, 0.7),
    ("button caps and middles", 132, 48, 80, 20, 2, 0, 20, 0.8),
    ("hazards look 0", 24, 152, 16, 16, 7, 16, 0, 0.2),
    ("hazards look 1", 24, 168, 16, 16, 7, 16, 0, 0.1),
    ("hazards look 2", 24, 184, 16, 16, 7, 16, 0, 0.2),
    ("hazard shadows", 136, 152, 16, 16, 3, 0, 16, 0.2),
]


# The frame art: the walls with the gate, the panel and the exit door's pictures
# (x, y, w, h, count, step x, step y).
FRAME_REGIONS = [
    ("left wall", 0, 0, 16, 240, 1, 0, 0),
    ("top wall", 16, 0, 224, 16, 1, 0, 0),
    ("right wall and panel", 224, 0, 96, 240, 1, 0, 0),
    ("gate strip", 112, 0, 16, 32, 1, 0, 0),
    ("exit door frames", 176, 216, 16, 16, 3, 16, 0),
]


class SheetFormat(unittest.TestCase):
    def test_is_an_8_bit_bottom_up_bmp_of_1440_by_720_with_a_256_colour_palette(self):
        im = load()
        self.assertEqual(im.format, "BMP")
        self.assertEqual(im.mode, "P")
        self.assertEqual(im.size, (1440, 720))
        self.assertEqual(len(im.getpalette()) // 3, 256)
        with open(SHEET, "rb") as f:
            head = f.read(54)
        bits, compression = struct.unpack_from("<HI", head, 28)
        height = struct.unpack_from("<i", head, 22)[0]
        self.assertEqual((bits, compression), (8, 0))
        self.assertGreater(height, 0, "rows must be stored bottom-up")
        palette = im.getpalette()
        self.assertEqual(palette[3 * KEY:3 * KEY + 3], [255, 0, 255])


class SheetRegions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = Sheet(load())

    def test_every_logical_picture_is_drawn_in_both_copies(self):
        for name, x, y, w, h, count, sx, sy, share in LOGICAL_REGIONS:
            for k in range(count):
                for copy, block in zip(("fine", "coarse"), self.s.copies(x + k * sx, y + k * sy, w, h)):
                    with self.subTest(region=name, picture=k, copy=copy):
                        self.assertGreaterEqual(opaque_share(block), share)

    def test_fine_copy_is_drawn_at_its_own_resolution_not_doubled(self):
        for name, x, y, w, h, count, sx, sy, share in LOGICAL_REGIONS:
            fine, coarse = self.s.copies(x, y, w, h)
            doubled = [[coarse[j // 2][i // 2] for i in range(2 * w)] for j in range(2 * h)]
            with self.subTest(region=name):
                self.assertNotEqual(fine, doubled)

    def test_capsule_labels_hold_a_letter_and_repeat_every_eight_rows(self):
        for k in range(1, 10):
            for copy, block in zip(("fine", "coarse"), self.s.copies(8 + 16 * k, 136, 16, 15)):
                scale = 2 if copy == "fine" else 1
                with self.subTest(kind=k, copy=copy):
                    self.assertGreater(opaque_share(block), 0.03)
                    for r in range(7 * scale):
                        self.assertEqual(block[r], block[r + 8 * scale])

    def test_paddle_and_button_middles_can_be_cut_to_any_width(self):
        for copy, s in (("fine", 2), ("coarse", 1)):
            paddle = self.s.copies(24, 16, 48, 32)[0 if s == 2 else 1]
            buttons = self.s.copies(148, 48, 48, 40)[0 if s == 2 else 1]
            with self.subTest(copy=copy):
                for block, first, last in ((paddle, 8 * s, 40 * s), (buttons, 0, 48 * s)):
                    columns = {tuple(row[i] for row in block) for i in range(first, last)}
                    self.assertEqual(len(columns), 1)

    def test_statistics_patches_are_plain_panel_colour(self):
        fine, coarse = self.s.copies(256, 120, 7, 7)
        sign_fine = self.s.rect(260, 600, 14, 14)
        colours = {c for block in (fine, coarse, sign_fine) for row in block for c in row}
        self.assertEqual(len(colours), 1)
        self.assertNotEqual(colours, {KEY})
        # The figure cells of the panel are the same plain colour.
        for x, y, w in ((256, 120, 40), (266, 164, 16), (266, 208, 16)):
            for block in self.s.copies(x, y, w, 16):
                self.assertEqual({c for row in block for c in row}, colours)

    def test_direct_blit_areas_hold_their_pictures(self):
        s = self.s
        for n in range(12):
            a, b = n % 3, n // 3
            with self.subTest(explosion=n):
                self.assertGreater(opaque_share(s.rect(788 + 64 * a, 400 + 48 * b, 64, 48)), 0.02)
                self.assertGreater(opaque_share(s.rect(788 + 32 * a, 592 + 24 * b, 32, 24)), 0.02)
        self.assertGreater(opaque_share(s.rect(1104, 400, 336, 148)), 0.3)
        self.assertGreater(opaque_share(s.rect(1104, 592, 168, 74)), 0.3)
        for g in range(1, 60):
            col, row = g % 15, g // 15
            with self.subTest(glyph=g):
                self.assertGreater(opaque_share(s.rect(320 + 32 * col, 480 + 28 * row, 28, 28)), 0)
                self.assertGreater(opaque_share(s.rect(320 + 16 * col, 592 + 14 * row, 14, 14)), 0)
                self.assertGreater(opaque_share(s.rect(320 + 8 * col, 650 + 7 * row, 7, 7)), 0)
        self.assertEqual(opaque_share(s.rect(320, 480, 28, 28)), 0, "the space is transparent")

    def test_glyphs_stay_inside_their_advance_and_clear_of_overlaps(self):
        s = self.s
        for g in range(60):
            col, row = g % 15, g // 15
            with self.subTest(glyph=g):
                large = s.rect(320 + 32 * col, 480 + 28 * row, 28, 28)
                medium = s.rect(320 + 16 * col, 592 + 14 * row, 14, 14)
                small = s.rect(320 + 8 * col, 650 + 7 * row, 7, 7)
                self.assertEqual(opaque_share([r[17:] for r in large]), 0)
                self.assertEqual(opaque_share([r[9:] for r in medium]), 0)
                self.assertEqual(opaque_share([r[4:] for r in small]), 0)
                self.assertEqual(opaque_share(medium[:1]), 0, "figures are read from one row down")
                if 16 <= g <= 25:
                    self.assertEqual(opaque_share(small[6:]), 0, "figures fit their 4 x 6 cells")
        # The large grid's last column shares sheet pixels with the fine explosion frames.
        self.assertEqual(opaque_share(s.rect(788, 480, 8, 112)), 0)

    def test_background_tiles_repeat_seamlessly_in_the_tint_ramp_and_the_shaded_copy_is_darker(self):
        im = load()
        palette = im.getpalette()
        lum = lambda c: 0.3 * palette[3 * c] + 0.59 * palette[3 * c + 1] + 0.11 * palette[3 * c + 2]
        for v in range(4):
            x0 = 640 + 200 * v
            block = self.s.rect(x0, 0, 200, 400)
            with self.subTest(variant=v):
                self.assertTrue(all(238 <= c <= 253 for row in block for c in row))
                for y in range(0, 400, 7):
                    for x in range(0, 100, 3):
                        self.assertEqual(block[y][x], block[y][x + 100])
                        self.assertEqual(block[y % 100 + (200 if y >= 200 else 0)][x], block[y][x])
                shaded = sum(lum(c) for row in block[:100] for c in row[:100])
                plain = sum(lum(c) for row in block[200:300] for c in row[:100])
                self.assertTrue(0.45 < shaded / plain < 0.75, shaded / plain)

    def test_frame_art_uses_no_entry_of_the_tint_ramp(self):
        # A tint change leaves the screen alone, so a piece of the frame redrawn in a later
        # level would show that level's colours as a patch: the frame keeps its own.
        for name, x, y, w, h, count, sx, sy in FRAME_REGIONS:
            for k in range(count):
                for copy, block in zip(("fine", "coarse"), self.s.copies(x + k * sx, y + k * sy, w, h)):
                    tinted = sum(1 for row in block for c in row if 238 <= c <= 253)
                    with self.subTest(region=name, picture=k, copy=copy):
                        self.assertEqual(tinted, 0)


class SheetGeneration(unittest.TestCase):
    def test_two_runs_give_byte_identical_files(self):
        with tempfile.TemporaryDirectory() as d:
            outputs = []
            for n in range(2):
                path = os.path.join(d, f"sheet{n}.dat")
                subprocess.run([MAKE_SHEET, path], check=True)
                with open(path, "rb") as f:
                    outputs.append(f.read())
            self.assertEqual(outputs[0], outputs[1])
            with open(SHEET, "rb") as f:
                self.assertEqual(f.read(), outputs[0])


if __name__ == "__main__":
    SHEET, MAKE_SHEET = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=1)
