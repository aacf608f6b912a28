// Button pieces: left cap, middle and right cap, normal and highlighted.
#pragma once

void DrawButtons();
