// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared by the end-to-end tests: the kept replay scripts, read from the source tree.
#pragma once

#include "tools/replay/input_script.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

inline std::string ReadRecordingScript(const std::string& name) {
    std::ifstream in(std::string(QUENVARIX_RECORDINGS_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << "no script " << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Recording RecordingFromScript(const std::string& text) {
    Recording r;
    std::string error;
    EXPECT_TRUE(ParseInputScript(text, &r, &error)) << error;
    return r;
}

// The same script cut to its first `frames` frames: its "frames N" line replaced and
// the commands of later frames left out.
inline Recording RecordingCutTo(const std::string& text, int frames) {
    std::string cut;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("frames ", 0) == 0) {
            line = "frames " + std::to_string(frames);
        } else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) &&
                   std::stoi(line) >= frames) {
            continue;
        }
        cut += line + '\n';
    }
    return RecordingFromScript(cut);
}
