// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Start states for tests: every field of the layout at one end of its range.
#pragma once

#include "store/recording.h"

#include <bit>
#include <cstdint>
#include <vector>

// The words with each field at its lowest value (atTop false) or its highest.
inline std::vector<uint32_t> StartStateAtEdge(bool atTop) {
    std::vector<uint32_t> words(StartStateWords);
    for (const StartStateField& field : StartStateLayout) {
        const double value = atTop ? field.Max : field.Min; // never 0 where NotZero
        uint32_t word = 0;
        if (field.Kind == StartWordKind::Int) {
            word = static_cast<uint32_t>(static_cast<int32_t>(value));
        } else if (field.Kind == StartWordKind::Float) {
            word = std::bit_cast<uint32_t>(static_cast<float>(value));
        } else {
            word = static_cast<uint32_t>(value);
        }
        for (int i = 0; i < field.Count; i++) {
            words[field.First + i * field.Stride] = word;
        }
    }
    return words;
}
