// Gameplay sound effects: played only while the sound-effects option is on.
#pragma once

#include "audio/sound.h"

void PlaySound(SoundId sound);
