#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""Draws the autoplayer's frames per level as a bar chart (PNG) and prints the table.

Input: the CSV that tests/autoplay_level_times prints (level,cleared,frames,games,
lives_lost,abandoned), one file per seed of the autoplayer, or made by running the tool.
The bars show the first run (seed 1, the one the ctest plays); with more runs a line
across each bar spans the fewest to the most frames any run took. A level not cleared
within the budget is drawn in red.

    python3 scripts/level_times.py docs/level-times.png seed1.csv [seed2.csv ...]
    python3 scripts/level_times.py --run build/tests/autoplay_level_times --seeds 6 \\
        docs/level-times.png
"""
import csv
import io
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

FRAMES_PER_SECOND = 50
WIDTH, HEIGHT = 900, 480
LEFT, RIGHT, TOP, BOTTOM = 80, 20, 50, 60


def read_rows(text):
    rows = [{key: int(value) for key, value in row.items()} for row in csv.DictReader(io.StringIO(text))]
    for row in rows:
        row.setdefault("abandoned", 0)
    return rows


def clock(frames):
    seconds = frames // FRAMES_PER_SECOND
    return f"{seconds // 60}:{seconds % 60:02d}"


def grid_step(top):
    """A round step that gives at most ten grid lines up to top."""
    for step in (500, 1000, 2000, 2500, 5000, 10000, 20000, 25000, 50000):
        if top / step <= 10:
            return step
    return 100000


def draw(runs, path):
    rows = runs[0]
    spans = []
    for i, row in enumerate(rows):
        frames = [run[i]["frames"] for run in runs]
        spans.append((min(frames), max(frames)))
    image = Image.new("RGB", (WIDTH, HEIGHT), "white")
    pen = ImageDraw.Draw(image)
    font = ImageFont.load_default()
    top = max(high for _, high in spans)
    step = grid_step(top)
    top = (top // step + 1) * step
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def y_of(frames):
        return TOP + plot_h - plot_h * frames / top

    for frames in range(0, top + 1, step):
        y = y_of(frames)
        pen.line([(LEFT, y), (WIDTH - RIGHT, y)], fill=(225, 225, 225))
        pen.text((4, y - 6), f"{frames} ({clock(frames)})", fill="black", font=font)
    slot = plot_w / len(rows)
    for i, row in enumerate(rows):
        x0 = LEFT + i * slot + slot * 0.15
        x1 = LEFT + (i + 1) * slot - slot * 0.15
        colour = (60, 110, 200) if row["cleared"] else (210, 50, 50)
        pen.rectangle([x0, y_of(row["frames"]), x1, y_of(0)], fill=colour)
        if len(runs) > 1:
            mid = (x0 + x1) / 2
            low, high = spans[i]
            pen.line([(mid, y_of(low)), (mid, y_of(high))], fill="black", width=2)
            pen.line([(mid - 4, y_of(high)), (mid + 4, y_of(high))], fill="black", width=2)
            pen.line([(mid - 4, y_of(low)), (mid + 4, y_of(low))], fill="black", width=2)
        pen.text((x0, y_of(0) + 6), str(row["level"]), fill="black", font=font)
    pen.line([(LEFT, y_of(0)), (WIDTH - RIGHT, y_of(0))], fill="black")
    pen.line([(LEFT, TOP), (LEFT, y_of(0))], fill="black")
    total = sum(row["frames"] for row in rows)
    cleared = sum(row["cleared"] for row in rows)
    title = (f"Frames to clear each level, autoplayer seed 1: {cleared} of {len(rows)} cleared, "
             f"{total} frames (50 a second)")
    if len(runs) > 1:
        title += f"; lines: fewest-most of {len(runs)} seeds"
    pen.text((LEFT, 12), title, fill="black", font=font)
    pen.text((LEFT + plot_w // 2 - 15, HEIGHT - 30), "level", fill="black", font=font)
    image.save(path)


def print_table(runs):
    rows = runs[0]
    spread = len(runs) > 1
    print("| Level | Frames | Time | Games | Given up | Lives lost |" + (" Fewest-most over seeds |" if spread else ""))
    print("|---|---|---|---|---|---|" + ("---|" if spread else ""))
    for i, row in enumerate(rows):
        state = "" if row["cleared"] else " (not cleared)"
        line = (f"| {row['level']} | {row['frames']}{state} | {clock(row['frames'])} | {row['games']} | "
                f"{row['abandoned']} | {row['lives_lost']} |")
        if spread:
            frames = [run[i]["frames"] for run in runs]
            line += f" {min(frames)}-{max(frames)} |"
        print(line)


def main(argv):
    args = argv[1:]
    if len(args) == 5 and args[0] == "--run" and args[2] == "--seeds":
        texts = [subprocess.run([args[1], "--seed", str(seed)], check=True, capture_output=True,
                                text=True).stdout for seed in range(1, int(args[3]) + 1)]
        out = args[4]
    elif len(args) >= 2 and not args[0].startswith("--"):
        out = args[0]
        texts = []
        for name in args[1:]:
            with open(name) as source:
                texts.append(source.read())
    else:
        print(__doc__, file=sys.stderr)
        return 2
    runs = [read_rows(text) for text in texts]
    if not runs[0] or any(len(run) != len(runs[0]) for run in runs):
        print("level_times: the runs must list the same levels", file=sys.stderr)
        return 1
    draw(runs, out)
    print_table(runs)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
