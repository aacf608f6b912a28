#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The game as Debian builds and judges it:
# 1. one build with dpkg-buildflags' flags (CMAKE_BUILD_TYPE None, hardening=+all), every
#    warning an error, and its tests;
# 2. the source package built by `dpkg-buildpackage -us -uc -b` in the tree a fresh clone
#    gives (with any change not yet committed), its tests run by dh_auto_test; then again
#    in another folder, its files newly dated, without the tests: the same package, byte
#    for byte;
# 3. lintian --pedantic with no error and no warning on the packages and on the source
#    package, and hardening-check's five yeses;
# 4. the quick package (CPack) of build 1, twice, once under umask 002: byte-identical, the
#    same files and dependencies as dpkg-buildpackage's, stripped and hardened too.
#   scripts/check-debian-package.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
jobs=${1:-$(nproc)}
export CCACHE_NOHASHDIR=1
build=$source/build-dpkg
work=/tmp/quenvarix-debian
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# 1. Debian's flags, and the tests of that build (not the fuzzers, which build with clang
# on their own, nor the source format or the long memcheck; nor the second SDL library).
CCACHE_BASEDIR=$source cmake -S . -B "$build" -DQUENVARIX_DPKG_BUILDFLAGS=ON \
    -DQUENVARIX_WERROR=ON -DQUENVARIX_BENCH=OFF >/dev/null
CCACHE_BASEDIR=$source cmake --build "$build" -j"$jobs" >"$work.build.log" 2>&1 ||
    fail "the build with Debian's flags failed: $(tail -40 "$work.build.log")"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600 \
    -E '^(fuzz\.short|format|memcheck\.demo)$|\.sdl12_compat$' >"$work.ctest.log" 2>&1 ||
    fail "tests under Debian's flags: $(grep -A30 'tests passed' "$work.ctest.log")"
grep 'tests passed' "$work.ctest.log"

# 2. The source package, from two copies of the tree in different folders (the folder
# names stay the same from run to run, so that ccache finds its earlier compilations;
# debian/rules keeps it from rewriting paths, so a build without ccache gives the same).
rm -rf "$work"
copy_tree() {
    mkdir -p "$1"
    git ls-files -z --cached --others --exclude-standard |
        tar --null --ignore-failed-read -cf - -T - 2>/dev/null | tar -xf - -C "$1" "${@:2}"
}
dpkg_build() {
    local dir=$1 options=$2
    (cd "$dir" && DEB_BUILD_OPTIONS="parallel=$jobs $options" dpkg-buildpackage -us -uc -b) \
        >"$dir.log" 2>&1 ||
        fail "dpkg-buildpackage in $dir failed: $(tail -60 "$dir.log")"
}
copy_tree "$work/one/quenvarix"
dpkg_build "$work/one/quenvarix" ""
grep -q 'tests passed' "$work/one/quenvarix.log" || fail "dh_auto_test ran no tests"
grep 'tests passed' "$work/one/quenvarix.log"
copy_tree "$work/two/quenvarix" -m
dpkg_build "$work/two/quenvarix" nocheck
deb=$work/one/quenvarix_1.0.0_amd64.deb
for file in quenvarix_1.0.0_amd64.deb quenvarix-dbgsym_1.0.0_amd64.deb; do
    cmp "$work/one/$file" "$work/two/$file" || fail "two builds of $file differ"
done

# 3. Debian's judges. Info tags are shown, not failed.
lintian --pedantic --display-info --fail-on error,warning "$work/one/quenvarix_1.0.0_amd64.changes" \
    >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
cat "$work/lintian.log"
copy_tree "$work/source/quenvarix"
(cd "$work/source" && dpkg-source -b quenvarix) >"$work/source.log" 2>&1 ||
    fail "dpkg-source: $(cat "$work/source.log")"
lintian --pedantic --display-info --fail-on error,warning "$work/source/quenvarix_1.0.0.dsc" \
    >"$work/lintian-source.log" 2>&1 || fail "lintian on the source: $(cat "$work/lintian-source.log")"
check_hardening() {
    rm -rf "$work/tree" && mkdir -p "$work/tree"
    dpkg-deb -x "$1" "$work/tree"
    # Control-flow protection is not among Debian 12's flags on amd64 (nor stack-clash
    # protection, which hardening-check reports only); the other five must say yes.
    hardening-check --nocfprotection "$work/tree/usr/lib/games/quenvarix/quenvarix" \
        >"$work/hardening.log" || fail "hardening of $1: $(cat "$work/hardening.log")"
    [ "$(grep -cE '^ (Position Independent Executable|Stack protected|Fortify Source functions|Read-only relocations|Immediate binding): yes' "$work/hardening.log")" = 5 ] ||
        fail "hardening of $1: $(cat "$work/hardening.log")"
    file "$work/tree/usr/lib/games/quenvarix/quenvarix" | grep -q ', stripped' ||
        fail "the game in $1 is not stripped"
}
check_hardening "$deb"

# 4. The quick package, twice, the second under umask 002.
for n in 1 2; do
    rm -f "$build"/quenvarix_*.deb
    (
        [ "$n" = 1 ] || umask 002
        cmake --build "$build" --target deb >"$work/cpack$n.log" 2>&1
    ) || fail "the deb target: $(cat "$work/cpack$n.log")"
    mkdir -p "$work/cpack$n" && mv "$build"/quenvarix_1.0.0_amd64.deb "$work/cpack$n/"
done
quick=$work/cpack1/quenvarix_1.0.0_amd64.deb
cmp "$quick" "$work/cpack2/quenvarix_1.0.0_amd64.deb" || fail "two quick packages differ"
check_hardening "$quick"
listing() { dpkg-deb -c "$1" | awk '$6 != "./" { print $1, $2, $6 }' | sort; }
diff <(listing "$deb") <(listing "$quick") || fail "the two packages hold different files"
for field in Package Version Architecture Maintainer Section Priority Depends Homepage Description; do
    [ "$(dpkg-deb -f "$deb" "$field")" = "$(dpkg-deb -f "$quick" "$field")" ] ||
        fail "the packages' $field differ: '$(dpkg-deb -f "$deb" "$field")' and '$(dpkg-deb -f "$quick" "$field")'"
done
dpkg-deb -f "$deb" Depends | grep -q 'libgcc-s1' || fail "the Depends miss libgcc-s1"
echo "Debian package: built, tested, reproducible, lintian and hardening-check clean"
