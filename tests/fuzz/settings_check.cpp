// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/fuzz/settings_check.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "store/settings.h"

// The value a field at `at` receives from the file: the bytes present replace the most
// significant bytes of `old`, one by one.
static int32_t ExpectedField(const uint8_t* data, size_t size, size_t at, int32_t old) {
    uint32_t value = static_cast<uint32_t>(old);
    for (size_t b = 0; b < 4 && at + b < size; b++) {
        // The first byte in the file is the highest: the shifts run 24, 16, 8, 0. With `old` 1 and
        // only the bytes 12 34 (hex) left in the file, the result is 0x12340001.
        uint32_t shift = static_cast<uint32_t>(24 - 8 * b);
        value = (value & ~(0xFFu << shift)) | (static_cast<uint32_t>(data[at + b]) << shift);
    }
    return static_cast<int32_t>(value);
}

// Compares against the globals GameSettings and HighScoreTable, so call it before anything resets
// or reloads them. Names are compared as four raw bytes, so bytes after a zero count too.
static bool SameStoredData(const SettingsRecord& settings, const HighScoreEntry* table) {
    if (std::memcmp(&settings, &GameSettings, sizeof settings) != 0) {
        return false;
    }
    for (int i = 0; i < HighScoreCount; i++) {
        if (std::memcmp(table[i].Name, HighScoreTable[i].Name, 4) != 0 ||
            table[i].Points != HighScoreTable[i].Points) {
            return false;
        }
    }
    return true;
}

const char* CheckSettingsInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(SettingsFileName, "wb");
    if (!file) {
        return "cannot write the settings file";
    }
    // Empty input still leaves an empty file behind, and the load below must treat that as an
    // existing file.
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::fclose(file);
        return "cannot write the settings file";
    }
    std::fclose(file);

    // Fields the file does not reach keep their earlier values, so without this reset the result
    // would depend on the input tried before.
    ResetStoredData();
    if (LoadSettings() != 0) {
        return "an existing file was reported as missing";
    }

    // The same file read from the layout, starting from the built-in state.
    SettingsRecord expected = DefaultSettings;
    HighScoreEntry table[HighScoreCount] = {};
    // With fewer than four bytes there is no whole version word, and the built-in options and an
    // empty table are expected.
    if (size >= 4) {
        uint32_t version = static_cast<uint32_t>(ExpectedField(data, size, 0, 0));
        size_t tableAt = 0;
        size_t end = size < 64 ? size : 64;
        // Below 95 the table starts at byte 0, so the four bytes read as the version are also the
        // first name, and eight entries of eight bytes end at 64. From 95 on, the version and six
        // options take 4 + 24 = 28 bytes, and the table ends at 28 + 64 = 92.
        if (version >= 95) {
            int32_t* fields[6] = {&expected.FullScreen, &expected.HiRes,     &expected.SoundFx,
                                  &expected.Music,      &expected.Scrolling, &expected.AnimBall};
            // A file of 10 bytes sets FullScreen whole and the upper two bytes of HiRes; the other
            // four options keep their defaults.
            for (size_t i = 0; i < 6; i++) {
                *fields[i] = ExpectedField(data, size, 4 + 4 * i, *fields[i]);
            }
            // Only values above 1 are pulled down: 7 becomes 1, while -5 stays -5. The other three
            // options are expected exactly as stored.
            for (int32_t* clamped : {&expected.Music, &expected.Scrolling, &expected.AnimBall}) {
                if (*clamped > 1) {
                    *clamped = 1;
                }
            }
            tableAt = 28;
            end = size < 92 ? size : 92;
        }
        // In an old-layout file of 14 bytes, the second name is whole at 8 to 11 and its points
        // get only their upper two bytes, the rest being zero.
        for (size_t i = 0; i < HighScoreCount; i++) {
            size_t nameAt = tableAt + 8 * i;
            for (size_t b = 0; b < 4 && nameAt + b < end; b++) {
                table[i].Name[b] = static_cast<char>(data[nameAt + b]);
            }
            table[i].Points = ExpectedField(data, end, nameAt + 4, 0);
        }
    }

    if (GameSettings.Music > 1 || GameSettings.Scrolling > 1 || GameSettings.AnimBall > 1) {
        return "Music, Scrolling or AnimBall above 1 after loading";
    }
    for (const HighScoreEntry& entry : HighScoreTable) {
        char name[8];
        // The fill makes sure that a zero found below was written by HighScoreName. Five bytes are
        // searched: four characters and the terminator.
        std::memset(name, 'X', sizeof name);
        HighScoreName(entry, name);
        if (std::memchr(name, '\0', 5) == nullptr) {
            return "a drawn name is longer than four bytes";
        }
    }
    if (!SameStoredData(expected, table)) {
        return "the loaded values differ from the file's layout";
    }

    // What is saved loads back unchanged.
    if (SaveSettings() != 0) {
        return "saving failed";
    }
    // Copies are needed because the reset below clears the globals that the reloaded values are
    // compared with.
    SettingsRecord saved = GameSettings;
    HighScoreEntry savedTable[HighScoreCount];
    std::memcpy(savedTable, HighScoreTable, sizeof savedTable);
    ResetStoredData();
    if (LoadSettings() != 0 || !SameStoredData(saved, savedTable)) {
        return "a saved file does not load back the same";
    }
    return nullptr;
}
