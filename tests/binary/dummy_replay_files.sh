# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Hostile files at a kept game's place, on the dummy drivers: the game of the replay tool's
# kept_game.txt is kept with the best entry of a table of low scores; then a named pipe, a
# directory, a device, a link to /dev/zero, a 1 GiB sparse file, a file whose reads fail
# with EIO (the input driver's "eio") and a damaged copy each take its place, before the
# start (the start-up scan) or once the title runs (the input driver's "run"), and key 1
# is pressed on the title. Each is refused without a hang or a crash: the table shows
# "NO REPLAY" after the entry from the key for the table page's time (200 frames), then
# the title; the table file is unchanged, byte for byte. Pictures are the input driver's
# "shot"s, read for the large font's pixels in the heading's box and the small font's in
# the replay mark's box.
source "$(dirname "$0")/lib/common.bash"
TOOL=$5
SCRIPTS="$(cd "$(dirname "$0")/../../tools/replay/recordings" && pwd)"
PYTHON=$(pil_python)
make_run_dir
cd "$WORK/run"
write_table "$WORK/low.his" "0 0 1 0 1 1" LOW:1 LOW:1 LOW:1 LOW:1 LOW:1 LOW:1 LOW:1 LOW:1
SDL_VIDEODRIVER=dummy "$TOOL" --write "$WORK/kept.qvr" "$SCRIPTS/kept_game.txt"
SDL_VIDEODRIVER=dummy "$TOOL" --final --workdir "$WORK/run" --scores "$WORK/low.his" \
    "$WORK/kept.qvr" >/dev/null
kept=$("$TOOL" --table . | awk '$1 == 1 { print $4 }')
[ -f "$kept" ] || fail "the tool's game kept no recording: $("$TOOL" --table .)"
cp "$kept" "$WORK/good.qvr"
cp Quenvarix.his "$WORK/table.his"

# The font pixels (bright, not blue) in the heading's box and in entry 1's mark box.
font_pixels() {
    "$PYTHON" - "$1" <<'PY'
import sys
from PIL import Image
picture = Image.open(sys.argv[1]).convert("RGB")
def count(x0, y0, x1, y1):
    return sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if picture.getpixel((x, y))[1] > 150 and picture.getpixel((x, y))[2] < 110)
print(count(60, 30, 190, 42), count(172, 70, 212, 80))
PY
}

# plant.sh KIND puts KIND at the kept game's place (run here, or by the input driver in
# the running game).
cat >"$WORK/plant.sh" <<PLANT
cd '$PWD'
kept='$kept'
rm -rf "\$kept"
case "\$1" in
pipe) mkfifo "\$kept" ;;
directory) mkdir "\$kept" ;;
device) mknod "\$kept" c 1 3 ;;
zero-link) ln -s /dev/zero "\$kept" ;;
sparse) truncate -s 1G "\$kept" ;;
eio | good) cp '$WORK/good.qvr' "\$kept" ;;
damaged)
    cp '$WORK/good.qvr' "\$kept"
    printf '\x5a' | dd of="\$kept" bs=1 seek=\$((\$(stat -c %s "\$kept") / 2)) conv=notrunc status=none
    ;;
esac
PLANT
plant() { bash "$WORK/plant.sh" "$1"; }

# The pictures at the key (frame 150), just after it, at the table page's last frame and
# just after that; $1 the script's part that spoils the file, if any.
KEY_AND_SHOTS="150 key 1;152 shot $WORK/a.bmp;349 shot $WORK/b.bmp;352 shot $WORK/c.bmp;400 quit"

# A good recording: the key plays the game (the play field, no table).
plant good
run_driven "$KEY_AND_SHOTS"
[ "$EXIT_STATUS" = 0 ] || fail "a good recording: status $EXIT_STATUS"
read -r heading mark <<<"$(font_pixels "$WORK/a.bmp")"
[ "$heading" -lt 50 ] || fail "a good recording: the table shows instead of its game"

for kind in pipe directory device zero-link sparse eio damaged; do
    for when in before-start on-the-title; do
        what="$kind $when"
        cp "$WORK/table.his" Quenvarix.his
        rm -rf Quenvarix-replays
        mkdir Quenvarix-replays
        cp "$WORK/good.qvr" "$kept"
        spoil=
        if [ "$kind" = eio ]; then
            spoil="100 eio ${kept#*/}"
            [ "$when" = before-start ] && spoil="0 eio ${kept#*/}"
        elif [ "$when" = before-start ]; then
            plant "$kind"
        else
            spoil="100 run bash $WORK/plant.sh $kind"
        fi
        rm -f "$WORK"/[abc].bmp
        run_driven "${spoil:+$spoil;}$KEY_AND_SHOTS"
        [ "$EXIT_STATUS" = 0 ] || fail "$what: status $EXIT_STATUS $(cat "$WORK/err.txt")"
        cmp -s Quenvarix.his "$WORK/table.his" || fail "$what: the table changed"
        for shot in a b; do
            read -r heading mark <<<"$(font_pixels "$WORK/$shot.bmp")"
            [ "$heading" -gt 150 ] && [ "$mark" -gt 10 ] ||
                fail "$what, picture $shot: no table with NO REPLAY (font pixels $heading, $mark)"
        done
        read -r heading mark <<<"$(font_pixels "$WORK/c.bmp")"
        [ "$heading" -lt 50 ] || fail "$what: the table stays past its page's time"
    done
done
echo "1 passed, 0 failed"
