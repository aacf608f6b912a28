// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Writes the game's eleven sound effects under the run directory given on the command
// line, at the paths the game loads them from (data/sounds/NAME.wav).
#include <cstdio>
#include <string>

#include "audio/sound_names.h"
#include "sound_recipes.h"
#include "wav_writer.h"

namespace {

bool Write(const std::string& dir, const char* name, const std::vector<float>& samples) {
    std::string path = dir + "/" + name;
    if (!WriteWav16(path, samples, EffectRate)) {
        std::printf("cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The recipe of each effect, by its identifier.
std::vector<float> RecipeOf(SoundId id) {
    switch (id) {
    case SoundBase:
        return MakePaddleKnock();
    case SoundBrick1:
        return MakeBrickClink();
    case SoundBrick2:
        return MakeBrickPop();
    case SoundBrick3:
        return MakeGlassClink();
    case SoundExplode1:
        return MakeSmallExplosion();
    case SoundBonus:
        return MakeBonusChime();
    case SoundExplode2:
        return MakeBigExplosion();
    case SoundFire:
        return MakeLaserShot();
    case SoundWall:
        return MakeWallTick();
    case SoundPickup:
        return MakePickupBlip();
    case SoundWarp:
        return MakeWarpSweep();
    case SoundCount:
        break;
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: make_sounds RUN_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    bool ok = true;
    for (const SoundFile& file : SoundFiles) {
        ok = Write(dir, file.Path, RecipeOf(file.Id)) && ok;
    }
    return ok ? 0 : 1;
}
