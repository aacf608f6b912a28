// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A kept game's bytes in the tests: decoded, and changed with the file's checksum made good
// again, so that only the change is judged.
#pragma once

#include "store/recording.h"

#include <cstdint>
#include <string>
#include <utility>

inline bool Decode(const std::string& bytes, GameRecording* out, std::string* error) {
    return DecodeGameRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out,
                               error);
}

// The bytes with the file's checksum made good again.
inline std::string WithChecksum(std::string bytes) {
    uint64_t sum =
        GameRecordingChecksum(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() - 8);
    for (int i = 0; i < 8; i++) {
        bytes[bytes.size() - 8 + static_cast<size_t>(i)] = static_cast<char>(sum >> (8 * i));
    }
    return bytes;
}

// The bytes with one changed and the file's checksum made good again.
inline std::string Changed(std::string bytes, size_t at, char value) {
    bytes[at] = value;
    return WithChecksum(std::move(bytes));
}
