/*
 * Turns RGB pixels into a complete PNG in memory, then writes it in one go. WritePng puts a filter
 * byte before each row, DeflateZlib compresses the rows, and PutChunk frames each piece with its
 * length, type and checksum. In DeflateZlib hash chains look up earlier copies of the coming
 * bytes; PutMatch or PutFixedSymbol encodes the outcome, and BitWriter packs the bits into the
 * output vector. That vector also takes whole bytes directly, so the bits must be flushed first.
 */
#include "tools/level_preview/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    // Built on the first call and kept: entry n is the effect of eight single-bit steps on the
    // byte n, so the loop below takes a byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int k = 0; k < 8; k++) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; i++) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    PutBigEndian(out, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

// Writes bits least significant first, as deflate packs them.
struct BitWriter {
    std::vector<uint8_t>& Out;
    // Bits not yet written, the oldest lowest. Between calls Count is at most 7, so a Put of up to
    // 25 bits fits.
    uint32_t Buffer = 0;
    int Count = 0;
    void Put(uint32_t bits, int n) {
        // The bits above the lowest n must be zero, or they would leak into the next value.
        Buffer |= bits << Count;
        Count += n;
        while (Count >= 8) {
            Out.push_back(static_cast<uint8_t>(Buffer));
            Buffer >>= 8;
            Count -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void PutCode(uint32_t code, int n) {
        // Put sends the lowest bit first, so the code is mirrored: 00110000 goes in as 00001100.
        uint32_t reversed = 0;
        for (int i = 0; i < n; i++) {
            reversed |= ((code >> i) & 1) << (n - 1 - i);
        }
        Put(reversed, n);
    }
    void Flush() {
        // Zero bits fill up the last byte.
        if (Count > 0) {
            Out.push_back(static_cast<uint8_t>(Buffer));
        }
        Buffer = 0;
        Count = 0;
    }
};

// A literal or length symbol in the fixed Huffman code.
void PutFixedSymbol(BitWriter& bits, int symbol) {
    // The four ranges of the fixed code differ in length: 'A' (65) is 0x71 in 8 bits, 144 is 0x190
    // in 9, and 256, the end of block, is seven zeros.
    if (symbol < 144) {
        bits.PutCode(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.PutCode(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        bits.PutCode(symbol - 256, 7);
    } else {
        bits.PutCode(0xC0 + symbol - 280, 8);
    }
}

// A code stands for its base plus the value of its extra bits.
constexpr int LengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int DistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                  33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int DistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768; below that the searches would run off
// the tables. Length 20 gives l = 12 (base 19), so symbol 269 and the value 1 in two extra bits.
// Distance 100 gives d = 13 (base 97) and the value 3 in five.
void PutMatch(BitWriter& bits, int length, int distance) {
    // Searching from the top gives 258 its own code without extra bits, although base 227 could
    // reach it too.
    int l = 28;
    while (LengthBase[l] > length) {
        l--;
    }
    PutFixedSymbol(bits, 257 + l);
    bits.Put(length - LengthBase[l], LengthExtra[l]);
    int d = 29;
    while (DistanceBase[d] > distance) {
        d--;
    }
    bits.PutCode(d, 5);
    bits.Put(distance - DistanceBase[d], DistanceExtra[d]);
}

// A zlib stream of one fixed-Huffman deflate block with greedy LZ77 matching
// (hash chains over the 32 KiB window). Deterministic: the same input, the same bytes.
std::vector<uint8_t> DeflateZlib(const std::vector<uint8_t>& raw) {
    constexpr int Window = 32768, MaxMatch = 258, MaxChain = 64, HashSize = 1 << 15;
    std::vector<uint8_t> z = {0x78, 0x01};
    BitWriter bits{z};
    bits.Put(1, 1); // the last block
    bits.Put(1, 2); // fixed Huffman codes
    // head holds the latest position for each hash and previous the one before it with the same
    // hash; -1 ends a chain.
    std::vector<int> head(HashSize, -1), previous(raw.size(), -1);
    auto hashAt = [&](size_t i) {
        // Reads three bytes, so callers check i + 2 first. Different triples can share a hash,
        // which is why matches are compared byte by byte.
        return ((raw[i] << 10) ^ (raw[i + 1] << 5) ^ raw[i + 2]) & (HashSize - 1);
    };
    auto insert = [&](size_t i) {
        if (i + 2 < raw.size()) {
            int h = hashAt(i);
            previous[i] = head[h];
            head[h] = static_cast<int>(i);
        }
    };
    size_t i = 0;
    while (i < raw.size()) {
        int bestLength = 0, bestDistance = 0;
        if (i + 2 < raw.size()) {
            int limit = static_cast<int>(std::min<size_t>(MaxMatch, raw.size() - i));
            int candidate = head[hashAt(i)];
            for (int chain = 0; candidate >= 0 && chain < MaxChain; chain++) {
                int distance = static_cast<int>(i) - candidate;
                // Chains run from new to old, so all further candidates are out of reach as well.
                if (distance > Window) {
                    break;
                }
                int length = 0;
                // A match may overlap the bytes it produces: ten equal bytes become one literal
                // and a match of length 9 at distance 1. The limit keeps both reads inside raw.
                while (length < limit && raw[candidate + length] == raw[i + length]) {
                    length++;
                }
                // Only a longer match replaces the best, so among equals the nearest wins, with
                // fewer extra bits or as many.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[candidate];
            }
        }
        if (bestLength >= 3) {
            PutMatch(bits, bestLength, bestDistance);
            // Positions inside the match are entered too, so that later matches can begin there.
            for (int k = 0; k < bestLength; k++) {
                insert(i + k);
            }
            i += bestLength;
        } else {
            PutFixedSymbol(bits, raw[i]);
            insert(i);
            i++;
        }
    }
    PutFixedSymbol(bits, 256); // end of block
    bits.Flush();
    PutBigEndian(z, Adler32(raw));
    return z;
}

} // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> raw;
    // Each row takes one filter byte and three bytes per pixel.
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; y++) {
        raw.push_back(0); // filter: none
        auto row = rgb.begin() + static_cast<size_t>(y) * 3 * width;
        raw.insert(raw.end(), row, row + 3 * width);
    }
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", DeflateZlib(raw));
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}
