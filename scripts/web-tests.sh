#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The web page's tests, after the native build's (test.sh runs this last): builds the page
# (platform/web/build.sh, which installs emscripten the first time), checks that the wasm
# replay tool gives the native one's figures byte for byte, and drives the page in Debian's
# Chromium with Playwright (tests/web/browser_test.mjs).
#   scripts/web-tests.sh [NATIVE_BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
out=build-web
tool=$native/tools/replay/quenvarix-replay

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed'; then
    echo "Installing: chromium"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends chromium
fi

site=$(platform/web/build.sh "$out" | tail -n 1)

# The same figures from the wasm replay tool under node as from the native one.
tests/web/replay_determinism.sh "$tool" "$out/game/quenvarix-replay.js" "$native/run" \
    "$out/determinism"

# The native pictures and files the browser's tests compare with.
ref=$out/reference
rm -rf "$ref" && mkdir -p "$ref/kept"
printf 'frames 80\n' >"$ref/idle.txt"
"$tool" --write "$ref/idle.qvr" "$ref/idle.txt"
"$tool" --content "$native/run" --shots "$ref/title" --at 30-60 "$ref/idle.qvr" >/dev/null
cp "$out/determinism/low.his" "$ref/low.his"
cp "$out"/determinism/kept.native/Quenvarix-replays/game-*.qvr "$ref/desktop-kept.qvr"
ln -s "$PWD/$native/run/quenvarix.dat" "$PWD/$native/run/data" "$ref/kept/"
"$tool" --workdir "$ref/kept" --scores "$ref/low.his" --content "$native/run" --shots "$ref" \
    --at 3599 "$out/determinism/native/kept.qvr" >/dev/null
mv "$ref/frame-003599.png" "$ref/naming.png"

# Playwright from npm, as pinned in tests/web/package-lock.json, with the system's browser.
if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.package-lock.json; then
    (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi

# The page from a server on 127.0.0.1, on a free port.
log=$out/serve.log
node platform/web/serve.mjs "$site" 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    grep -q '^http://' "$log" && break
    sleep 0.1
done
url=$(head -n 1 "$log")
reference=$PWD/$ref
rm -f "$ref/browser-kept.qvr"
(cd tests/web && QUENVARIX_URL=$url QUENVARIX_REFERENCE=$reference \
    node --test --test-reporter=spec browser_test.mjs)
# The game kept in the page plays back on the desktop exactly as it was played there.
if ! "$tool" --final --check --content "$native/run" "$ref/browser-kept.qvr" \
    >"$out/browser-kept.txt" 2>&1; then
    echo "the page's kept game does not play back on the desktop:" >&2
    tail -n 3 "$out/browser-kept.txt" >&2
    exit 1
fi
echo "the page's kept game plays back on the desktop: $(tail -n 1 "$out/browser-kept.txt")"
