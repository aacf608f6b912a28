# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The window's icon in a real X window under Xvfb, with a window manager (openbox): the
# game gives SDL the icon before its first video mode, the only time SDL 1.2 takes it,
# and the window then carries the ball of the sprite sheet as its icon (the WM_HINTS icon
# pixmap and mask, or _NET_WM_ICON), pixel for pixel at the game's 16-bit precision.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/xvfb.bash"
export SDL_AUDIODRIVER=dummy
PYTHON=$(pil_python)
ICON_DUMP="$(dirname "$VIDEO_SPY")/window_icon_dump"
COMPARE_ICON="$(cd "$(dirname "$0")" && pwd)/lib/compare_icon.py"
export QUENVARIX_VIDEO_LOG="$WORK/video.log"
command -v openbox >/dev/null || fail "no openbox (scripts/setup.sh test installs it)"
[ -x "$ICON_DUMP" ] || fail "no $ICON_DUMP (it is built with the tests)"

start_xvfb_with_window_manager

make_run_dir
cd "$WORK/run"
LD_PRELOAD="$VIDEO_SPY" "$GAME" >"$WORK/out.txt" 2>&1 &
GAME_PID=$!
window=$(game_window) || fail "no game window appeared: $(cat "$WORK/out.txt")"

# The icon was given, and given before the first video mode.
first=$(grep -m1 -E '^(icon|mode) ' "$QUENVARIX_VIDEO_LOG" || true)
[ "$first" = "icon 32x32" ] ||
    fail "the first of icon and video mode is \"$first\": $(cat "$QUENVARIX_VIDEO_LOG")"

# Every icon the window carries is the ball.
found=
for _ in $(seq 50); do
    if "$ICON_DUMP" "$window" >"$WORK/icon.txt"; then
        found=1
        break
    fi
    sleep 0.1
done
[ -n "$found" ] || fail "the window carries no icon"
"$PYTHON" "$COMPARE_ICON" "$WORK/icon.txt" "$RUN_DIR/quenvarix.dat" >"$WORK/compared.txt" ||
    fail "no icon to compare: $(cat "$WORK/compared.txt")"
while read -r source differing; do
    [ "$differing" = 0 ] || fail "the $source icon differs from the ball in $differing pixels"
done <"$WORK/compared.txt"

press_key "$window" Escape
wait_for_exit "$GAME_PID" 20
[ "$EXIT_STATUS" = 0 ] || fail "Escape ended with status $EXIT_STATUS: $(cat "$WORK/out.txt")"
GAME_PID=
echo "1 passed, 0 failed ($(tr '\n' ' ' <"$WORK/compared.txt"))"
