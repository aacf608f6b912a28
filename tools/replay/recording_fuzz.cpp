// libFuzzer target: any bytes either decode to a recording that encodes back to the same
// bytes, or are refused with a message; nothing crashes or allocates without bound. Both
// layouts are tried: a scripted run (version 1) and a kept game (version 2), the latter
// also with its trailing checksum made good so that the fuzzer reaches the log behind it.
#include "store/recording.h"

#include <cstdlib>
#include <string>

static void DecodeScriptedRun(const uint8_t* data, size_t size) {
    Recording recording;
    std::string error;
    if (DecodeRecording(data, size, &recording, &error)) {
        std::string bytes = EncodeRecording(recording);
        // The version words may differ: a later writer's file this reader accepts is
        // written back with this reader's own.
        const char* in = reinterpret_cast<const char*>(data);
        if (bytes.size() != size || bytes.compare(0, 4, in, 4) != 0 ||
            bytes.compare(8, size - 8, in + 8, size - 8) != 0) {
            std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
}

static void DecodeKeptGame(const uint8_t* data, size_t size) {
    GameRecording recording;
    std::string error;
    if (DecodeGameRecording(data, size, &recording, &error)) {
        std::string bytes = EncodeGameRecording(recording);
        if (bytes.size() != size ||
            bytes.compare(0, size, reinterpret_cast<const char*>(data), size) != 0) {
            std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodeScriptedRun(data, size);
    DecodeKeptGame(data, size);
    if (size >= 8) {
        std::string fixed(reinterpret_cast<const char*>(data), size);
        uint64_t sum = GameRecordingChecksum(data, size - 8);
        for (size_t i = 0; i < 8; i++) {
            fixed[size - 8 + i] = static_cast<char>(sum >> (8 * i));
        }
        DecodeKeptGame(reinterpret_cast<const uint8_t*>(fixed.data()), size);
    }
    return 0;
}
