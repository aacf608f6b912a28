#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Sets everything up, builds the game, its content and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
# ccache (where CMake finds it) shares its hits between clones in other folders: paths
# below this one count as relative, and the folder a file is compiled in is not hashed.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
# The build with every warning an error has a folder of its own: build/ stays as the
# README's commands configure it.
build=build-werror
cmake -S . -B $build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVARIX_WERROR=ON >/dev/null
cmake --build $build -j"$(nproc)"
# The unit tests and the replay tool once more under AddressSanitizer and UBSan. What
# runs the sanitizer builds runs without address-space randomisation: now and then a
# random layout puts a mapping where AddressSanitizer's shadow memory must go, and its
# runtime aborts at start-up ("Shadow memory range interleaves with an existing memory
# mapping").
fixed_layout=(setarch "$(uname -m)" -R)
cmake -S . -B build-asan -DQUENVARIX_SANITIZE=ON -DQUENVARIX_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)" --target unit_tests quenvarix-replay
(cd $build/run && SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "${fixed_layout[@]}" ../../build-asan/tests/unit_tests --gtest_brief=1)
# The same recordings give the same figures, frame by frame, in both builds.
replay_dir=$build/replay-compare
mkdir -p "$replay_dir"
$build/tools/replay/quenvarix-replay --write "$replay_dir/tour.qvr" tools/replay/recordings/every_input.txt
$build/tools/replay/quenvarix-replay --random "$replay_dir/soak.qvr" --frames 5000 --seed 1 \
    --after tools/replay/recordings/start_game.txt
# Plays recording $1 in both builds, every frame's figures printed to $2.BUILD.txt, and
# requires the same output.
replay_in_both_builds() {
    for b in $build build-asan; do
        ASAN_OPTIONS=detect_leaks=0 "${fixed_layout[@]}" $b/tools/replay/quenvarix-replay \
            --screen --check --content $build/run "$1" >"$2.$b.txt"
    done
    cmp "$2.$build.txt" "$2.build-asan.txt"
}
for recording in tour soak; do
    replay_in_both_builds "$replay_dir/$recording.qvr" "$replay_dir/$recording"
done
# A kept game recorded by each build (the game of kept_game.txt entering a table of low
# scores) is the same file, and plays back in the other build with the same figures.
printf '\x00\x00\x00\x60' >"$replay_dir/low.his"
printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01' >>"$replay_dir/low.his"
for i in 1 2 3 4 5 6 7 8; do printf 'LOW\x00\x00\x00\x00\x01' >>"$replay_dir/low.his"; done
$build/tools/replay/quenvarix-replay --write "$replay_dir/kept.qvr" tools/replay/recordings/kept_game.txt
for b in $build build-asan; do
    rm -rf "$replay_dir/kept.$b" && mkdir -p "$replay_dir/kept.$b"
    ln -s "$PWD/$build/run/quenvarix.dat" "$PWD/$build/run/data" "$replay_dir/kept.$b/"
    ASAN_OPTIONS=detect_leaks=0 "${fixed_layout[@]}" $b/tools/replay/quenvarix-replay --final \
        --workdir "$replay_dir/kept.$b" --scores "$replay_dir/low.his" "$replay_dir/kept.qvr" >/dev/null
done
cmp "$replay_dir"/kept.$build/Quenvarix-replays/game-*.qvr \
    "$replay_dir"/kept.build-asan/Quenvarix-replays/game-*.qvr
for recorded in $build build-asan; do
    replay_in_both_builds "$(echo "$replay_dir/kept.$recorded"/Quenvarix-replays/game-*.qvr)" \
        "$replay_dir/kept.$recorded.played-by"
done
echo "replays: the normal and the sanitizer build agree"
# A short soak under the sanitizers: demo games and random-input games, every frame
# checked (scripts/soak.sh with its defaults runs the full hour of game time).
"${fixed_layout[@]}" scripts/soak.sh build-asan/tools/replay/quenvarix-replay $build/run 15000 5000 101
# The real binary too under AddressSanitizer and UBSan: its tests and the idle title's
# demo, with leak checks (libX11's own leak suppressed); a sanitizer's report ends the
# program with a status of its own, never the 1 of a start-up failure. (The copies of these
# tests on sdl12-compat run with the normal build only.)
cmake --build build-asan -j"$(nproc)" --target quenvarix video_spy title_snapshot frame_spy \
    input_driver save_fault save_plant no_audio_device window_icon_dump kept_files
ASAN_OPTIONS=verify_asan_link_order=0:fast_unwind_on_malloc=0:exitcode=86 \
    UBSAN_OPTIONS=print_stacktrace=1:exitcode=87 \
    LSAN_OPTIONS=suppressions="$PWD/tests/valgrind/lsan.supp" \
    "${fixed_layout[@]}" ctest --test-dir build-asan -R '^(binary|memcheck)\.' -E 'sdl12_compat' \
    --output-on-failure -j"$(nproc)" --timeout 600
# Every test.
ctest --test-dir $build --output-on-failure -j"$(nproc)" --timeout 600
# The Debian package: a build with Debian's flags and its tests, dpkg-buildpackage twice,
# lintian, hardening-check and the quick CPack package.
scripts/check-debian-package.sh "$(nproc)"
# The web page: built for wasm, its replay tool against the native one, and the page in
# Debian's Chromium (the first run installs emscripten and chromium).
scripts/web-tests.sh $build
