// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "audio/sound.h"
#include "game/sound_effects.h"
#include "harness/script.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <gtest/gtest.h>

// Checks which mixer calls the sound functions make, by reading the calls recorded in
// Script.Audio. The fixture writes small placeholder files before LoadSounds, since loading looks
// for them on disk, and leaves out the music module so that a test can add it later.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScriptReset();
        std::filesystem::create_directories("data/sounds");
        for (const SoundFile& file : SoundFiles) {
            WriteBytes(file.Path, "wave");
        }
        LoadSounds();
    }
    ScratchDir dir;
};

TEST_F(SoundTest, EffectsPlayOnceOnTheFirstFreeChannelOnlyWithEffectsOn) {
    GameSettings.SoundFx = 0;
    for (int i = 0; i < SoundCount; i++) {
        PlaySound(static_cast<SoundId>(i));
    }
    EXPECT_TRUE(ScriptAudioCalls("PlayChannel").empty());

    // The value 7 shows that anything but zero counts as on, not just 1.
    for (int on : {1, 7}) {
        Script.Audio.clear();
        GameSettings.SoundFx = on;
        for (int i = 0; i < SoundCount; i++) {
            PlaySound(static_cast<SoundId>(i));
        }
        auto played = ScriptAudioCalls("PlayChannel");
        ASSERT_EQ(played.size(), static_cast<size_t>(SoundCount));
        for (int i = 0; i < SoundCount; i++) {
            EXPECT_EQ(played[i].Name, SoundPath(static_cast<SoundId>(i)));
            // Channel -1 asks the mixer for the first free channel, and 0 loops means played once.
            EXPECT_EQ(played[i].Channel, -1);
            EXPECT_EQ(played[i].Loops, 0);
        }
    }
}

TEST_F(SoundTest, MusicStartsFromTheTopLoopingAndPausesWhateverTheOption) {
    EXPECT_EQ(MusicTrack, nullptr); // no module in this directory
    StartMusic();
    EXPECT_TRUE(ScriptAudioCalls("PlayMusic").empty());
    WriteBytes(MusicFileName, "module");
    // Loading again picks up the module just written; until then StartMusic had no track and made
    // no call.
    LoadSounds();
    StartMusic();
    StopMusic();
    StartMusic();
    PauseMusic();
    ResumeMusic();
    std::vector<std::string> calls;
    for (const AudioCall& a : Script.Audio) {
        calls.emplace_back(a.Call);
    }
    // A second PlayMusic after the halt shows a restart rather than a resume.
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayMusic", "HaltMusic", "PlayMusic", "PauseMusic",
                                               "ResumeMusic"}));
    // Here -1 means looping without end.
    EXPECT_EQ(ScriptAudioCalls("PlayMusic")[0].Loops, -1);
}
