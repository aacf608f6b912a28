// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/replay_files.h"

#include "store/atomic_file.h"

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReplaySlotStatus ReplaySlots[HighScoreCount] = {};
char ReplaySlotFiles[HighScoreCount][ReplayPathSize] = {};

namespace {

// A kept game found in the directory: the entry it was made with, when, and how many
// equal entries stood above it in the table its game began with (it can only be below
// those).
struct KeptFile {
    char Path[ReplayPathSize];
    int32_t Points;
    char Name[4];
    int64_t Date;
    int Above;
    bool Taken;
};

// Guard: a directory filled with files would make every scan read them all.
constexpr int MaxKeptFiles = 64;
KeptFile Kept[MaxKeptFiles];
int KeptCount = 0;

// Two games of the same score: the same points under the same name.
bool SameScore(int32_t points, const char* name, int32_t otherPoints, const char* otherName) {
    return points == otherPoints && std::memcmp(name, otherName, 4) == 0;
}

bool IsEntryOf(int32_t points, const char* name, const HighScoreEntry& entry) {
    return SameScore(points, name, entry.Points, entry.Name);
}

// "Quenvarix-replays/NAME" into out; false when it does not fit.
bool ReplayPath(const char* name, char* out, size_t size) {
    int written = std::snprintf(out, size, "%s/%s", ReplayDirName, name);
    return written > 0 && static_cast<size_t>(written) < size;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The next entry of Kept (its path already there) is the kept game `recording`.
void NoteKeptFile(const GameRecording& recording) {
    KeptFile& file = Kept[KeptCount];
    file.Points = recording.Points;
    std::memcpy(file.Name, recording.Name, 4);
    file.Date = recording.Date;
    file.Above = 0;
    for (const HighScoreEntry& above : recording.Table) {
        file.Above += IsEntryOf(file.Points, file.Name, above);
    }
    file.Taken = false;
    KeptCount++;
}

// The kept games of the directory, each read whole: one that is not a regular file, too
// large, unreadable or damaged is no kept game.
void ListKeptFiles() {
    KeptCount = 0;
    DIR* folder = opendir(ReplayDirName);
    if (!folder) {
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        if (KeptCount == MaxKeptFiles) {
            break;
        }
        if (!IsKeptReplayName(entry->d_name)) {
            continue;
        }
        KeptFile& file = Kept[KeptCount];
        if (!ReplayPath(entry->d_name, file.Path, sizeof file.Path)) {
            continue;
        }
        GameRecording recording;
        std::string error;
        if (ReadGameRecordingFile(file.Path, &recording, &error)) {
            NoteKeptFile(recording);
        }
    }
    closedir(folder);
}

// Whether kept game a comes before b among equal entries: the older first (the name
// decides between two of the same second, so every scan agrees).
bool Older(const KeptFile& a, const KeptFile& b) {
    return a.Date != b.Date ? a.Date < b.Date : std::strcmp(a.Path, b.Path) < 0;
}

// Each entry of the table takes, among the kept games made with its points and name, the
// oldest one not yet taken that may stand where it stands (equal entries keep the order
// they entered in: the older above).
void ClaimKeptFiles(const HighScoreEntry* table) {
    for (int slot = 0; slot < HighScoreCount; slot++) {
        ReplaySlots[slot] = ReplayMissing;
        ReplaySlotFiles[slot][0] = '\0';
        int rank = 0;
        for (int above = 0; above < slot; above++) {
            rank += std::memcmp(&table[above], &table[slot], sizeof table[slot]) == 0;
        }
        KeptFile* best = nullptr;
        for (int k = 0; k < KeptCount; k++) {
            KeptFile& file = Kept[k];
            if (!file.Taken && file.Above <= rank &&
                IsEntryOf(file.Points, file.Name, table[slot]) && (!best || Older(file, *best))) {
                best = &file;
            }
        }
        if (best) {
            best->Taken = true;
            std::memcpy(ReplaySlotFiles[slot], best->Path, ReplayPathSize);
            ReplaySlots[slot] = ReplayOnFile;
        }
    }
}

bool IsListed(const char* path) {
    for (int k = 0; k < KeptCount; k++) {
        if (std::strcmp(Kept[k].Path, path) == 0) {
            return true;
        }
    }
    return false;
}

bool IsClaimed(const char* path) {
    for (const char* file : ReplaySlotFiles) {
        if (std::strcmp(file, path) == 0) {
            return true;
        }
    }
    return false;
}

// The kept games no entry claims and the temporary files of killed saves; the caller holds
// the table's lock, so no save of another copy is under way. A file the scan could not
// read whole (a read error, damage, another version's game) is left alone: it is no kept
// game of this version, and may be one of another.
void RemoveUnclaimedFiles() {
    for (int k = 0; k < KeptCount; k++) {
        if (!IsClaimed(Kept[k].Path)) {
            unlink(Kept[k].Path);
        }
    }
    DIR* folder = opendir(ReplayDirName);
    if (!folder) {
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        size_t length = std::strlen(entry->d_name);
        char base[NAME_MAX + 1];
        std::snprintf(base, sizeof base, "%.*s", static_cast<int>(length > 7 ? length - 7 : 0),
                      entry->d_name);
        char path[PATH_MAX];
        if (IsKeptReplayName(base) && IsTemporaryOf(entry->d_name, base) &&
            ReplayPath(entry->d_name, path, sizeof path)) {
            unlink(path);
        }
    }
    closedir(folder);
}

// Equal entries are told apart by their games' dates, so a new game comes after every kept
// game of an equal entry, even one saved the same second (the lock orders the saves).
void DateAfterEqualGames(GameRecording* recording) {
    for (int k = 0; k < KeptCount; k++) {
        const KeptFile& file = Kept[k];
        if (SameScore(file.Points, file.Name, recording->Points, recording->Name) &&
            recording->Date <= file.Date && file.Date < INT64_MAX) {
            recording->Date = file.Date + 1;
        }
    }
}

bool MakeReplayDirectory() {
    if (mkdir(ReplayDirName, 0755) == 0) {
        // Guard: a power cut could otherwise lose the new directory, and with it the
        // recording, while the table saved after it names the entry.
        SyncDirectoryOf(ReplayDirName);
        return true;
    }
    return errno == EEXIST;
}

// A rename that never replaces a file at `to`; where the C library has none (the web
// build's), it says so as a file system without one would.
int RenameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

// Writes the recording once, under its own name: never over another file. Its path goes
// to `path`.
bool KeepRecordingFile(const GameRecording& recording, char* path) {
    if (!MakeReplayDirectory()) {
        return false;
    }
    std::string bytes = EncodeGameRecording(recording);
    char name[32];
    KeptReplayName(bytes, name, sizeof name);
    if (!ReplayPath(name, path, ReplayPathSize)) {
        return false;
    }
    char temporary[ReplayPathSize + 8];
    if (WriteTemporaryFile(path, reinterpret_cast<const unsigned char*>(bytes.data()),
                           static_cast<int>(bytes.size()), temporary, sizeof temporary) != 0) {
        return false;
    }
    if (RenameNoReplace(temporary, path) == 0) {
        SyncDirectoryOf(path);
        return true;
    }
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        // A file system without the no-replace rename: under the lock, the name is free
        // when nothing is there now.
        struct stat info;
        if (lstat(path, &info) != 0 && errno == ENOENT) {
            return ReplaceWithTemporaryFile(temporary, path) == 0;
        }
    }
    // The name is taken: by these very bytes (the same checksum), kept already.
    bool taken = errno == EEXIST;
    unlink(temporary);
    return taken;
}

} // namespace

