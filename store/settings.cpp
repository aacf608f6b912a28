#include "store/settings.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

SettingsRecord GameSettings = DefaultSettings;
HighScoreEntry HighScoreTable[HighScoreCount] = {};

void SetDefaultHighScores() {
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(HighScoreTable[i].Name, "DXK", 4);
        HighScoreTable[i].Points = 8000 - 1000 * i;
    }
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

// Reads the eight entries from data[offset...), the part of each that is present.
static void ReadTable(const unsigned char* data, int length, int offset) {
    for (int i = 0; i < HighScoreCount; i++) {
        int nameAt = offset + 8 * i;
        int pointsAt = nameAt + 4;
        for (int b = 0; b < 4 && nameAt + b < length; b++) {
            HighScoreTable[i].Name[b] = static_cast<char>(data[nameAt + b]);
        }
        if (pointsAt < length) {
            HighScoreTable[i].Points =
                ReadBigEndian(data + pointsAt, length - pointsAt, HighScoreTable[i].Points);
        }
    }
}

static int32_t ClampToOne(int32_t value) {
    return value > 1 ? 1 : value;
}

int LoadSettings() {
    std::FILE* file = std::fopen(SettingsFileName, "rb");
    if (!file) {
        return 1;
    }
    unsigned char data[SettingsFileSize];
    int length = static_cast<int>(std::fread(data, 1, sizeof data, file));
    std::fclose(file);
    if (length < 4) {
        return 0; // not even a whole version: nothing to take from it
    }
    uint32_t version = static_cast<uint32_t>(ReadBigEndian(data, 4, 0));
    if (version <= 94) {
        ReadTable(data, length < 64 ? length : 64, 0);
        return 0;
    }
    int32_t* fields[6] = {&GameSettings.FullScreen, &GameSettings.HiRes,
                          &GameSettings.SoundFx,    &GameSettings.Music,
                          &GameSettings.Scrolling,  &GameSettings.AnimBall};
    for (int i = 0; i < 6; i++) {
        int at = 4 + 4 * i;
        if (at < length) {
            *fields[i] = ReadBigEndian(data + at, length - at, *fields[i]);
        }
    }
    GameSettings.Music = ClampToOne(GameSettings.Music);
    GameSettings.Scrolling = ClampToOne(GameSettings.Scrolling);
    GameSettings.AnimBall = ClampToOne(GameSettings.AnimBall);
    ReadTable(data, length, 28);
    return 0;
}

static void EncodeSettingsFile(unsigned char* data) {
    const int32_t fields[7] = {
        SettingsFileVersion, GameSettings.FullScreen, GameSettings.HiRes,   GameSettings.SoundFx,
        GameSettings.Music,  GameSettings.Scrolling,  GameSettings.AnimBall};
    for (int i = 0; i < 7; i++) {
        WriteBigEndian(data + 4 * i, fields[i]);
    }
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(data + 28 + 8 * i, HighScoreTable[i].Name, 4);
        WriteBigEndian(data + 32 + 8 * i, HighScoreTable[i].Points);
    }
}

static bool WriteAll(int fd, const unsigned char* data, int length) {
    while (length > 0) {
        ssize_t n = write(fd, data, static_cast<size_t>(length));
        if (n <= 0) {
            return false;
        }
        data += n;
        length -= static_cast<int>(n);
    }
    return true;
}

int SaveSettings() {
    unsigned char data[SettingsFileSize];
    EncodeSettingsFile(data);
    char tempName[64];
    std::snprintf(tempName, sizeof tempName, "%s.new", SettingsFileName);
    // Guard: written in place, a crash or a full disk would destroy the old file.
    int fd = open(tempName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return 1;
    }
    // Guard: a short write or a failed sync would be reported as saved.
    bool written = WriteAll(fd, data, SettingsFileSize) && fsync(fd) == 0;
    written = (close(fd) == 0) && written;
    if (!written || std::rename(tempName, SettingsFileName) != 0) {
        unlink(tempName);
        return 1;
    }
    return 0;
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
}
