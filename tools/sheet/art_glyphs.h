// The three glyph grids (fonts), the small and large digit pictures and the small
// figures of the score markers.
#pragma once

void DrawGlyphGrids();
void DrawDigits();
void DrawScoreMarkers();
