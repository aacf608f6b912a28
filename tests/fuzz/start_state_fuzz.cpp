// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// libFuzzer target for the start state of a kept game: the range check refuses the words,
// or the game restored from them keeps its invariants in its first frames, with no
// undefined behaviour on the way (tests/fuzz/start_state_check.h).
#include "tests/fuzz/start_state_check.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const char* failure = CheckStartStateInput(data, size)) {
        std::fprintf(stderr, "%s\n", failure);
        std::abort();
    }
    return 0;
}
