// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A recording read from the replay tool's input-script text; the test fails where the
// text does not parse.
#pragma once

#include "tools/replay/input_script.h"

#include <gtest/gtest.h>

#include <string>

inline Recording FromScript(const char* text) {
    Recording r;
    std::string error;
    EXPECT_TRUE(ParseInputScript(text, &r, &error)) << error;
    return r;
}
