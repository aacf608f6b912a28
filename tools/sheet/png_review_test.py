# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""The review pictures (contact_sheet, level_preview) decoded by PIL, an independent reader.

Usage: png_review_test.py SHEET_FILE CONTACT_SHEET_PROGRAM LEVEL_PREVIEW_PROGRAM
"""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

SHEET = None
CONTACT_SHEET = None
LEVEL_PREVIEW = None
KEY = 255

REVIEW_FILES = ["sheet_fine.png", "sheet_coarse.png", "sheet_fonts.png", "sheet_backgrounds.png",
                "sheet_effects_logo.png"] + [
    f"{scene}_{size}.png"
    for size in ("320x240", "640x480")
    for scene in ("play_level1", "play_level2", "play_level3", "play_level4", "title", "scores")]


def chunk_types(path):
    with open(path, "rb") as f:
        data = f.read()
    types, at = [], 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        types.append(kind.decode())
        at += 12 + length
    return types


def run(args):
    return subprocess.run(args, capture_output=True, text=True)


class ContactSheet(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dirs = []
        for n in range(2):
            d = os.path.join(cls.tmp.name, f"run{n}")
            os.mkdir(d)
            subprocess.run([CONTACT_SHEET, SHEET, d], check=True)
            cls.dirs.append(d)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_picture_is_an_rgb_png_and_two_runs_give_identical_files(self):
        for name in REVIEW_FILES:
            with self.subTest(picture=name):
                paths = [os.path.join(d, name) for d in self.dirs]
                im = Image.open(paths[0])
                im.load()
                self.assertEqual((im.format, im.mode), ("PNG", "RGB"))
                self.assertNotIn("tIME", chunk_types(paths[0]))
                with open(paths[0], "rb") as a, open(paths[1], "rb") as b:
                    self.assertEqual(a.read(), b.read())
        sizes = {name: Image.open(os.path.join(self.dirs[0], name)).size for name in REVIEW_FILES}
        self.assertEqual(sizes["sheet_coarse.png"], (1280, 960))
        self.assertEqual(sizes["play_level1_320x240.png"], (640, 480))
        self.assertEqual(sizes["title_640x480.png"], (640, 480))

    def test_coarse_review_is_the_coarse_copy_four_times_larger_through_the_palette(self):
        # Shows the sheet's rows, palette and colour key as PIL reads them: any fault in
        # reading the BMP (row order, palette) or in writing the PNG (stride, channel
        # order) changes pixels here.
        sheet = Image.open(SHEET)
        px, palette = sheet.load(), sheet.getpalette()
        review = Image.open(os.path.join(self.dirs[0], "sheet_coarse.png")).load()
        mismatches = 0
        for j in range(0, 960, 3):
            for i in range(0, 1280, 5):
                c = px[i // 4, 480 + j // 4]
                if c == KEY:
                    grey = 40 if (i // 8 + j // 8) % 2 else 56
                    expected = (grey, grey, grey)
                else:
                    expected = tuple(palette[3 * c:3 * c + 3])
                mismatches += review[i, j] != expected
        self.assertEqual(mismatches, 0)

    def test_unreadable_sheets_and_unwritable_directories_fail_with_status_1(self):
        with tempfile.TemporaryDirectory() as d:
            rgb = os.path.join(d, "rgb.bmp")
            Image.new("RGB", (1440, 720), (1, 2, 3)).save(rgb)
            small = os.path.join(d, "small.bmp")
            Image.new("P", (64, 32), 7).save(small)
            cases = [
                ("missing file", [os.path.join(d, "none.dat"), d], "cannot read"),
                ("24-bit BMP", [rgb, d], "cannot read"),
                ("8-bit BMP below the sheet's size", [small, d], "cannot read"),
                ("missing output directory", [SHEET, os.path.join(d, "no", "dir")], "cannot write"),
            ]
            for name, args, message in cases:
                with self.subTest(case=name):
                    result = run([CONTACT_SHEET] + args)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stdout)
            self.assertEqual(sorted(os.listdir(d)), ["rgb.bmp", "small.bmp"])


class LevelPreview(unittest.TestCase):
    def test_level_picture_is_an_rgb_png_with_the_left_wall_in_the_sheets_colours(self):
        sheet = Image.open(SHEET)
        px, palette = sheet.load(), sheet.getpalette()
        with tempfile.TemporaryDirectory() as d:
            for resolution, size in ((320, (320, 240)), (640, (640, 480))):
                out = os.path.join(d, f"level{resolution}.png")
                subprocess.run([LEVEL_PREVIEW, "1", str(resolution), out, SHEET], check=True)
                im = Image.open(out)
                im.load()
                with self.subTest(resolution=resolution):
                    self.assertEqual((im.format, im.mode, im.size), ("PNG", "RGB", size))
            # At 320 x 240 the left wall is the coarse copy's columns 0-15 on a 16-bit
            # screen; the tint ramp changes per level and is left out.
            shown = Image.open(os.path.join(d, "level320.png")).load()
            compared = 0
            for y in range(240):
                for x in range(16):
                    c = px[x, 480 + y]
                    if c == KEY or 238 <= c <= 253:
                        continue
                    compared += 1
                    expected = palette[3 * c:3 * c + 3]
                    self.assertLess(max(abs(a - b) for a, b in zip(shown[x, y], expected)), 8,
                                    (x, y))
            self.assertGreater(compared, 1000)

    def test_an_unwritable_output_fails_with_status_1(self):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "no", "level.png")
            result = run([LEVEL_PREVIEW, "1", "320", out, SHEET])
            self.assertEqual(result.returncode, 1)
            self.assertIn("cannot write", result.stderr)


if __name__ == "__main__":
    SHEET, CONTACT_SHEET, LEVEL_PREVIEW = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=1)
