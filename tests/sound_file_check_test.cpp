// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The header checks made before a sound file reaches the mixer: the generated files pass,
// and each lie a header can tell fails.
#include "audio/sound.h"
#include "platform/sound_file_check.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Runs the header checks on whole files held as strings, passing at most the first SoundHeadBytes
// bytes along with the full size, so that lengths claimed in a header can be held against the real
// one. The generated files must pass. Copies with one field overwritten or the end cut off must
// fail, and a few unusual but valid variants must pass.
bool WavPasses(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t head = bytes.size() < SoundHeadBytes ? bytes.size() : SoundHeadBytes;
    return WavHeaderIsPlayable(data, head, bytes.size());
}

bool ModulePasses(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t head = bytes.size() < SoundHeadBytes ? bytes.size() : SoundHeadBytes;
    return ModuleHeaderIsPlayable(data, head, bytes.size());
}

// Takes the bytes by value, so the caller's original stays intact for the next case. Binary
// patches need an explicit length, since a plain literal would end at its first zero byte.
std::string Patched(std::string bytes, size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

TEST(SoundFileCheck, TheGeneratedWavesPassAndLyingHeadersFail) {
    for (const SoundFile& file : SoundFiles) {
        EXPECT_TRUE(WavPasses(ReadBytes(file.Path))) << file.Path;
    }
    // The generated files' layout: "fmt " at 12 (channels at 22, rate at 24), "data" at 36.
    const std::string wave = ReadBytes(SoundFiles[0].Path);
    // The offsets below rest on this layout; if it moved, patches would hit other fields and cases
    // could fail for the wrong reason.
    ASSERT_EQ(wave.substr(36, 4), "data");
    // Numbers are little-endian. The oversized format length is 0xFFFFFFF0: added in 32 bits to
    // the chunk body's offset 20 it would wrap to 4 and seem to fit.
    struct Case {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"0 channels", Patched(wave, 22, std::string("\0\0", 2))},
        {"3 channels", Patched(wave, 22, std::string("\3\0", 2))},
        {"0 Hz", Patched(wave, 24, std::string("\0\0\0\0", 4))},
        {"1 Hz", Patched(wave, 24, std::string("\1\0\0\0", 4))},
        {"4 GHz", Patched(wave, 24, std::string("\0\0\0\xF0", 4))},
        {"data longer than the file", Patched(wave, 40, std::string("\xFF\xFF\xFF\x7F", 4))},
        {"cut in the data", wave.substr(0, wave.size() - 1)},
        {"cut in the format", wave.substr(0, 30)},
        {"format longer than the file", Patched(wave, 16, std::string("\xF0\xFF\xFF\xFF", 4))},
        {"no format before the data", Patched(wave, 12, "junk")},
        {"not RIFF", Patched(wave, 0, "RIFX")},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(WavPasses(c.Bytes)) << c.What;
    }
    // A chunk the mixer skips may come first; a mono file at 44100 Hz is fine.
    std::string listed = wave.substr(0, 12) + "LIST" + std::string("\3\0\0\0abc\0", 8) +
                         Patched(wave, 22, std::string("\1\0", 2)).substr(12);
    // The LIST chunk takes 12 bytes: name, length 3, "abc" and a pad byte to keep chunks even.
    // That moves the rate from 24 to 36, and 0xAC44 is 44100.
    EXPECT_TRUE(WavPasses(Patched(listed, 12 + 12 + 12, std::string("\x44\xAC\0\0", 4))));
}

TEST(SoundFileCheck, TheGeneratedModulePassesAndLyingHeadersFail) {
    const std::string module = ReadBytes(MusicFileName);
    ASSERT_TRUE(ModulePasses(module));
    // The order table has 128 entries from 952, so 129 is too long a song, and pattern 127 in the
    // last entry calls for 128 patterns. The header ends at 1084, so 1083 bytes cut the tag.
    struct Case {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"unknown tag", Patched(module, 1080, "M.K?")},
        {"song length 0", Patched(module, 950, std::string("\0", 1))},
        {"song length 129", Patched(module, 950, "\x81")},
        {"a pattern past the end", Patched(module, 952 + 127, "\x7F")},
        {"cut in the header", module.substr(0, 1083)},
        {"a WAV's magic word", Patched(module, 0, "RIFF")},
        {"a MIDI file's magic word", Patched(module, 0, "MThd")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ModulePasses(c.Bytes)) << c.What;
    }
    // Eight channels double the size of each pattern, and doubling the file with zeros leaves room
    // for that.
    EXPECT_TRUE(ModulePasses(Patched(module, 1080, "8CHN") + std::string(module.size(), '\0')));
}

} // namespace
