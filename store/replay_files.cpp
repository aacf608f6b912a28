// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/replay_files.h"

#include "store/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReplaySlotStatus ReplaySlots[HighScoreCount] = {};

void ResetReplaySlots() {
    for (ReplaySlotStatus& status : ReplaySlots) {
        status = ReplayMissing;
    }
}

void ReplaySlotPath(int slot, char* out, size_t size) {
    std::snprintf(out, size, "%s/slot-%d.qvr", ReplayDirName, slot + 1);
}

// The header's link to the table: a kept game of this version, with the entry's points
// and name.
static bool HeaderMatches(const uint8_t* header, size_t size, const HighScoreEntry& entry) {
    int32_t points = 0;
    char name[4];
    return ReadGameRecordingEntry(header, size, &points, name) && points == entry.Points &&
           std::memcmp(name, entry.Name, 4) == 0;
}

void ScanReplaySlots() {
    for (int slot = 0; slot < HighScoreCount; slot++) {
        char path[64];
        ReplaySlotPath(slot, path, sizeof path);
        ReplaySlots[slot] = ReplayMissing;
        int fd = open(path, O_RDONLY);
        if (fd < 0) {
            continue;
        }
        uint8_t header[GameRecordingHeaderSize];
        ssize_t n = read(fd, header, sizeof header);
        close(fd);
        if (n > 0 && HeaderMatches(header, static_cast<size_t>(n), HighScoreTable[slot])) {
            ReplaySlots[slot] = ReplayOnFile;
        }
    }
}

void InsertReplaySlot(int slot, bool recorded) {
    for (int j = HighScoreCount - 1; j > slot; j--) {
        ReplaySlots[j] = ReplaySlots[j - 1];
    }
    ReplaySlots[slot] = recorded ? ReplayOnFile : ReplayMissing;
}

bool KeepReplayForNewEntry(int slot, const GameRecording* recording) {
    char from[64], to[64];
    ReplaySlotPath(HighScoreCount - 1, to, sizeof to);
    std::remove(to);
    for (int j = HighScoreCount - 1; j > slot; j--) {
        ReplaySlotPath(j - 1, from, sizeof from);
        ReplaySlotPath(j, to, sizeof to);
        if (std::rename(from, to) != 0 && errno == ENOENT) {
            std::remove(to); // the entry that moves here has no recording
        }
    }
    ReplaySlotPath(slot, to, sizeof to);
    std::remove(to);
    if (!recording) {
        return true;
    }
    if (mkdir(ReplayDirName, 0755) == 0) {
        // Guard: a power cut could otherwise lose the new directory, and with it the
        // recording, while the table saved after it names the entry.
        SyncDirectoryOf(ReplayDirName);
    } else if (errno != EEXIST) {
        return false;
    }
    std::string bytes = EncodeGameRecording(*recording);
    return SaveFileAtomically(to, reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size())) == 0;
}

bool LoadReplayForSlot(int slot, GameRecording* out, std::string* error) {
    char path[64];
    ReplaySlotPath(slot, path, sizeof path);
    if (!ReadGameRecordingFile(path, out, error)) {
        return false;
    }
    const HighScoreEntry& entry = HighScoreTable[slot];
    if (out->Points != entry.Points || std::memcmp(out->Name, entry.Name, 4) != 0) {
        *error = std::string(path) + ": the recording of another score";
        return false;
    }
    return true;
}
