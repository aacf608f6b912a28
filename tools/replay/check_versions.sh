#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Kept games outlive a release: the replay tool and a copy of it built as another version
# of the game (9.4) each keep the game of kept_game.txt, and each plays the other's file
# with the same figures; the kept games of rules 1 in the fixtures play in both; a file of
# the next rules is refused by both, naming the rules it needs.
#   check_versions.sh TOOL OTHER_VERSION_TOOL RUN_DIR RECORDINGS_DIR FIXTURES_DIR
set -euo pipefail
tool=$1 other=$2 content=$(cd "$3" && pwd) recordings=$4 fixtures=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# A table of low scores, so that the game enters it at slot 1.
{
    printf '\x00\x00\x00\x60'
    printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01'
    for i in 1 2 3 4 5 6 7 8; do printf 'LOW\x00\x00\x00\x00\x01'; done
} >"$tmp/low.his"
"$tool" --write "$tmp/kept.qvr" "$recordings/kept_game.txt"
for t in tool other; do
    mkdir -p "$tmp/$t"
    ln -s "$content/quenvarix.dat" "$content/data" "$tmp/$t/"
    "${!t}" --final --workdir "$tmp/$t" --scores "$tmp/low.his" "$tmp/kept.qvr" >/dev/null
    kept=("$tmp/$t"/Quenvarix-replays/game-*.qvr)
    [ "${#kept[@]}" = 1 ] && [ -f "${kept[0]}" ] || fail "$t kept no recording"
    cp "${kept[0]}" "$tmp/$t.qvr"
done
# The file names the version that made it, and nothing else differs but the checksum.
[ "$(od -An -tx1 -j8 -N4 "$tmp/tool.qvr" | tr -d ' ')" = 01000000 ] || fail "version 1.0 not named"
[ "$(od -An -tx1 -j8 -N4 "$tmp/other.qvr" | tr -d ' ')" = 09000400 ] || fail "version 9.4 not named"
size=$(stat -c %s "$tmp/tool.qvr")
cmp -s <(head -c 8 "$tmp/tool.qvr") <(head -c 8 "$tmp/other.qvr") &&
    cmp -s <(head -c $((size - 8)) "$tmp/tool.qvr" | tail -c +13) \
        <(head -c $((size - 8)) "$tmp/other.qvr" | tail -c +13) ||
    fail "the two versions kept different games"

# Each version plays both files, the same way.
expected=$("$tool" --final --check --content "$content" "$tmp/tool.qvr")
for t in tool other; do
    for file in tool other; do
        got=$("${!t}" --final --check --content "$content" "$tmp/$file.qvr") ||
            fail "$t refuses the file of $file: $got"
        [ "$got" = "$expected" ] || fail "$t plays the file of $file as '$got', not '$expected'"
    done
done

# Kept games of rules 1 play in both, on the levels of rules 1: the version 2 fixture
# (from before the rules version), and games that reach level 10 and level 12, whose
# layouts changed with rules 2.
rules=$(sed -n 's/^constexpr uint16_t RulesVersion = \([0-9]*\);.*/\1/p' "$fixtures/../../store/recording.h")
[ -n "$rules" ] || fail "no RulesVersion in store/recording.h"
for t in tool other; do
    for kept in 'kept-game-v2.qvr:final frames 2784 state 022cdd058aa5cb9b sounds 26 57b6f40fbecc968a exit 0' \
        'kept-game-rules1-level10.qvr:final frames 1280 state 50f7b2bda7b605a7 sounds 28 67616d180229b258 exit 0' \
        'kept-game-rules1-level12.qvr:final frames 1331 state 12cfc8134ed993d3 sounds 19 ab9ab9b95388e0ea exit 0'; do
        file=${kept%%:*} final=${kept#*:}
        got=$("${!t}" --final --check --content "$content" "$fixtures/$file") ||
            fail "$t refuses $file: $got"
        [ "$got" = "$final" ] || fail "$t plays $file as '$got'"
    done
done

# The next rules in the header, the checksum made good: refused by both, with the rules it
# needs.
next=$((rules + 1))
python3 - "$tmp/tool.qvr" "$tmp/next.qvr" "$next" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
data[28:30] = int(sys.argv[3]).to_bytes(2, 'little')
h = 0xcbf29ce484222325
for b in data[:-8]:
    h = ((h ^ b) * 0x100000001b3) & 0xffffffffffffffff
data[-8:] = h.to_bytes(8, 'little')
open(sys.argv[2], 'wb').write(data)
PY
for t in tool other; do
    if out=$("${!t}" --final --content "$content" "$tmp/next.qvr" 2>&1); then
        fail "$t plays a recording of rules $next"
    fi
    case $out in
    *"it needs rules $next"*) ;;
    *) fail "$t refuses rules $next with: $out" ;;
    esac
done
echo "kept games: both versions play each other's and those of rules 1, other rules are refused"
