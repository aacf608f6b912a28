// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/atomic_file.h"
#include "store/file_read.h"

SettingsRecord writable::GameSettings = DefaultSettings;
HighScoreEntry writable::HighScoreTable[HighScoreCount] = {};

// The table as this copy last loaded or saved it: what it added since is what differs.
static HighScoreEntry KnownTable[HighScoreCount] = {};

static void RememberTable(const HighScoreEntry* table) {
    std::memcpy(KnownTable, table, sizeof KnownTable);
}

void SetDefaultHighScores() {
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(HighScoreTable[i].Name, "DXK", 4);
        HighScoreTable[i].Points = 8000 - 1000 * i;
    }
    RememberTable(HighScoreTable);
}

// A big-endian int32 of which only the first `count` bytes may be present: those bytes
// replace the most significant bytes of the old value, as a short read into it would.
static int32_t ReadBigEndian(const unsigned char* bytes, int count, int32_t old) {
    uint32_t value = static_cast<uint32_t>(old);
    for (int i = 0; i < 4 && i < count; i++) {
        int shift = 24 - 8 * i;
        value = (value & ~(0xFFu << shift)) | (static_cast<uint32_t>(bytes[i]) << shift);
    }
    return static_cast<int32_t>(value);
}

static void WriteBigEndian(unsigned char* bytes, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; i++) {
        bytes[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    }
}

// Reads the eight entries from data[offset...) into table, the part of each that is present.
static void ReadTable(const unsigned char* data, int length, int offset, HighScoreEntry* table) {
    for (int i = 0; i < HighScoreCount; i++) {
        int nameAt = offset + 8 * i;
        int pointsAt = nameAt + 4;
        for (int b = 0; b < 4 && nameAt + b < length; b++) {
            table[i].Name[b] = static_cast<char>(data[nameAt + b]);
        }
        if (pointsAt < length) {
            table[i].Points = ReadBigEndian(data + pointsAt, length - pointsAt, table[i].Points);
        }
    }
}

static int32_t ClampToOne(int32_t value) {
    return value > 1 ? 1 : value;
}

// The file's bytes over the records: what the file holds replaces what they held.
static void DecodeSettingsFile(const unsigned char* data, int length, SettingsRecord* settings,
                               HighScoreEntry* table) {
    if (length < 4) {
        return; // not even a whole version: nothing to take from it
    }
    uint32_t version = static_cast<uint32_t>(ReadBigEndian(data, 4, 0));
    if (version <= 94) {
        ReadTable(data, length < 64 ? length : 64, 0, table);
        return;
    }
    int32_t* fields[6] = {&settings->FullScreen, &settings->HiRes,     &settings->SoundFx,
                          &settings->Music,      &settings->Scrolling, &settings->AnimBall};
    for (int i = 0; i < 6; i++) {
        int at = 4 + 4 * i;
        if (at < length) {
            *fields[i] = ReadBigEndian(data + at, length - at, *fields[i]);
        }
    }
    settings->Music = ClampToOne(settings->Music);
    settings->Scrolling = ClampToOne(settings->Scrolling);
    settings->AnimBall = ClampToOne(settings->AnimBall);
    ReadTable(data, length, 28, table);
}

// Reads up to 92 bytes of the file, with the guards of every file from outside.
static FileRead ReadSettingsBytes(const char* path, unsigned char* data, int* length) {
    int fd = -1;
    size_t size = 0;
    FileRead opened = OpenFileToRead(path, &fd, &size);
    if (opened != FileRead::Read) {
        return opened;
    }
    size_t read = 0;
    bool ok = ReadUpTo(fd, data, SettingsFileSize, &read);
    close(fd);
    *length = static_cast<int>(read);
    return ok ? FileRead::Read : FileRead::Refused;
}

static bool SameEntry(const HighScoreEntry& a, const HighScoreEntry& b) {
    return std::memcmp(a.Name, b.Name, 4) == 0 && a.Points == b.Points;
}

