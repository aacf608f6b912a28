# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The installed game as a user meets it: `cmake --install` into a prefix with a space and
# a quote in its name, the launcher started twice from the PATH under Xvfb with a
# per-user directory (Escape saves there; the second run reads what the first kept), the
# default and ignored XDG_DATA_HOME, a caller's PATH that cannot change what runs, the
# desktop entry and icons, the window's class the one the entry names, installed files
# never written; and the Debian package's tree: the launcher alone on the PATH, the game
# in /usr/lib/games/quenvarix, the manual page, the licence and the AppStream metadata.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/xvfb.bash"
export SDL_AUDIODRIVER=dummy
BUILD=$(dirname "$RUN_DIR")

prefix="$WORK/pre fix's"
cmake --install "$BUILD" --prefix "$prefix" >"$WORK/install.log" ||
    fail "install failed: $(cat "$WORK/install.log")"
content="$prefix/share/quenvarix"
for file in bin/quenvarix libexec/quenvarix/quenvarix; do
    [ -x "$prefix/$file" ] || fail "$file is not installed as a program"
done
[ "$(ls "$prefix/bin")" = quenvarix ] || fail "bin/ holds more than the launcher: $(ls "$prefix/bin")"
for file in share/quenvarix/quenvarix.dat share/quenvarix/data/tune.mod \
    share/applications/quenvarix.desktop share/man/man6/quenvarix.6.gz \
    share/doc/quenvarix/copyright share/doc/quenvarix/changelog.gz share/doc/quenvarix/README.md; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
# The AppStream metadata that software centres list the game from.
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/io.github.quenvarix.metainfo.xml" \
    >"$WORK/appstream.log" 2>&1 || fail "the AppStream metadata is not valid: $(cat "$WORK/appstream.log")"
[ "$(ls "$content/data/sounds" | grep -c '\.wav$')" = 11 ] || fail "not eleven sound files"
desktop-file-validate "$prefix/share/applications/quenvarix.desktop" ||
    fail "the desktop entry is not valid"
for size in 32 64 128; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quenvarix.png"
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
        fail "icon $icon: $(identify "$icon" 2>&1)"
done

# Every installed file with its size, mode, time and contents, to compare at the end.
snapshot() {
    (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort &&
        find . -type f -exec md5sum {} + | sort)
}
snapshot >"$WORK/installed.before"

# Two runs through the launcher on the PATH, the user's directory under a path with a space.
home="$WORK/home dir"
mkdir -p "$home"
export HOME="$home" XDG_DATA_HOME="$WORK/data home"
user_dir="$XDG_DATA_HOME/quenvarix"
start_xvfb

run_launcher() {
    local width=$1 height=$2
    shift 2
    PATH="$prefix/bin:$PATH" quenvarix "$@" >"$WORK/out.txt" 2>&1 &
    local pid=$! window geometry
    GAME_PID=$pid
    window=$(game_window) || fail "no game window appeared: $(cat "$WORK/out.txt")"
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    [ "$geometry" = "${width}x${height}" ] || fail "window is $geometry, not ${width}x${height}"
    # The class a desktop matches the window to its entry by.
    local class
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
    [ "$class" = "$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/quenvarix.desktop")" ] ||
        fail "the window's class is '$class': $(xprop -id "$window" WM_CLASS)"
    sleep 0.3
    press_key "$window" Escape
    wait_for_exit "$pid" 20
    [ "$EXIT_STATUS" = 0 ] || fail "Escape ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"
}

run_launcher 320 240
[ "$(stat -c %s "$user_dir/Quenvarix.his")" = 92 ] || fail "no 92-byte scores file in $user_dir"
for name in quenvarix.dat data; do
    [ "$(readlink "$user_dir/$name")" = "$content/$name" ] ||
        fail "$name in the user directory is not a link to the installed content"
done
# The second run reads the file the first one kept: 640 x 480 chosen there.
write_settings "$user_dir/Quenvarix.his" 0 1 1 1 1 1
run_launcher 640 480
# --scale 2 gives the game its factor, whatever QUENVARIX_SCALE the caller had.
run_launcher 1280 960 --scale 2
[ "$(head -c 12 "$user_dir/Quenvarix.his" | od -An -tx1 | tr -d ' \n')" = 000000600000000000000001 ] ||
    fail "the second run did not keep the user's settings"

# The default directory, a relative XDG_DATA_HOME ignored, and a caller's PATH whose own
# mkdir and ln are never used. The dummy video driver and SIGTERM suffice here.
mkdir -p "$WORK/trap bin"
for tool in mkdir ln readlink dirname sh; do
    printf '#!/bin/sh\ntouch "%s/trap bin/used"\n' "$WORK" >"$WORK/trap bin/$tool"
    chmod +x "$WORK/trap bin/$tool"
done
cd "$WORK"
for xdg in "" "relative/dir"; do
    rm -rf "$home/.local"
    SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$xdg" PATH="$WORK/trap bin:$PATH" \
        "$prefix/bin/quenvarix" >"$WORK/out.txt" 2>&1 &
    pid=$!
    GAME_PID=$pid
    for _ in $(seq 100); do
        [ -L "$home/.local/share/quenvarix/data" ] && break
        sleep 0.1
    done
    [ -L "$home/.local/share/quenvarix/quenvarix.dat" ] ||
        fail "XDG_DATA_HOME '$xdg': no links in ~/.local/share/quenvarix: $(cat "$WORK/out.txt")"
    sleep 0.5
    kill -TERM "$pid"
    wait_for_exit "$pid" 20
    [ ! -e "$WORK/relative" ] || fail "a relative XDG_DATA_HOME was used"
