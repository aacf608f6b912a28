# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
"""The drawing only reads the game: no file of render/ writes GameState or another global
of game/, levels/ or store/, or takes a reference or pointer through which it could. The
game's counters that advance during the drawing are game/ steps that render/ calls."""
import re

OWNERS = ("game", "levels", "store")
EXTERN = re.compile(r"^\s*extern\s+(?!const\b)[\w:<>]+\s+(\w+)\s*(?:\[[^\]]*\])?\s*;", re.M)
RECORD = re.compile(r"^\s*struct\s+(\w+)\s*\{", re.M)
COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'', re.S)
ASSIGN = r"(?:[-+*/%&|^]|<<|>>)?=(?!=)"
MEMBERS = r"(?:\s*(?:\.|->)\s*\w+|\s*\[[^\]\n]*\])*"


def owned_names(root):
    """The mutable globals and the record types declared in the owners' headers."""
    globals_, records = set(), set()
    for folder in OWNERS:
        for header in sorted((root / folder).glob("*.h")):
            text = COMMENT_OR_TEXT.sub("", header.read_text())
            globals_.update(EXTERN.findall(text))
            records.update(RECORD.findall(text))
    return globals_, records


def check(root):
    globals_, records = owned_names(root)
    if not globals_:
        return []
    names = "|".join(sorted(globals_))
    writes = [
        re.compile(rf"\b({names})\b{MEMBERS}\s*(?:{ASSIGN}|\+\+|--)"),
        re.compile(rf"(?:\+\+|--)\s*\b({names})\b"),
    ]
    # A reference or pointer, not const, to one of the records or bound to a global.
    handles = re.compile(rf"(\bconst\s+)?\b(?:auto|int32_t|int|float)\s*[&*]\s*\w+\s*=\s*&?\s*"
                         rf"({names})\b")
    record_handles = re.compile(rf"(\bconst\s+)?\b({'|'.join(sorted(records))})\s*[&*]")
    faults = []
    for path in sorted((root / "render").glob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        name = f"render/{path.name}"
        code = COMMENT_OR_TEXT.sub('""', path.read_text())
        for pattern in writes:
            for match in pattern.finditer(code):
                faults.append(f"{name}: writes {match.group(1)}; the game's steps do that")
        for match in handles.finditer(code):
            if not match.group(1):
                faults.append(f"{name}: binds {match.group(2)} without const")
        if records:
            for match in record_handles.finditer(code):
                if not match.group(1):
                    faults.append(f"{name}: takes a {match.group(2)} without const")
    return faults
