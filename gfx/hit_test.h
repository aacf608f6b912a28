// Hit tests of the mouse against logical rectangles (buttons, option rows).
#pragma once

// True when the last read mouse position lies strictly inside the logical rectangle; at
// 640 x 480 the rectangle is doubled first.
bool MouseInRect(int x, int y, int w, int h);
