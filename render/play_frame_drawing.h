// Drawing one play frame: background, shadows, walls, bricks, moving objects, the
// status display, and the end of the frame (pacing, presentation, full redraw).
#pragma once

void DrawPlayFrame();
