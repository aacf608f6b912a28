// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/sound_file_check.h"
#include "platform/little_endian.h"

#include <cstring>

constexpr uint32_t LowestRate = 4000; // within the converter's few doubling steps of 22050
constexpr uint32_t HighestRate = 192000;
constexpr size_t RiffHeaderBytes = 12;
constexpr size_t ChunkHeaderBytes = 8;
constexpr uint32_t FormatChunkMinBytes = 16;

static bool Tag(const unsigned char* at, const char* tag) {
    return std::memcmp(at, tag, 4) == 0;
}

bool WavHeaderIsPlayable(const unsigned char* head, size_t headSize, uint64_t fileSize) {
    if (headSize > fileSize || headSize < RiffHeaderBytes || !Tag(head, "RIFF") ||
        !Tag(head + 8, "WAVE")) {
        return false;
    }
    bool formatSeen = false;
    // 64-bit positions keep a chunk length near 4 GB from wrapping the sums, and each turn moves
    // at least 8 bytes on, so the walk ends.
    uint64_t at = RiffHeaderBytes;
    while (at + ChunkHeaderBytes <= headSize) {
        const unsigned char* chunk = head + at;
        uint64_t length = ReadLittle(chunk + 4, 4);
        uint64_t body = at + ChunkHeaderBytes;
        if (Tag(chunk, "fmt ")) {
            // The format fields are read from `head`, so this chunk must lie inside it; the data
            // chunk below need only fit the file.
            if (length < FormatChunkMinBytes || body + length > headSize) {
                return false;
            }
            uint32_t channels = ReadLittle(head + body + 2, 2);
            uint32_t rate = ReadLittle(head + body + 4, 4);
            if (channels < 1 || channels > 2 || rate < LowestRate || rate > HighestRate) {
                return false;
            }
            formatSeen = true;
        } else if (Tag(chunk, "data")) {
            return formatSeen && body + length <= fileSize;
        }
        // A 16-byte format chunk at 12 puts the next chunk at 12 + 8 + 16 = 36.
        at = body + length + (length & 1); // chunks are padded to an even length
    }
    return false;
}

// The 31-sample layout: a 20-byte title, 31 sample records of 30 bytes, the song length
// and restart bytes, 128 pattern numbers, the channel tag; then the patterns.
constexpr size_t SongLengthAt = 950;
// The title and samples take 20 + 31 * 30 = 950 bytes, two single bytes lead to 952, and 128
// entries lead to the tag at 1080.
constexpr size_t PatternTableAt = 952;
constexpr int PatternTableEntries = 128;
constexpr size_t TagAt = 1080;
constexpr size_t ModuleHeaderBytes = 1084;
constexpr uint64_t PatternRows = 64;
constexpr uint64_t NoteBytes = 4;

// Channels the tag names, or 0 for a tag no tracker writes.
static int ChannelsOfTag(const unsigned char* tag) {
    if (Tag(tag, "M.K.") || Tag(tag, "M!K!") || Tag(tag, "FLT4") || Tag(tag, "4CHN")) {
        return 4;
    }
    if (Tag(tag, "FLT8")) {
        return 8;
    }
    // "6CHN" gives 6 and, below, "12CH" gives 12. The two-digit form can reach 39, so the caller
    // applies its own limit of 32.
    if (tag[0] >= '1' && tag[0] <= '9' && std::memcmp(tag + 1, "CHN", 3) == 0) {
        return tag[0] - '0';
    }
    if (tag[0] >= '1' && tag[0] <= '3' && tag[1] >= '0' && tag[1] <= '9' &&
        std::memcmp(tag + 2, "CH", 2) == 0) {
        return (tag[0] - '0') * 10 + (tag[1] - '0');
    }
    return 0;
}

// The magic words by which the mixer would load the file as another format instead.
static bool LooksLikeOtherMusic(const unsigned char* head) {
    return Tag(head, "RIFF") || Tag(head, "FORM") || Tag(head, "OggS") || Tag(head, "fLaC") ||
           Tag(head, "MThd") || std::memcmp(head, "ID3", 3) == 0 ||
           (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0);
}

bool ModuleHeaderIsPlayable(const unsigned char* head, size_t headSize, uint64_t fileSize) {
    if (headSize > fileSize || headSize < ModuleHeaderBytes || LooksLikeOtherMusic(head)) {
        return false;
    }
    int channels = ChannelsOfTag(head + TagAt);
    int songLength = head[SongLengthAt];
    if (channels == 0 || channels > 32 || songLength < 1 || songLength > PatternTableEntries) {
        return false;
    }
    // The whole table counts, even entries past the song length. A highest entry of 9 means 10
    // patterns, which with 4 channels need 10 * 64 * 4 * 4 = 10240 bytes after the 1084 of the
    // header.
    int patterns = 0;
    for (int i = 0; i < PatternTableEntries; i++) {
        int pattern = head[PatternTableAt + i];
        if (pattern + 1 > patterns) {
            patterns = pattern + 1;
        }
    }
    uint64_t needed =
        ModuleHeaderBytes + static_cast<uint64_t>(patterns) * PatternRows * channels * NoteBytes;
    return needed <= fileSize;
}
