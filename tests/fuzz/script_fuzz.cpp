// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// libFuzzer target for the replay tool's text scripts: any text either parses, prints back
// as a script that parses to the same recording and prints back the same, or is refused
// with a message.
#include <cstdlib>
#include <string>

#include "tools/replay/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Recording first;
    std::string error;
    if (!ParseInputScript(text, &first, &error)) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    std::string printed = RecordingToScript(first);
    Recording second;
    if (!ParseInputScript(printed, &second, &error) ||
        EncodeRecording(second) != EncodeRecording(first) || RecordingToScript(second) != printed) {
        std::abort();
    }
    return 0;
}
