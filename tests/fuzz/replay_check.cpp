// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/fuzz/replay_check.h"

#include "store/recording.h"

#include <string>

// Both outcomes are tested: bytes that decode must encode back to themselves, and refused bytes
// must leave a message in `error`. The failure texts are string literals, so the returned pointer
// stays valid after the call.
static const char* CheckScriptedRun(const uint8_t* data, size_t size) {
    Recording recording;
    std::string error;
    if (DecodeRecording(data, size, &recording, &error)) {
        std::string bytes = EncodeRecording(recording);
        // The version words may differ: a later writer's file this reader accepts is
        // written back with this reader's own.
        const char* in = reinterpret_cast<const char*>(data);
        // The length is compared first, so the byte compares run only on equal lengths. Bytes 0 to
        // 3 and everything from byte 8 on must match; bytes 4 to 7 are the version words.
        if (bytes.size() != size || bytes.compare(0, 4, in, 4) != 0 ||
            bytes.compare(8, size - 8, in + 8, size - 8) != 0) {
            return "a scripted run accepted does not encode back to its bytes";
        }
    } else if (error.empty()) {
        return "a scripted run refused without a message";
    }
    return nullptr;
}

static const char* CheckKeptGame(const uint8_t* data, size_t size) {
    GameRecording recording;
    std::string error;
    if (DecodeGameRecording(data, size, &recording, &error)) {
        std::string bytes = EncodeGameRecording(recording);
        // Only a file of the current version can be held to its exact bytes. For an older one the
        // test is that a second decode and encode changes nothing more.
        if (RecordingFileVersion(data, size) != GameRecordingVersion) {
            // An older layout is written in the current one, which must read back to the
            // same recording.
            GameRecording again;
            if (!DecodeGameRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                     &again, &error) ||
                EncodeGameRecording(again) != bytes) {
                return "an older kept game accepted does not survive being written anew";
            }
        } else if (bytes.size() != size ||
                   bytes.compare(0, size, reinterpret_cast<const char*>(data), size) != 0) {
            return "a kept game accepted does not encode back to its bytes";
        }
    } else if (error.empty()) {
        return "a kept game refused without a message";
    }
    return nullptr;
}

const char* CheckReplayInput(const uint8_t* data, size_t size) {
    if (const char* failure = CheckScriptedRun(data, size)) {
        return failure;
    }
    if (const char* failure = CheckKeptGame(data, size)) {
        return failure;
    }
    // Below eight bytes there is no room for a checksum, and `size - 8` would wrap round to a huge
    // length.
    if (size < 8) {
        return nullptr;
    }
    std::string fixed(reinterpret_cast<const char*>(data), size);
    uint64_t sum = GameRecordingChecksum(data, size - 8);
    // The sum is stored lowest byte first: 0x0102030405060708 puts 08 at `size - 8` and 01 in the
    // last byte.
    for (size_t i = 0; i < 8; i++) {
        fixed[size - 8 + i] = static_cast<char>(sum >> (8 * i));
    }
    return CheckKeptGame(reinterpret_cast<const uint8_t*>(fixed.data()), size);
}
