// The brick field: every non-empty cell of BrickGrid with its drop shadow.
#pragma once

// Draws the field (columns left to right, each from the top row down) and moves every
// transient code one step through its countdown.
void DrawBrickField();
