// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The start state fuzzer's seeds and every input it ever caught a fault with, replayed
// through the same checks as in the fuzz target (tests/fuzz/start_state_check.cpp); the
// words that once overflowed under the sanitizer refused; and a game from each edge of the
// ranges played for a while, which under the sanitizer build proves the ranges safe.
#include "harness/script.h"
#include "store/recording.h"
#include "tests/fuzz/start_state_check.h"
#include "tests/support/start_state.h"

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::filesystem::path TestsDir = std::filesystem::path(QUENVARIX_TESTS_DIR);

std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start state of the kept version 2 game in the tree (its words as the fuzzer's seed
// holds them): a real one.
std::vector<uint32_t> RealStartState() {
    std::vector<uint8_t> bytes = Bytes(TestsDir / "fuzz/seeds/start_state/kept_game_v2");
    std::vector<uint32_t> words(bytes.size() / 4);
    for (size_t i = 0; i < words.size(); i++) {
        words[i] = bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
                   static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
    }
    return words;
}

size_t WordOf(const char* name) {
    for (const StartStateField& field : StartStateLayout) {
        if (std::string(field.Name) == name) {
            return field.First;
        }
    }
    ADD_FAILURE() << "no field " << name;
    return 0;
}

} // namespace

TEST(StartStateFuzzInputs, SeedsAndRegressionsPassTheFuzzChecks) {
    int inputs = 0;
    for (const char* folder : {"fuzz/seeds/start_state", "fuzz/regressions/start_state"}) {
        for (const auto& entry : std::filesystem::directory_iterator(TestsDir / folder)) {
            std::vector<uint8_t> bytes = Bytes(entry.path());
            const char* failure = CheckStartStateInput(bytes.data(), bytes.size());
            EXPECT_EQ(failure, nullptr) << entry.path() << ": " << (failure ? failure : "");
            inputs++;
        }
    }
    EXPECT_GT(inputs, 5);
}

// The words that gave signed overflows (the level number, the stall count, the frame
// count, the scroll) and a few more that no game reaches are each refused, by name.
TEST(StartStateRanges, ExtremeWordsAreRefusedByName) {
    const std::vector<uint32_t> real = RealStartState();
    ASSERT_EQ(CheckStartState(real.data(), real.size()), "");
    constexpr uint32_t Max = 0x7fffffff, Min = 0x80000000;
    const uint32_t nan = std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN());
    const uint32_t inf = std::bit_cast<uint32_t>(std::numeric_limits<float>::infinity());
    const struct {
        const char* Field;
        uint32_t Word;
    } cases[] = {
        {"LapCount", Max},     {"StallCounter", Max}, {"FrameCounter", Max}, {"ScrollX", Max},
        {"ScrollY", Max},      {"ScrollStepX", Max},  {"LevelIndex", Min},   {"SavedLevel", 25},
        {"Score", Min},        {"BallCount", 13},     {"DebrisCount", Max},  {"PaddleWidth", 0},
        {"BallSpeed", nan},    {"SpeedFactor", inf},  {"SpeedFactor", 0},    {"MouseX", 640},
        {"Debris.Combo", Max}, {"Hazard.Step", 8},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> words = real;
        words[WordOf(c.Field)] = c.Word;
        const std::string refusal = CheckStartState(words.data(), words.size());
        EXPECT_EQ(refusal.find(std::string("start state: ") + c.Field + ' '), 0u)
            << c.Field << ": " << refusal;
    }
    std::vector<uint32_t> shorter(real.begin(), real.end() - 1);
    EXPECT_NE(CheckStartState(shorter.data(), shorter.size()), "");
}

// A game from every field at the bottom of its range, and one from every field at the top
// (the game not already ended by its quit flag), keeps every invariant for up to 3000
// frames, until its last life is lost.
TEST(StartStateRanges, AGameFromEachEdgeOfTheRangesPlays) {
    for (bool atTop : {false, true}) {
        std::vector<uint32_t> words = StartStateAtEdge(atTop);
        words[WordOf("QuitRequested")] = 0;
        ASSERT_EQ(CheckStartState(words.data(), words.size()), "");
        const char* violation = PlayFromStartState(words, 3000);
        EXPECT_EQ(violation, nullptr) << (atTop ? "top: " : "bottom: ") << violation;
        EXPECT_GT(Script.Frame, 500) << "the game was played";
    }
}
