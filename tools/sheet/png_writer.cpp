/*
 * Builds the complete PNG in memory and writes it in one go. The pixel rows become a raw byte
 * stream, that stream is wrapped as zlib data in stored blocks, and Chunk frames the header, the
 * data and the end mark with lengths and checksums.
 */
#include "tools/sheet/png_writer.h"

#include <cstdio>

namespace {

// The inversion on entry and exit lets a caller pass an earlier result as crc and carry on from
// there. The bracketed mask is all ones when the low bit is set and zero otherwise, which replaces
// a branch.
uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) {
        out.push_back(uint8_t(v >> s));
    }
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    // The length counts the data alone, while the checksum below covers the four type letters as
    // well.
    PutBe32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBe32(out, Crc32(body.data(), body.size()));
}

} // namespace

bool WritePng(const std::string& path, const RgbImage& image) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < image.H; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), image.Pixels.begin() + size_t(y) * image.W * 3,
                   image.Pixels.begin() + size_t(y + 1) * image.W * 3);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // The two Adler-32 sums run over the raw bytes, filter bytes included, not over the blocks
    // they are stored in.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds at most 65535 bytes, so 70000 raw bytes become blocks of 65535 and
    // 4465, with the final flag on the second. The test for pos == 0 gives an empty image its one
    // final block.
    for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        size_t n = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
        z.push_back(pos + n >= raw.size() ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        // Each block repeats its length with the bits inverted, low byte first like the length
        // itself.
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        if (raw.empty()) {
            break;
        }
    }
    PutBe32(z, (b << 16) | a);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, uint32_t(image.W));
    PutBe32(header, uint32_t(image.H));
    // Eight bits per channel, colour type 2 (plain RGB), then the standard compression and filter
    // methods and no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first so that the file is closed even after a short write, and buffered data
    // that fails to reach the disk also counts as failure.
    return std::fclose(f) == 0 && ok;
}
