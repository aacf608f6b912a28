#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""Fails when an include in the game's source tree points up or sideways across its
layers, when a call on time, input, audio or the display bypasses the platform seam,
when SDL's event vocabulary is used above the seam or game/ includes an SDL header, when
the includes close a circle (between the files of one folder too: a unit is a .cpp with
its .h), when render/ or shell/ reaches the game's state around its const view, when
render/ calls the seam (presenting, pacing and input belong to the loops), and,
given the build's object files, when a lower folder calls a function that only a higher
folder (or tools/) defines.

Layers, bottom to top: platform/ < gfx/ < store/, levels/, audio/ < game/ < render/ <
shell/, and above them all the test harness, harness/, which stands in for the seam in
the tests and the tools. A file may include its own folder and any folder of a lower
layer. That the drawing only reads the game, and the loops change it only through its
steps, the compiler holds (platform/state_access.h; tests/layers/read_only.sh plants the
faults).

usage: check-layers.py SOURCE_DIR [--objects OBJECT...]"""
import pathlib
import re
import subprocess
import sys

LAYERS = {"platform": 0, "gfx": 1, "store": 2, "levels": 2, "audio": 2, "game": 3,
          "render": 4, "shell": 5, "harness": 6}
# The folders that hold a seam, real or scripted: they speak SDL's own vocabulary.
SEAM_FOLDERS = {"platform", "harness"}
ABOVE_ALL = 99  # tools/ and anything else outside the layers
SEAM = {"platform/platform_sdl.cpp", "harness/script.cpp"}
SEAM_CALLS = re.compile(r"\b(SDL_GetTicks|SDL_Delay|SDL_PollEvent|SDL_GetMouseState|"
                        r"SDL_GetAppState|SDL_WarpMouse|SDL_Flip|Mix_\w+)\s*\(")
# SDL's input vocabulary: above the seam the game reads its own input records.
SDL_EVENTS = re.compile(r"\b(SDL_Event|SDL_KEY(?:DOWN|UP)|SDL_MOUSE[A-Z]+|SDL_ACTIVEEVENT|"
                        r"SDL_QUIT|SDLK_\w+|SDL_APP\w+|SDL_BUTTON\w*|keysym)\b")
SDL_INCLUDE = re.compile(r"^\s*#\s*include\s*<(SDL[^>]*)>", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# The seam's own functions (platform/platform.h).
SEAM_FUNCTION = re.compile(r"\b(Platform\w+)\s*\(")
# The ways around the const view of the game's state that the compiler lets through.
AROUND_CONST_VIEW = re.compile(r"\b(writable::|const_cast\b)")


def check_sources(root):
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
            code = re.sub(r"//[^\n]*", "", text)
            if name not in SEAM:
                for call in SEAM_CALLS.findall(code):
                    faults.append(f"{name}: calls {call} outside the platform seam")
            if folder not in SEAM_FOLDERS:
                for word in sorted(set(SDL_EVENTS.findall(code))):
                    faults.append(f"{name}: uses SDL's {word} above the seam")
            if folder == "game":
                for header in sdl_headers_reached(root, name):
                    faults.append(f"{name}: reaches <{header}>; game/ uses no SDL type")
            if folder == "render":
                for call in sorted(set(SEAM_FUNCTION.findall(code))):
                    faults.append(f"{name}: calls {call}; the drawing neither presents, "
                                  f"waits nor takes input")
            if folder in ("render", "shell"):
                for word in sorted(set(AROUND_CONST_VIEW.findall(code))):
                    faults.append(f"{name}: uses {word.rstrip(':')}, around the const view "
                                  f"of the game's state")
    return faults


def unit_of(name):
    """A file's unit: its folder and name without the suffix (ball.cpp and ball.h)."""
    return name.rsplit(".", 1)[0]


def check_circles(root):
    """No unit includes, directly or through others, a unit that includes it."""
    edges = {}
    for folder in LAYERS:
        for path in sorted((root / folder).glob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            unit = unit_of(f"{folder}/{path.name}")
            targets = edges.setdefault(unit, set())
            for target in INCLUDE.findall(path.read_text()):
                if unit_of(target) != unit and (root / target).is_file():
                    targets.add(unit_of(target))
    faults, done = [], set()
    for start in sorted(edges):
        # The shortest way back to start, breadth first, reported once per circle.
        back = {start: None}
        todo = [start]
        found = None
        while todo and not found:
            nxt = []
            for unit in todo:
                for target in sorted(edges.get(unit, ())):
                    if target == start:
                        found = unit
                        break
                    if target not in back:
                        back[target] = unit
                        nxt.append(target)
                if found:
                    break
            todo = nxt
        if not found:
            continue
        circle = [found]
        while circle[-1] != start:
            circle.append(back[circle[-1]])
        circle.reverse()
        key = frozenset(circle)
        if key in done:
            continue
        done.add(key)
        faults.append("includes close a circle: " + " -> ".join(circle + [start]))
    return faults


def sdl_headers_reached(root, name):
    """The SDL headers a file includes, itself or through the game's own headers."""
    seen, todo, found = set(), [name], set()
    while todo:
        current = todo.pop()
        if current in seen or not (root / current).is_file():
            continue
        seen.add(current)
        text = (root / current).read_text()
        found.update(SDL_INCLUDE.findall(text))
        todo.extend(INCLUDE.findall(text))
    return sorted(found)


def folder_of(obj):
    """The source folder of a build's object file, from the path under its target's
    CMakeFiles/NAME.dir/."""
    parts = pathlib.Path(obj).parts
    for i, part in enumerate(parts):
        if part.endswith(".dir") and i + 1 < len(parts):
            return parts[i + 1]
    return ""


def check_objects(objects):
    """A lower folder may call only functions that its own folder or a lower one defines;
    a symbol no object defines (SDL, the C++ library) is not the layers' concern."""
    out = subprocess.run(["nm", "-P", "-A"] + objects, check=True, capture_output=True,
                         text=True).stdout
    defined = {}  # symbol -> folders whose objects define it
    wanted = []  # (folder, object, symbol)
    for line in out.splitlines():
        head, _, rest = line.rpartition(": ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        symbol, kind = fields[0], fields[1]
        folder = folder_of(head)
        if kind == "U":
            wanted.append((folder, head, symbol))
        elif kind in ("T", "D", "B", "R", "W", "V", "G", "S", "u"):
            defined.setdefault(symbol, set()).add(folder)
    faults = set()
    for folder, obj, symbol in wanted:
        rank = LAYERS.get(folder)
        where = defined.get(symbol)
        if rank is None or not where:
            continue
        if all(LAYERS.get(f, ABOVE_ALL) > rank for f in where):
            faults.add((folder, pathlib.Path(obj).name, symbol, ", ".join(sorted(where))))
    if not faults:
        return []
    names = subprocess.run(["c++filt"], input="\n".join(f[2] for f in sorted(faults)),
                           capture_output=True, text=True).stdout.splitlines()
    return [f"{folder}/{obj}: uses {name}, defined only in {where}/ above {folder}/"
            for (folder, obj, _, where), name in zip(sorted(faults), names)]


if __name__ == "__main__":
    args = sys.argv[1:]
    objects = []
    if "--objects" in args:
        at = args.index("--objects")
        objects = args[at + 1:]
        args = args[:at]
    root = pathlib.Path(args[0] if args else ".")
    faults = check_sources(root) + check_circles(root)
    if objects:
        faults += check_objects(objects)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print("layers: every include and call points down, no includes close a circle, every "
          "seam call goes through platform/, and SDL's events stay below the game")
