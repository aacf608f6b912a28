// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared set-up of the play tests: a scratch directory holding the sound files (so the
// effects reach the sound log), the dummy screen and a blank sheet, and helpers for
// scripted input and the frame's step record.
#pragma once

#include "audio/sound.h"
#include "harness/frame_trace.h"
#include "harness/script.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Step ids print as their names in failure messages.
inline void PrintTo(FrameStep step, std::ostream* out) {
    static const char* const names[] = {
        "ReadMouse",  "PreClamp",      "IntroCountdown", "LaunchWait", "GameOverCountdown",
        "Demo",       "PlayerPaddle",  "LeftButton",     "FocusPause", "PlayerEvent",
        "KeyPause",   "WallClamp",     "FieldMotion",    "Balls",      "Shots",
        "Capsule",    "PaddleHazards", "CatchDebris",    "HazardGate", "MoveHazards",
        "MoveDebris", "Draw"};
    *out << (step <= StepDraw ? names[step] : "?");
}

class PlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameSettings = DefaultSettings;
        std::filesystem::create_directories("data/sounds");
        for (const SoundFile& file : SoundFiles) {
            WriteBytes(file.Path, "wave");
        }
        LoadSounds();
        OpenTestScreen(false);
        MakeBlankSheet();
    }

    // The effects played so far, by file name.
    static std::vector<std::string> EffectsPlayed() {
        std::vector<std::string> names;
        for (const AudioCall& call : ScriptAudioCalls("PlayChannel")) {
            names.emplace_back(call.Name);
        }
        return names;
    }

    static bool Played(const std::string& name) {
        for (const std::string& played : EffectsPlayed()) {
            if (played == name) {
                return true;
            }
        }
        return false;
    }

    // The steps of the last play frame, in order.
    static std::vector<FrameStep> StepsOfLastFrame() {
        return {FrameTrace.Steps, FrameTrace.Steps + FrameTrace.Count};
    }

    // The step before, the step itself and the step after, in the last frame.
    static std::vector<FrameStep> Around(FrameStep step) {
        std::vector<FrameStep> steps = StepsOfLastFrame();
        for (size_t i = 1; i + 1 < steps.size(); i++) {
            if (steps[i] == step) {
                return {steps[i - 1], steps[i], steps[i + 1]};
            }
        }
        return {};
    }

    static void QueueNow(const SDL_Event& event) { ScriptQueueEventAtFrame(Script.Frame, event); }

    ScratchDir dir;
};
