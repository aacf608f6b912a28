#!/usr/bin/env bash
# Fails when a C++ source of the project differs from the repository's clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find platform shell gfx store levels game render audio tools tests bench \
    -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted"
