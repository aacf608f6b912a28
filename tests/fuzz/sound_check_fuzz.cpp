// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// libFuzzer targets for the sound files' header checks (built twice: QUENVARIX_FUZZ_WAV
// picks the WAV check, else the module check). Any bytes are judged without reading past
// them; a file judged playable has the fields the check promises.
#include <cstdlib>
#include <cstring>

#include "platform/sound_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t head = size < SoundHeadBytes ? size : SoundHeadBytes;
#ifdef QUENVARIX_FUZZ_WAV
    // The head on a heap block of its own, so that a read past it is caught.
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(head ? head : 1));
    std::memcpy(copy, data, head);
    bool playable = WavHeaderIsPlayable(copy, head, size);
    if (playable && (std::memcmp(copy, "RIFF", 4) != 0 || std::memcmp(copy + 8, "WAVE", 4))) {
        std::abort();
    }
    // A shorter file with the same head is never more playable than the whole one.
    if (!playable && size > head && WavHeaderIsPlayable(copy, head, head)) {
        std::abort();
    }
    std::free(copy);
#else
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(head ? head : 1));
    std::memcpy(copy, data, head);
    bool playable = ModuleHeaderIsPlayable(copy, head, size);
    if (playable && (size < 1084 || copy[950] == 0 || copy[950] > 128)) {
        std::abort();
    }
    std::free(copy);
#endif
    return 0;
}
