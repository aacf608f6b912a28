#!/usr/bin/env python3
"""Fails when an include in the game's source tree points up or sideways across its
layers, or when a call on time, input or audio bypasses the platform seam.

Layers, bottom to top: platform/ < gfx/ < store/, levels/, audio/ < game/ < render/ <
shell/. A file may include its own folder and any folder of a lower layer. The drawing
reads the game only (render_writes.py)."""
import pathlib
import re
import sys

import render_writes

LAYERS = {"platform": 0, "gfx": 1, "store": 2, "levels": 2, "audio": 2, "game": 3,
          "render": 4, "shell": 5}
SEAM = {"platform/platform_sdl.cpp"}
SEAM_CALLS = re.compile(r"\b(SDL_GetTicks|SDL_Delay|SDL_PollEvent|SDL_GetMouseState|"
                        r"SDL_GetAppState|SDL_WarpMouse|Mix_\w+)\s*\(")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def check(root):
    faults = []
    for folder, rank in LAYERS.items():
        for path in sorted((root / folder).glob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            name = f"{folder}/{path.name}"
            text = path.read_text()
            for target in INCLUDE.findall(text):
                top = target.split("/")[0]
                if top == folder:
                    continue
                if top not in LAYERS:
                    faults.append(f"{name}: includes {target}, outside the game's layers")
                elif LAYERS[top] >= rank:
                    way = "up" if LAYERS[top] > rank else "sideways"
                    faults.append(f"{name}: includes {target}, {way} from {folder}/")
            if name not in SEAM:
                code = re.sub(r"//[^\n]*", "", text)
                for call in SEAM_CALLS.findall(code):
                    faults.append(f"{name}: calls {call} outside the platform seam")
    return faults


if __name__ == "__main__":
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    faults = check(root) + render_writes.check(root)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print("layers: every include points down, every seam call goes through platform/")