done
[ ! -e "$WORK/trap bin/used" ] || fail "the launcher ran a program from the caller's PATH"
# --help, and what the launcher refuses: an unknown argument, a factor out of range.
PATH="$prefix/bin:$PATH" quenvarix --help | grep -q -- '--scale N' || fail "--help shows no --scale"
for args in "extra" "--scale 0" "--scale 17" "--scale x" "--scale"; do
    status=0
    # shellcheck disable=SC2086
    PATH="$prefix/bin:$PATH" quenvarix $args >/dev/null 2>&1 || status=$?
    [ "$status" = 2 ] || fail "'$args' was not refused (status $status)"
done

snapshot >"$WORK/installed.after"
cmp -s "$WORK/installed.before" "$WORK/installed.after" ||
    fail "installed files were written: $(diff "$WORK/installed.before" "$WORK/installed.after")"

# The Debian package holds the same tree under /usr, the launcher alone in /usr/games and
# on the PATH, the game in /usr/lib/games/quenvarix, the launcher naming the game there.
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$WORK/cpack.log")"
deb=$(ls "$WORK"/deb/quenvarix_*.deb)
(cd "$prefix" && find . -type f | sed 's|^\./|./usr/|' |
    sed 's|^\./usr/bin/quenvarix$|./usr/games/quenvarix|;
         s|^\./usr/libexec/quenvarix/quenvarix$|./usr/lib/games/quenvarix/quenvarix|' | sort) >"$WORK/tree.install"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$WORK/tree.deb"
cmp -s "$WORK/tree.install" "$WORK/tree.deb" ||
    fail "the package's files differ: $(diff "$WORK/tree.install" "$WORK/tree.deb")"
[ "$(grep -E '^\./usr/(s?bin|games|local)/' "$WORK/tree.deb")" = ./usr/games/quenvarix ] ||
    fail "the package puts more than the launcher on the PATH: $(grep -E '/(s?bin|games)/' "$WORK/tree.deb")"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/quenvarix |
    grep -qx "game='/usr/lib/games/quenvarix/quenvarix'" ||
    fail "the packaged launcher does not name /usr/lib/games/quenvarix/quenvarix"
# The manual page, the copyright and the changelog, as Debian's games carry them.
for file in ./usr/share/man/man6/quenvarix.6.gz ./usr/share/doc/quenvarix/copyright \
    ./usr/share/doc/quenvarix/changelog.gz ./usr/share/metainfo/io.github.quenvarix.metainfo.xml; do
    grep -qx "$file" "$WORK/tree.deb" || fail "the package does not hold $file"
done
extract() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "$1"; }
# The manual page as man shows it: every section, the replay keys and the files named.
extract ./usr/share/man/man6/quenvarix.6.gz | gunzip >"$WORK/quenvarix.6"
LC_ALL=C MANWIDTH=100 man -l "$WORK/quenvarix.6" 2>"$WORK/man.err" >"$WORK/man.txt"
[ ! -s "$WORK/man.err" ] || fail "man: $(cat "$WORK/man.err")"
# A section's text in one line, however man filled it.
section() { awk -v name="$1" '/^[A-Z]/ { on = ($0 == name) } on' "$WORK/man.txt" | tr -s ' \n' '  '; }
for name in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS PLAY FILES ENVIRONMENT "EXIT STATUS" \
    COPYRIGHT "SEE ALSO"; do
    [ -n "$(section "$name")" ] || fail "the manual page has no $name section"
done
for words in "1 to 8" "REPLAY" "NO REPLAY" "Escape" "Naming a high score" "W"; do
    section CONTROLS | grep -qw -- "$words" || fail "CONTROLS does not name '$words'"
done
for words in "Quenvarix-replays/" "one file per kept game" "Quenvarix.his.lock" "Quenvarix.his" \
    "/usr/games/quenvarix" "/usr/lib/games/quenvarix/quenvarix"; do
    section FILES | grep -qF -- "$words" || fail "FILES does not name '$words'"
done
for words in Capsules Bombs Scoring; do
    section PLAY | grep -qi -- "$words" || fail "PLAY says nothing of $words"
done
section "SEE ALSO" | grep -qF /usr/share/doc/quenvarix/README.md || fail "SEE ALSO names no README"
# The licence, in Debian's machine-readable copyright format.
extract ./usr/share/doc/quenvarix/copyright >"$WORK/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$WORK/copyright" &&
    grep -qx 'License: GPL-3.0-or-later' "$WORK/copyright" &&
    grep -q '/usr/share/common-licenses/GPL-3' "$WORK/copyright" ||
    fail "the copyright file does not give the GPL-3.0-or-later"
! grep -qi "all rights reserved" "$WORK/copyright" || fail "the copyright file reserves all rights"
extract ./usr/share/metainfo/io.github.quenvarix.metainfo.xml >"$WORK/metainfo.xml"
appstreamcli validate --no-net --pedantic "$WORK/metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
    fail "the packaged AppStream metadata is not valid: $(cat "$WORK/appstream.log")"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$WORK/metainfo.xml" ||
    fail "the AppStream metadata names no licence"
dpkg-deb -f "$deb" Depends | grep -q libsdl-mixer1.2 || fail "the package does not depend on SDL_mixer"
echo "1 passed, 0 failed"
