// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Stand-in sound effects for the gameplay tests, and the log of the effects played.
#pragma once

#include "audio/sound.h"
#include "harness/script.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <string>
#include <vector>

// Writes a stand-in file for every effect in data/sounds of the current directory, loads
// them and turns the effects option on, so that every gameplay sound shows in the
// script's audio log.
inline void LoadStandInEffects() {
    std::filesystem::create_directories("data/sounds");
    for (const SoundFile& file : SoundFiles) {
        WriteBytes(file.Path, "wave");
    }
    LoadSounds();
    GameSettings.SoundFx = 1;
}

// The effects played since the audio log was last cleared, by file name ("wall.wav").
inline std::vector<std::string> EffectsPlayed() {
    std::vector<std::string> names;
    for (const AudioCall& call : ScriptAudioCalls("PlayChannel")) {
        names.push_back(std::filesystem::path(call.Name).filename().string());
    }
    return names;
}
