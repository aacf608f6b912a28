# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Start-up failures of the real binary on SDL's dummy drivers: message and status 1.
source "$(dirname "$0")/lib/common.bash"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# No sprite sheet.
make_run_dir
rm -f "$WORK/run/quenvarix.dat"
cd "$WORK/run"
status=0
output=$(timeout 20 "$GAME") || status=$?
[ "$status" = 1 ] || fail "missing sheet: status $status"
case "$output" in
"Unable to load gfxdata file: "?*) ;;
*) fail "missing sheet printed: $output" ;;
esac

# A sprite sheet that is not an 8-bit palettized image.
convert -size 1440x720 xc:red BMP3:"$WORK/run/quenvarix.dat"
status=0
output=$(timeout 20 "$GAME") || status=$?
[ "$status" = 1 ] || fail "24-bit sheet: status $status"
case "$output" in
"Unable to load gfxdata file: quenvarix.dat is not an 8-bit palettized image") ;;
*) fail "24-bit sheet printed: $output" ;;
esac

# An audio device that cannot be opened (the disk driver writing where it cannot).
make_run_dir
status=0
output=$(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/no/such/dir/out" timeout 20 "$GAME") ||
    status=$?
[ "$status" = 1 ] || fail "no audio: status $status"
[ "$output" = "Unable to open audio" ] || fail "no audio printed: $output"
[ ! -e Quenvarix.his ] || fail "a failed start wrote the settings file"
echo "1 passed, 0 failed"
