// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The rules version whose level set is played: RulesVersion (store/recording.h) for every
// game and demo, a kept game's own rules while it is played back, so that a game of earlier
// rules goes on the levels it was played on. It never changes during a game, so no state
// checksum covers it.
#pragma once

#include "platform/state_access.h"

#include <cstdint>

QUENVARIX_GAME_GLOBAL(int32_t, LevelRules);

#ifndef QUENVARIX_DRAWING
// The levels of `rules` from now on (a rules version this game plays).
void PlayLevelsOfRules(int rules);
// The levels of the rules new games are played under.
void PlayLevelsOfCurrentRules();
#endif
