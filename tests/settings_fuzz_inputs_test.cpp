// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The fuzzer's seeds and every input it ever caught a fault with, replayed through the
// same checks as in the fuzz target (tests/fuzz/settings_check.cpp).
#include "tests/fuzz/settings_check.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

TEST(SettingsFuzzInputs, SeedsAndRegressionsPassTheFuzzChecks) {
    const std::filesystem::path fuzzDir = QUENVARIX_FUZZ_DIR;
    std::vector<std::filesystem::path> inputs;
    for (const char* folder : {"seeds/settings", "regressions/settings"}) {
        if (std::filesystem::is_directory(fuzzDir / folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(fuzzDir / folder)) {
                inputs.push_back(entry.path());
            }
        }
    }
    ASSERT_FALSE(inputs.empty()) << "no inputs under " << fuzzDir;
    ScratchDir dir;
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        const char* failure = CheckSettingsInput(bytes.data(), bytes.size());
        EXPECT_EQ(failure, nullptr) << path << ": " << (failure ? failure : "");
    }
}
