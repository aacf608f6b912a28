#!/usr/bin/env python3
"""Draws the autoplayer's frames per level as a bar chart (PNG).

Input: the CSV that tests/autoplay_level_times prints (level,cleared,frames,games,
lives_lost), read from a file or, with --run BINARY, by running the tool. Levels not
cleared within the budget are drawn in red at the budget's height.

    build/tests/autoplay_level_times > times.csv
    python3 scripts/level_times.py times.csv docs/level-times.png
    python3 scripts/level_times.py --run build/tests/autoplay_level_times docs/level-times.png
"""
import csv
import io
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

FRAMES_PER_SECOND = 50
WIDTH, HEIGHT = 900, 480
LEFT, RIGHT, TOP, BOTTOM = 70, 20, 50, 60


def read_rows(text):
    rows = []
    for row in csv.DictReader(io.StringIO(text)):
        rows.append({key: int(value) for key, value in row.items()})
    return rows


def nice_step(top):
    """A round grid step that gives four to ten lines up to top."""
    step = 1000
    while top / step > 10:
        step *= 2 if str(step)[0] in "15" else 2.5
        step = int(step)
    return step


def draw(rows, path):
    image = Image.new("RGB", (WIDTH, HEIGHT), "white")
    pen = ImageDraw.Draw(image)
    font = ImageFont.load_default()
    top = max(row["frames"] for row in rows)
    step = nice_step(top)
    top = (top // step + 1) * step
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def y_of(frames):
        return TOP + plot_h - plot_h * frames / top

    for frames in range(0, top + 1, step):
        y = y_of(frames)
        pen.line([(LEFT, y), (WIDTH - RIGHT, y)], fill=(225, 225, 225))
        label = f"{frames} ({frames // FRAMES_PER_SECOND // 60}:{frames // FRAMES_PER_SECOND % 60:02d})"
        pen.text((4, y - 6), label, fill="black", font=font)
    slot = plot_w / len(rows)
    for i, row in enumerate(rows):
        x0 = LEFT + i * slot + slot * 0.15
        x1 = LEFT + (i + 1) * slot - slot * 0.15
        colour = (60, 110, 200) if row["cleared"] else (210, 50, 50)
        pen.rectangle([x0, y_of(row["frames"]), x1, y_of(0)], fill=colour)
        pen.text((x0, y_of(0) + 6), str(row["level"]), fill="black", font=font)
        if row["lives_lost"]:
            pen.text((x0, y_of(row["frames"]) - 12), f"-{row['lives_lost']}", fill=(150, 0, 0),
                     font=font)
    pen.line([(LEFT, y_of(0)), (WIDTH - RIGHT, y_of(0))], fill="black")
    pen.line([(LEFT, TOP), (LEFT, y_of(0))], fill="black")
    total = sum(row["frames"] for row in rows)
    cleared = sum(row["cleared"] for row in rows)
    pen.text((LEFT, 12), f"Frames the autoplayer took to clear each level ({cleared} of {len(rows)} "
             f"cleared; {total} frames in all, 50 per second; -n: lives lost)",
             fill="black", font=font)
    pen.text((LEFT + plot_w // 2 - 15, HEIGHT - 30), "level", fill="black", font=font)
    image.save(path)


def main(argv):
    if len(argv) == 4 and argv[1] == "--run":
        text = subprocess.run([argv[2]], check=True, capture_output=True, text=True).stdout
        out = argv[3]
    elif len(argv) == 3:
        with open(argv[1]) as source:
            text = source.read()
        out = argv[2]
    else:
        print(__doc__, file=sys.stderr)
        return 2
    rows = read_rows(text)
    if not rows:
        print("level_times: no rows", file=sys.stderr)
        return 1
    draw(rows, out)
    print("| Level | Frames | Time | Games | Lives lost |")
    print("|---|---|---|---|---|")
    for row in rows:
        seconds = row["frames"] // FRAMES_PER_SECOND
        state = "" if row["cleared"] else " (not cleared)"
        print(f"| {row['level']} | {row['frames']}{state} | {seconds // 60}:{seconds % 60:02d} | "
              f"{row['games']} | {row['lives_lost']} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
