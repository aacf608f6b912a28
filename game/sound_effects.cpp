/*
 * Reads the option at each call, so a change applies from the next sound.
 */
#include "game/sound_effects.h"

#include "store/settings.h"

void PlaySound(SoundId sound) {
    if (GameSettings.SoundFx) {
        PlayEffect(sound);
    }
}
