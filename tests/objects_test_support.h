// Shared set-up of the capsule, hazard, shot and debris tests: effects loaded and on, so
// that every gameplay sound shows in the script's audio log, and probes for the brick
// rules and the held-ball release, which come from other modules.
#pragma once

#include "audio/sound.h"
#include "game/bricks.h"
#include "game/game_state.h"
#include "game/paddle.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "platform/script.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class ObjectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories("data/sounds");
        for (const char* name : SoundFileNames) {
            WriteBytes(name, "wave");
        }
        LoadSounds();
        GameSettings.SoundFx = 1;
        Script.Audio.clear();
    }
    ScratchDir dir;
};

// The effects played since the last clear, by file name ("bonus.wav").
inline std::vector<std::string> EffectsPlayed() {
    std::vector<std::string> names;
    for (const AudioCall& call : ScriptAudioCalls("PlayChannel")) {
        const std::string path(call.Name);
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

inline int32_t& Cell(int row, int column) {
    return BrickGrid[row * GridColumns + column];
}
