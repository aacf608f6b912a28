#!/usr/bin/env bash
# The replay tool as a user meets it: the kept scripts compile, replay the same twice and
# keep every invariant; a recording dumps back to a script that makes the same bytes; a
# long random soak keeps every invariant; a file from a newer format is refused.
# Arguments: the tool, the directory with the generated content, the scripts' directory.
set -euo pipefail
tool=$1
content=$2
scripts=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for script in "$scripts"/*.txt; do
    "$tool" --write "$tmp/r.qvr" "$script"
    "$tool" --screen --check --content "$content" "$tmp/r.qvr" >"$tmp/first"
    "$tool" --screen --check --content "$content" "$tmp/r.qvr" >"$tmp/second"
    cmp "$tmp/first" "$tmp/second"
    "$tool" --final --screen --content "$content" "$tmp/r.qvr" >"$tmp/final"
    [ "$(tail -n 1 "$tmp/first")" = "$(cat "$tmp/final")" ]
    "$tool" --dump "$tmp/r.qvr" >"$tmp/dumped.txt"
    "$tool" --write "$tmp/again.qvr" "$tmp/dumped.txt"
    cmp "$tmp/r.qvr" "$tmp/again.qvr"
done

"$tool" --random "$tmp/soak.qvr" --frames 20000 --seed 11 --no-escape
"$tool" --final --check --content "$content" "$tmp/soak.qvr"
"$tool" --random "$tmp/soak2.qvr" --frames 20000 --seed 12 --hires
"$tool" --final --check --content "$content" "$tmp/soak2.qvr"
"$tool" --random "$tmp/game.qvr" --frames 6000 --seed 1 --after "$scripts/start_game.txt"
"$tool" --final --check --content "$content" "$tmp/game.qvr"

printf 'QVXR\x02\x00\x02\x00' >"$tmp/newer.qvr"
if "$tool" "$tmp/newer.qvr" 2>"$tmp/error"; then
    echo "a recording of a newer format was replayed" >&2
    exit 1
fi
grep -q "too new" "$tmp/error"
echo "replay tool: scripts repeat, dumps round-trip, soaks keep the invariants"
