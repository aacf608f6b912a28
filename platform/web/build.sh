#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Builds the game for the web into a folder of static files and prints the folder's path
# as its last line. Installs Debian's emscripten where it is missing, fetches the Debian 12
# source packages of SDL 1.2, SDL_mixer 1.2 and libmikmod (checked against the checksums
# in sources.sha256, and by dpkg-source against their .dsc), applies patches/, and builds
# them for wasm with the web drivers in sdl/; then the content natively, and the game and
# the replay tool with emcmake (CMakeLists.txt here). A second run rebuilds only what
# changed: each library has a stamp of its inputs, the game has cmake's own.
#   platform/web/build.sh [BUILD_DIR]     (default: build-web beside the sources)
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$web/../.." && pwd)
out=${1:-$root/build-web}
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=${QUENVARIX_WEB_JOBS:-6}

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
log() { echo "web: $*" >&2; }

# Debian's emscripten (its system libraries come prebuilt: it works offline), dpkg-source
# to unpack the source packages, and what the native content build needs.
missing=()
for package in emscripten dpkg-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    log "installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
"$root/scripts/setup.sh" play >&2
# Debian's emcc runs its tools with the system's node modules; node 20 needs the fetch
# of Emscripten 3.1.6's output turned off.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE=${EM_CACHE:-/usr/share/emscripten/cache}

# The source packages: the versions of Debian 12, pinned by sha256.
sources=$out/sources
mkdir -p "$sources"
if ! (cd "$sources" && sha256sum --quiet -c "$web/sources.sha256" >/dev/null 2>&1); then
    list=/etc/apt/sources.list.d/quenvarix-sources.sources
    if ! apt-cache showsrc libsdl1.2 2>/dev/null | grep -qx 'Version: 1.2.15+dfsg2-8'; then
        if [ ! -e "$list" ]; then
            log "adding Debian 12's source packages to apt ($list)"
            printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
                'Suites: bookworm' 'Components: main' \
                'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
                "${sudo[@]}" tee "$list" >/dev/null
        fi
        "${sudo[@]}" apt-get update -qq
    fi
    (cd "$sources" && apt-get source --download-only -qq libsdl1.2=1.2.15+dfsg2-8 \
        sdl-mixer1.2=1.2.12-17 libmikmod=3.3.11.1-7 >&2)
    if ! (cd "$sources" && sha256sum --quiet -c "$web/sources.sha256" >&2); then
        log "the source packages are not the ones pinned in platform/web/sources.sha256"
        exit 1
    fi
fi

# Copies the files given to the folder last given, each only when it differs, so that what
# includes them is not rebuilt for nothing.
copy_changed() {
    local to=${*: -1} f
    for f in "${@:1:$#-1}"; do
        cmp -s "$f" "$to/$(basename "$f")" || cp "$f" "$to/"
    done
}

# Hash of the files given, for the stamps.
inputs_hash() { cat "$@" | sha256sum | cut -c1-64; }

# Unpacks source package $1 (its .dsc) into $out/src/$2 with Debian's patches, then the
# project's patches named $3 (a glob under patches/).
unpack() {
    local dsc=$1 name=$2 pattern=$3 stamp=$out/src/$2.stamp
    local patches=("$web"/patches/$pattern)
    [ -e "${patches[0]}" ] || patches=()
    local hash
    hash=$(inputs_hash "$web/sources.sha256" "${patches[@]}" /dev/null)
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then
        return 0
    fi
    log "unpacking $dsc"
    rm -rf "$out/src/$name" "$stamp"
    mkdir -p "$out/src"
    # dpkg-source checks every file against the .dsc's checksums.
    dpkg-source -q -x "$sources/$dsc" "$out/src/$name" >&2 2>/dev/null ||
        dpkg-source -x "$sources/$dsc" "$out/src/$name" >&2
    for p in "${patches[@]}"; do
        patch -s -d "$out/src/$name" -p1 <"$p"
    done
    echo "$hash" >"$stamp"
}

unpack libsdl1.2_1.2.15+dfsg2-8.dsc sdl 'sdl-*.patch'
unpack sdl-mixer1.2_1.2.12-17.dsc sdl-mixer 'mixer-*.patch'
unpack libmikmod_3.3.11.1-7.dsc mikmod 'mikmod-*.patch'

prefix=$out/prefix
mkdir -p "$prefix/include/SDL" "$prefix/lib"
cflags=(-O2 -w -fno-strict-aliasing -ffp-contract=off)

