// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Test entry point: every test draws on SDL's dummy video driver, never a real window,
// and starts from the program-start state with a fresh script.
#include "harness/frame_watch.h"
#include "harness/script.h"
#include "shell/reset_all.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ResetAllState();
        ScriptReset();
        ResetFrameWatch();
    }
};
} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
