# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The real binary on SDL's dummy drivers opens the mode its settings choose, and a
# window-close request (SIGTERM becomes SDL's quit event) ends it with status 0, saved.
source "$(dirname "$0")/lib/common.bash"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export QUENVARIX_VIDEO_LOG="$WORK/video.log"

run_until_mode() {
    rm -f "$QUENVARIX_VIDEO_LOG"
    LD_PRELOAD="$VIDEO_SPY" "$GAME" >"$WORK/out.txt" &
    local pid=$!
    wait_for_line "$QUENVARIX_VIDEO_LOG" 20 '^mode' || fail "no video mode was set"
    sleep 0.3
    kill -TERM "$pid"
    wait_for_exit "$pid" 20
    [ "$EXIT_STATUS" = 0 ] || fail "closing ended with status $EXIT_STATUS"
}

make_run_dir
cd "$WORK/run"
run_until_mode
grep -qx 'mode 320x240 16 0x50000001' "$QUENVARIX_VIDEO_LOG" ||
    fail "no settings file: $(cat "$QUENVARIX_VIDEO_LOG")"
! grep -q toggle "$QUENVARIX_VIDEO_LOG" || fail "toggled full screen unasked"
[ "$(stat -c %s Quenvarix.his 2>/dev/null)" = 92 ] || fail "closing the window did not save the settings"

write_settings Quenvarix.his 0 1 1 1 1 1
run_until_mode
grep -qx 'mode 640x480 16 0x50000001' "$QUENVARIX_VIDEO_LOG" ||
    fail "HiRes settings: $(cat "$QUENVARIX_VIDEO_LOG")"

write_settings Quenvarix.his 1 1 0 0 1 1
run_until_mode
# Full screen at the desktop's own size (the classic dummy driver knows none, and the
# picture's size is taken; sdl12-compat's dummy desktop is 1024 x 768), no toggle.
grep -Eqx 'mode (640x480|1024x768) 16 0xd0000001' "$QUENVARIX_VIDEO_LOG" ||
    fail "full screen settings: $(cat "$QUENVARIX_VIDEO_LOG")"
! grep -q toggle "$QUENVARIX_VIDEO_LOG" || fail "toggled full screen instead of opening it"
echo "1 passed, 0 failed"
