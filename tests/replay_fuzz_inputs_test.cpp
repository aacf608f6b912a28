// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The replay reader fuzzer's seeds and every input it ever caught a fault with, replayed
// through the same checks as in the fuzz target (tests/fuzz/replay_check.cpp).
#include "tests/fuzz/replay_check.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

TEST(ReplayFuzzInputs, SeedsAndRegressionsPassTheFuzzChecks) {
    const std::filesystem::path fuzzDir = QUENVARIX_FUZZ_DIR;
    int inputs = 0;
    for (const char* folder : {"seeds/replay", "regressions/replay"}) {
        for (const auto& entry : std::filesystem::directory_iterator(fuzzDir / folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            const char* failure = CheckReplayInput(bytes.data(), bytes.size());
            EXPECT_EQ(failure, nullptr) << entry.path() << ": " << (failure ? failure : "");
            inputs++;
        }
    }
    EXPECT_GT(inputs, 0) << "no inputs under " << fuzzDir;
}
