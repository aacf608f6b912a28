// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/sound_effects.h"

#include "store/settings.h"

void PlaySound(SoundId sound) {
    if (GameSettings.SoundFx) {
        PlayEffect(sound);
    }
}