static bool SameTable(const HighScoreEntry* a, const HighScoreEntry* b) {
    for (int i = 0; i < HighScoreCount; i++) {
        if (!SameEntry(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

int HighScoreSlot(const HighScoreEntry* table, int32_t points) {
    for (int slot = 0; slot < HighScoreCount; slot++) {
        if (points > table[slot].Points) {
            return slot;
        }
    }
    return -1;
}

void InsertHighScoreAt(HighScoreEntry* table, int slot, const HighScoreEntry& entry) {
    for (int j = HighScoreCount - 1; j > slot; j--) {
        table[j] = table[j - 1];
    }
    table[slot] = entry;
}

static void InsertEntry(HighScoreEntry* table, const HighScoreEntry& entry) {
    int slot = HighScoreSlot(table, entry.Points);
    if (slot >= 0) {
        InsertHighScoreAt(table, slot, entry);
    }
}

// The entries of HighScoreTable this copy added (those not in KnownTable, counted as a
// multiset), best first, into `table`.
static void InsertAddedEntries(HighScoreEntry* table) {
    bool matched[HighScoreCount] = {};
    for (const HighScoreEntry& entry : HighScoreTable) {
        bool known = false;
        for (int k = 0; k < HighScoreCount && !known; k++) {
            if (!matched[k] && SameEntry(entry, KnownTable[k])) {
                matched[k] = known = true;
            }
        }
        if (!known) {
            InsertEntry(table, entry);
        }
    }
}

int LoadSettings() {
    unsigned char data[SettingsFileSize];
    int length = 0;
    FileRead read = ReadSettingsBytes(SettingsFileName, data, &length);
    if (read == FileRead::Read) {
        DecodeSettingsFile(data, length, &GameSettings, HighScoreTable);
    }
    RememberTable(HighScoreTable);
    return read == FileRead::Read ? 0 : 1;
}

static void EncodeSettingsFile(const HighScoreEntry* table, unsigned char* data) {
    const int32_t fields[7] = {
        SettingsFileVersion, GameSettings.FullScreen, GameSettings.HiRes,   GameSettings.SoundFx,
        GameSettings.Music,  GameSettings.Scrolling,  GameSettings.AnimBall};
    for (int i = 0; i < 7; i++) {
        WriteBigEndian(data + 4 * i, fields[i]);
    }
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(data + 28 + 8 * i, table[i].Name, 4);
        WriteBigEndian(data + 32 + 8 * i, table[i].Points);
    }
}

// The table to save: this copy's own when the file still holds what it loaded (or cannot
// be read); else the file's, with the entries this copy added inserted.
static FileRead MergeWithFile(const char* path, HighScoreEntry* out) {
    unsigned char data[SettingsFileSize];
    int length = 0;
    FileRead read = ReadSettingsBytes(path, data, &length);
    std::memcpy(out, KnownTable, sizeof KnownTable);
    if (read == FileRead::Read) {
        SettingsRecord ignored = GameSettings; // the options saved are this copy's
        DecodeSettingsFile(data, length, &ignored, out);
    }
    if (SameTable(out, KnownTable)) {
        std::memcpy(out, HighScoreTable, sizeof KnownTable);
    } else {
        InsertAddedEntries(out);
    }
    return read;
}

// A file that could not be read is never destroyed: the first one is kept aside (a
// second link to it, or moved when it cannot be linked) before the save replaces it.
static bool KeepUnreadableFile(const char* path) {
    char kept[PATH_MAX + 16];
    std::snprintf(kept, sizeof kept, "%s.unreadable", path);
    struct stat info;
    if (lstat(kept, &info) == 0) {
        return true; // one copy is kept, the first
    }
    if (link(path, kept) != 0 && std::rename(path, kept) != 0) {
        return errno == ENOENT; // gone meanwhile: nothing left to keep
    }
    std::fprintf(stderr, "%s could not be read; kept as %s\n", path, kept);
    return true;
}

int LockSettingsFile() {
    char target[PATH_MAX];
    if (!ResolveSavePath(SettingsFileName, target, sizeof target)) {
        return -1;
    }
    // Guard: two saves at once would each merge with a table the other is replacing.
    // Two copies of the game saving at once take turns: each merges with what the other
    // saved. Without a lock file (no room for it) the save goes on unlocked and fails or
    // succeeds on its own.
    char lockName[PATH_MAX + 8];
    std::snprintf(lockName, sizeof lockName, "%s.lock", target);
    int lock = open(lockName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) {
        while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    return lock;
}

void UnlockSettingsFile(int lock) {
    if (lock >= 0) {
        close(lock); // releases the lock
    }
}

// The temporary files of saves that a kill ended: "NAME.XXXXXX" beside the settings file.
// Only a caller holding the lock removes them, so none of them is a save under way.
static void RemoveLeftTemporaries(const char* target) {
    size_t directory = 0;
    for (size_t i = 0; target[i] != '\0'; i++) {
        if (target[i] == '/') {
            directory = i + 1;
        }
    }
    char folder[PATH_MAX];
    std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(directory), target);
    RemoveTemporariesOf(directory == 0 ? "." : folder, target + directory);
}

int SaveSettingsUnderLock() {
    char target[PATH_MAX];
    if (!ResolveSavePath(SettingsFileName, target, sizeof target)) {
        return 1;
    }
    // Guard: another copy's save since this one loaded would be overwritten.
    HighScoreEntry merged[HighScoreCount];
    FileRead read = MergeWithFile(target, merged);
    unsigned char data[SettingsFileSize];
    EncodeSettingsFile(merged, data);
    char temporary[PATH_MAX + 8];
    bool saved =
        WriteTemporaryFile(target, data, SettingsFileSize, temporary, sizeof temporary) == 0;
    // Guard: a file the game could not read would be replaced by the defaults.
    if (saved && read == FileRead::Refused && !KeepUnreadableFile(target)) {
        unlink(temporary);
        saved = false;
    }
    saved = saved && ReplaceWithTemporaryFile(temporary, target) == 0;
    if (saved) {
        std::memcpy(HighScoreTable, merged, sizeof merged);
        RememberTable(merged);
        // Guard: the temporary file of a save that a kill ended would stay for ever.
        RemoveLeftTemporaries(target);
    }
    return saved ? 0 : 1;
}

int SaveSettings() {
    int lock = LockSettingsFile();
    int result = SaveSettingsUnderLock();
    UnlockSettingsFile(lock);
    return result;
}

void HighScoreName(const HighScoreEntry& entry, char out[5]) {
    std::memcpy(out, entry.Name, 4);
    out[4] = '\0';
}

void ResetStoredData() {
    GameSettings = DefaultSettings;
    for (HighScoreEntry& entry : HighScoreTable) {
        entry = {};
    }
    RememberTable(HighScoreTable);
}
