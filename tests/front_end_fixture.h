// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared by the front-end and end-of-game tests: a scratch run directory with the sound
// files, a 320 x 240 test screen, a blank sheet, the default table and loaded sounds.
#pragma once

#include "audio/sound.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "harness/script.h"
#include "shell/program_exit.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <gtest/gtest.h>

class FrontEndFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories("data/sounds");
        WriteBytes("data/tune.mod", "module");
        for (const SoundFile& file : SoundFiles) {
            WriteBytes(file.Path, "wave");
        }
        LoadSounds();
        Script.Loaded.clear();
        OpenTestScreen(false);
        MakeBlankSheet();
        SetDefaultHighScores();
    }

    // The mouse at (x, y) and a left click, both due once `frame` frames are shown.
    static void ClickAtFrame(int frame, int x, int y) {
        ScriptMouseAtFrame(frame, x, y);
        ScriptQueueEventAtFrame(frame, ScriptClickEvent());
    }

    // Runs `body` and returns the status the program ended with, or -1 if it went on.
    template <typename Body> static int ExitStatusOf(Body body) {
        try {
            body();
        } catch (const ProgramExit& exit) {
            return exit.Status;
        }
        return -1;
    }

    ScratchDir dir;
};
