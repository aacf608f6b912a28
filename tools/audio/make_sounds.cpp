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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: make_sounds RUN_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    // One recipe for each file, in the order of SoundFileNames.
    const std::vector<float> recipes[SoundFileCount] = {
        MakePaddleKnock(),    // base
        MakeBrickClink(),     // brick1
        MakeBrickPop(),       // brick2
        MakeGlassClink(),     // brick3
        MakeSmallExplosion(), // explode1
        MakeBonusChime(),     // bonus
        MakeBigExplosion(),   // explode2
        MakeLaserShot(),      // fire
        MakeWallTick(),       // wall
        MakePickupBlip(),     // pickup
        MakeWarpSweep(),      // warp
    };
    bool ok = true;
    for (int i = 0; i < SoundFileCount; i++) {
        ok = Write(dir, SoundFileNames[i], recipes[i]) && ok;
    }
    return ok ? 0 : 1;
}
