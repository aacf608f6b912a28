#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Installs the Debian packages the game needs ("play") or the game and its tests need
# ("test"), only those not installed yet.
set -euo pipefail

play_packages=(g++ make cmake pkg-config libsdl1.2-dev libsdl-mixer1.2-dev libpng-dev)
test_packages=(libgtest-dev libbenchmark-dev clang-format xvfb xauth xdotool x11-utils
               imagemagick sox openmpt123 python3 python3-pil valgrind
               clang libclang-rt-14-dev desktop-file-utils libsdl1.2-compat ccache
               openbox appstream libx11-dev
               debhelper dpkg-dev lintian devscripts file git)

packages=("${play_packages[@]}")
if [ "${1:-play}" = test ]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
