# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Odd files in the real binary's directory, on the dummy drivers: a named pipe, a directory
# or a link in the settings file's place, a named pipe or a 4-bit image as the sheet,
# sound files that lie in their headers or are pipes. Start-up never blocks, nothing is
# destroyed, and the files on disk afterwards are compared byte for byte.
source "$(dirname "$0")/lib/common.bash"
QUIT="50 signal TERM"
write_settings "$WORK/defaults.his" 0 0 1 1 1 1
KEPT_LINE="Quenvarix.his could not be read; kept as Quenvarix.his.unreadable"

# The settings file is a named pipe or a directory: the game starts with the defaults,
# keeps the odd file beside the new one and says so once.
for kind in pipe directory; do
    make_run_dir
    cd "$WORK/run"
    if [ "$kind" = pipe ]; then mkfifo Quenvarix.his; else mkdir Quenvarix.his; fi
    run_driven "$QUIT"
    [ "$EXIT_STATUS" = 0 ] || fail "settings file a $kind: status $EXIT_STATUS $(cat "$WORK/out.txt")"
    cmp Quenvarix.his "$WORK/defaults.his" || fail "settings file a $kind: saved $(od -An -tx1 Quenvarix.his)"
    if [ "$kind" = pipe ]; then
        [ -p Quenvarix.his.unreadable ] || fail "the pipe was not kept"
    else
        [ -d Quenvarix.his.unreadable ] || fail "the directory was not kept"
    fi
    [ "$(cat "$WORK/err.txt")" = "$KEPT_LINE" ] || fail "settings file a $kind said: $(cat "$WORK/err.txt")"
done

# The settings file is a link into another folder: the link stays, its target is replaced.
make_run_dir
cd "$WORK/run"
mkdir synced
write_settings synced/real.his 0 0 1 5 7 9 # options above 1 load as 1
ln -s synced/real.his Quenvarix.his
run_driven "$QUIT"
[ "$EXIT_STATUS" = 0 ] || fail "linked settings: status $EXIT_STATUS"
[ -L Quenvarix.his ] || fail "the link was replaced by a file"
cmp synced/real.his "$WORK/defaults.his" || fail "the link's target holds $(od -An -tx1 synced/real.his)"
[ "$(ls -A synced)" = "$(printf 'real.his\nreal.his.lock')" ] || fail "left in synced: $(ls -A synced)"

# Sound files that lie or block: 0 channels, 0 Hz, a data chunk longer than the file, a
# pipe; the module a pipe. The game starts and runs silent where they are.
make_run_dir
cd "$WORK/run"
python3 - <<'PY'
import struct
def patch(name, at, value):
    data = bytearray(open(name, "rb").read())
    data[at:at + len(value)] = value
    open(name, "wb").write(data)
patch("data/sounds/base.wav", 22, struct.pack("<H", 0))
patch("data/sounds/wall.wav", 24, struct.pack("<I", 0))
patch("data/sounds/fire.wav", 40, struct.pack("<I", 0x7FFFFFF0))
PY
rm data/sounds/warp.wav data/tune.mod
mkfifo data/sounds/warp.wav data/tune.mod
run_driven "$QUIT"
[ "$EXIT_STATUS" = 0 ] || fail "lying sound files: status $EXIT_STATUS $(cat "$WORK/out.txt")"
cmp Quenvarix.his "$WORK/defaults.his" || fail "lying sound files: saved $(od -An -tx1 Quenvarix.his)"

# The sheet a named pipe or a 4-bit image: the start-up message for the sheet, status 1.
for kind in pipe 4-bit; do
    make_run_dir
    cd "$WORK/run"
    if [ "$kind" = pipe ]; then
        rm quenvarix.dat
        mkfifo quenvarix.dat
        expected="Unable to load gfxdata file: quenvarix.dat is not a regular file"
    else
        printf '\x04\x00' | dd of=quenvarix.dat bs=1 seek=28 conv=notrunc status=none
        expected="Unable to load gfxdata file: quenvarix.dat is not an 8-bit palettized image"
    fi
    run_driven "$QUIT"
    [ "$EXIT_STATUS" = 1 ] || fail "sheet a $kind: status $EXIT_STATUS"
    [ "$(cat "$WORK/out.txt")" = "$expected" ] || fail "sheet a $kind printed: $(cat "$WORK/out.txt")"
    [ ! -e Quenvarix.his ] || fail "sheet a $kind: a failed start wrote the settings file"
done
echo "1 passed, 0 failed"
