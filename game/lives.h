// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Losing a life.
#pragma once

#include <cstdint>

constexpr int GameOverFrames = 80;
constexpr int32_t PaddleExplosionFrames = 24; // the explosion step at which the life is lost
constexpr int32_t BonusLifeScore = 10000;     // a score above it gives the extra life, once a run

#ifndef QUENVARIX_DRAWING
// The paddle has finished exploding: one life less (the game-over countdown starts at the
// last), and play restarts with one ball waiting on the paddle. The paddle keeps its
// place; the bricks, hazards, debris and the level banner are left as they are.
void LoseLife();

// At the status stage of a frame in which the score changed: the first score above
// BonusLifeScore in the program's run gives one life (its figure is drawn in that frame).
void AwardExtraLife();
#endif
