# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The installed launcher on a machine with no sound device (no_audio_device.so makes
# opening the mixer fail unless SDL's dummy audio driver is chosen): the game ends with
# "Unable to open audio", and the launcher runs it again on the dummy driver, saying so in
# one line. Any other start-up failure is shown as it is and not retried.
source "$(dirname "$0")/lib/common.bash"
NO_AUDIO="$(dirname "$VIDEO_SPY")/libno_audio_device.so"
BUILD=$(dirname "$RUN_DIR")
prefix="$WORK/prefix"
cmake --install "$BUILD" --prefix "$prefix" >"$WORK/install.log" ||
    fail "install failed: $(cat "$WORK/install.log")"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data"
export SDL_VIDEODRIVER=dummy
unset SDL_AUDIODRIVER
user_dir="$XDG_DATA_HOME/quenvarix"

# No sound device: one line on the error stream, then the game runs, silent, until ended.
LD_PRELOAD="$NO_AUDIO" "$prefix/bin/quenvarix" >"$WORK/out.txt" 2>"$WORK/err.txt" &
pid=$!
cleanup_hooks() { kill -9 "$pid" 2>/dev/null || true; }
wait_for_line "$WORK/err.txt" 20 "runs without sound" || fail "no line about the sound: $(cat "$WORK/err.txt")"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game did not run on the dummy driver: $(cat "$WORK/out.txt" "$WORK/err.txt")"
kill -TERM "$pid"
wait_for_exit "$pid" 20
[ "$EXIT_STATUS" != timeout ] || fail "the silent game did not end on SIGTERM"
# (SDL's own audio back ends may add lines of their own there.)
[ "$(grep '^quenvarix' "$WORK/err.txt")" = "quenvarix: no sound device could be opened; the game runs without sound" ] ||
    fail "the error stream held: $(cat "$WORK/err.txt")"
[ ! -s "$WORK/out.txt" ] || fail "the output held: $(cat "$WORK/out.txt")"

# A sound device, but a sprite sheet of the player's own that is no image: the game's
# own message and status, no second run.
printf 'not an image' >"$user_dir/quenvarix.dat"
status=0
LD_PRELOAD="$NO_AUDIO" SDL_AUDIODRIVER=dummy timeout 20 "$prefix/bin/quenvarix" \
    >"$WORK/out.txt" 2>"$WORK/err.txt" || status=$?
[ "$status" = 1 ] || fail "a bad sheet ended with status $status"
grep -q "^Unable to load gfxdata file: " "$WORK/out.txt" || fail "the sheet's message: $(cat "$WORK/out.txt")"
! grep -q '^quenvarix' "$WORK/err.txt" || fail "a bad sheet was retried: $(cat "$WORK/err.txt")"

# The bad sheet and no sound device: the audio fails first, and the second run ends with
# the sheet's message and status, shown as they are.
status=0
LD_PRELOAD="$NO_AUDIO" timeout 20 "$prefix/bin/quenvarix" >"$WORK/out.txt" 2>"$WORK/err.txt" ||
    status=$?
[ "$status" = 1 ] || fail "the second run ended with status $status"
grep -q "^Unable to load gfxdata file: " "$WORK/out.txt" || fail "second run: $(cat "$WORK/out.txt")"
[ "$(grep -c '^quenvarix' "$WORK/err.txt")" = 1 ] || fail "not one line: $(cat "$WORK/err.txt")"
echo "1 passed, 0 failed"
