// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The three glyph grids (fonts), the small and large digit pictures and the small
// figures of the score markers.
#pragma once

void DrawGlyphGrids();
void DrawDigits();
void DrawScoreMarkers();
