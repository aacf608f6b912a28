// libFuzzer target: any bytes either decode to a recording that encodes back to the same
// bytes, or are refused with a message; nothing crashes or allocates without bound.
#include "store/recording.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
    return 0;
}
