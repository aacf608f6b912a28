// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Gameplay sound effects: played only while the sound-effects option is on.
#pragma once

#include "audio/sound.h"

#ifndef QUENVARIX_DRAWING
void PlaySound(SoundId sound);
#endif