# Compiles the C files given after -- into static library $1 (its name under prefix/lib),
# with the flags given before --, in parallel, unless its stamp says nothing changed.
library() {
    local name=$1 && shift
    local flags=()
    while [ "$1" != -- ]; do flags+=("$1") && shift; done
    shift
    local stamp=$prefix/lib/$name.stamp objects=$out/obj/$name
    local hash
    hash=$(printf '%s\n' "${flags[@]}" "$@" | cat - "$out/src/"*.stamp "$web/build.sh" \
        "$web"/sdl/* | sha256sum | cut -c1-64)
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ] && [ -f "$prefix/lib/$name" ]; then
        return 0
    fi
    log "building $name"
    rm -rf "$objects" && mkdir -p "$objects"
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
        'emcc "$@" -c "$0" -o "'"$objects"'/$(echo "$0" | tr / _).o"' {} "${cflags[@]}" \
        "${flags[@]}"
    rm -f "$prefix/lib/$name"
    emar rcs "$prefix/lib/$name" "$objects"/*.o
    echo "$hash" >"$stamp"
}

# SDL 1.2: the core, SDL's own software blitters and converters, the dummy drivers (the
# replay tool's) and the web ones.
sdl=$out/src/sdl
mkdir -p "$sdl/src/video/web" "$sdl/src/audio/web"
copy_changed "$web/sdl/SDL_config.h" "$sdl/include"
copy_changed "$web/sdl/SDL_webvideo.c" "$sdl/src/video/web"
copy_changed "$web/sdl/SDL_webaudio.c" "$sdl/src/audio/web"
sdl_sources=()
for f in "$sdl"/src/*.c "$sdl"/src/audio/*.c "$sdl"/src/audio/dummy/*.c "$sdl"/src/audio/web/*.c \
    "$sdl"/src/cdrom/*.c "$sdl"/src/cpuinfo/*.c "$sdl"/src/events/*.c "$sdl"/src/file/*.c \
    "$sdl"/src/joystick/*.c "$sdl"/src/stdlib/*.c "$sdl"/src/thread/*.c \
    "$sdl"/src/thread/generic/*.c "$sdl"/src/timer/*.c "$sdl"/src/timer/unix/*.c \
    "$sdl"/src/video/*.c "$sdl"/src/video/dummy/*.c "$sdl"/src/video/web/*.c \
    "$sdl"/src/loadso/dummy/*.c; do
    case $f in
    */SDL_mixer_MMX*.c | */SDL_mixer_m68k.c | */SDL_yuv_mmx.c | */SDL_audiodev.c) ;;
    *) sdl_sources+=("$f") ;;
    esac
done
library libSDL.a -I"$sdl/include" -D_GNU_SOURCE -- "${sdl_sources[@]}"
copy_changed "$sdl"/include/*.h "$prefix/include/SDL"

# libmikmod: the player and its loaders, with the no-sound driver SDL_mixer registers.
mik=$out/src/mikmod
mik_sources=("$mik"/drivers/drv_nos.c "$mik"/loaders/*.c "$mik"/mmio/*.c "$mik"/playercode/*.c
    "$mik"/depackers/*.c "$mik"/posix/strcasecmp.c)
library libmikmod.a -I"$mik/include" -DMIKMOD_BUILD -DMIKMOD_STATIC -DHAVE_UNISTD_H \
    -DHAVE_FCNTL_H -DHAVE_LIMITS_H -DHAVE_MEMCMP -DHAVE_STRSTR -DHAVE_STRCASECMP \
    -DHAVE_SNPRINTF -DHAVE_POSIX_MEMALIGN -DMIKMOD_UNIX=1 -- "${mik_sources[@]}"
copy_changed "$mik/include/mikmod.h" "$prefix/include"

# SDL_mixer 1.2: WAV effects and MOD music through libmikmod, as Debian builds it.
mix=$out/src/sdl-mixer
mix_sources=("$mix"/mixer.c "$mix"/music.c "$mix"/effect_position.c
    "$mix"/effect_stereoreverse.c "$mix"/effects_internal.c "$mix"/load_aiff.c
    "$mix"/load_voc.c "$mix"/wavestream.c "$mix"/music_mod.c "$mix"/dynamic_mod.c)
library libSDL_mixer.a -I"$prefix/include/SDL" -I"$prefix/include" -DWAV_MUSIC -DMOD_MUSIC \
    -- "${mix_sources[@]}"
copy_changed "$mix/SDL_mixer.h" "$prefix/include/SDL"

# The content, made natively by the content tools.
native=$out/native
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release -DQUENVARIX_TESTS=OFF \
    -DQUENVARIX_BENCH=OFF >/dev/null
cmake --build "$native" -j"$jobs" --target content >&2

# The game and the replay tool.
game=$out/game
emcmake cmake -S "$web" -B "$game" -DCMAKE_BUILD_TYPE=Release \
    -DQUENVARIX_WEB_PREFIX="$prefix" -DQUENVARIX_CONTENT_DIR="$native/run" >/dev/null
cmake --build "$game" -j"$jobs" >&2

# The folder of static files: the page, its script, the game's js, wasm and data.
site=$out/site
mkdir -p "$site"
copy_changed "$game"/quenvarix.{js,wasm,data} "$site"
copy_changed "$web"/page/{index.html,page.js} "$site"
# The game's own source beside it, as the page links it: the commit built (with any changes
# not yet committed, the working tree).
if head=$(git -C "$root" rev-parse HEAD 2>/dev/null) && git -C "$root" diff --quiet HEAD; then
    if [ "$(cat "$out/source.stamp" 2>/dev/null)" != "$head" ]; then
        git -C "$root" archive --format=tar.gz --prefix=quenvarix/ -o "$site/quenvarix-source.tar.gz" HEAD
        echo "$head" >"$out/source.stamp"
    fi
else
    tar -C "$root/.." -czf "$site/quenvarix-source.tar.gz" --exclude='build*' --exclude=.git \
        "$(basename "$root")"
    rm -f "$out/source.stamp"
fi
echo "$site"