void ResetReplaySlots() {
    for (int slot = 0; slot < HighScoreCount; slot++) {
        ReplaySlots[slot] = ReplayMissing;
        ReplaySlotFiles[slot][0] = '\0';
    }
    KeptCount = 0;
}

bool IsKeptReplayName(const char* name) {
    if (std::strncmp(name, "slot-", 5) == 0) {
        return name[5] >= '1' && name[5] <= '8' && std::strcmp(name + 6, ".qvr") == 0;
    }
    if (std::strncmp(name, "game-", 5) != 0 || std::strlen(name) != 5 + 16 + 4 ||
        std::strcmp(name + 21, ".qvr") != 0) {
        return false;
    }
    for (int i = 5; i < 21; i++) {
        if (!IsHexDigit(name[i])) {
            return false;
        }
    }
    return true;
}

void KeptReplayName(const std::string& bytes, char* out, size_t size) {
    uint64_t sum =
        GameRecordingChecksum(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::snprintf(out, size, "game-%016" PRIx64 ".qvr", sum);
}

void ScanReplaySlots() {
    ListKeptFiles();
    ClaimKeptFiles(HighScoreTable);
}

int SaveScoresAndReplay(GameRecording* recording) {
    int lock = LockSettingsFile();
    // Read under the lock: another copy's save has ended, none is under way.
    ListKeptFiles();
    if (recording) {
        DateAfterEqualGames(recording);
        char path[ReplayPathSize];
        // Kept under a name already listed: the same bytes, the same kept game.
        if (KeepRecordingFile(*recording, path) && KeptCount < MaxKeptFiles && !IsListed(path)) {
            std::memcpy(Kept[KeptCount].Path, path, ReplayPathSize);
            NoteKeptFile(*recording);
        }
    }
    int result = SaveSettingsUnderLock();
    // The entries as saved (another copy's merged in), or as in memory when the save
    // failed: the next save tries again, and the recording waits on disk for it.
    ClaimKeptFiles(HighScoreTable);
    if (result == 0) {
        // Guard: a recording of an entry that left the table, or one a kill left without
        // its table, would stay for ever.
        RemoveUnclaimedFiles();
    }
    UnlockSettingsFile(lock);
    return result;
}

void InsertReplaySlot(int slot, bool recorded) {
    for (int j = HighScoreCount - 1; j > slot; j--) {
        ReplaySlots[j] = ReplaySlots[j - 1];
        std::memcpy(ReplaySlotFiles[j], ReplaySlotFiles[j - 1], ReplayPathSize);
    }
    ReplaySlots[slot] = recorded ? ReplayOnFile : ReplayMissing;
    ReplaySlotFiles[slot][0] = '\0';
}

bool LoadReplayForSlot(int slot, GameRecording* out, std::string* error) {
    const char* path = ReplaySlotFiles[slot];
    if (path[0] == '\0') {
        *error = "no recording of this entry";
        return false;
    }
    if (!ReadGameRecordingFile(path, out, error)) {
        return false;
    }
    if (!IsEntryOf(out->Points, out->Name, HighScoreTable[slot])) {
        *error = std::string(path) + ": the recording of another score";
        return false;
    }
    return true;
}
