// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The moving objects and effects of the playfield, drawn over the brick field.
#pragma once

// Explosion picture of step e (two steps a picture, three pictures a row) with its
// top-left corner at logical (x, y).
void DrawExplosionPicture(int e, int x, int y);

// The falling capsule with its label rolling down one sheet row every 2 frames.
void DrawCapsule();

// Every live hazard, all with the same animation frame and the level's look.
void DrawHazards();

void DrawShots();

// The explosions held in the hazard slots beyond the live ones, with the wall drawn back
// over an explosion that reaches into it.
void DrawHazardExplosions();

// Falling pieces as their brick's picture, and the score markers.
void DrawDebrisAndMarkers();

// The balls' spin frame, still while held or waiting, with the power look that blinks
// in its last 100 frames.
void DrawBalls();
