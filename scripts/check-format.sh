#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Fails when a C++ source of the project differs from the repository's clang-format style.
# Another major version of clang-format formats some constructs differently, so the check
# runs only with the one the style was set with (Debian 12's clang-format 14).
set -euo pipefail
cd "$(dirname "$0")/.."
expected_major=14
version=$(clang-format --version)
major=$(sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p' <<<"$version")
if [ "$major" != "$expected_major" ]; then
    echo "check-format: needs clang-format $expected_major (Debian 12's); found: $version" >&2
    exit 1
fi
mapfile -t files < <(find platform shell gfx store levels game render audio tools tests bench \
    -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted"
