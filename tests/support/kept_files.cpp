// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Writes small kept games for the binary tests of the table's recordings:
//   kept_files DIR POINTS NAME DATE
// makes DIR/Quenvarix-replays/ (if missing) and writes there, under the name the game
// gives it, a kept game of the entry NAME (three characters) with POINTS, dated DATE
// (seconds since 1970), begun over a table of lower scores; prints the file's name. Its
// log is short and plays no real game: the tests read which entry claims it.
#include "platform/input_log.h"
#include "store/recording.h"
#include "store/replay_files.h"
#include "tests/support/start_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv) {
    if (argc != 5 || std::strlen(argv[3]) != 3) {
        std::fprintf(stderr, "usage: kept_files DIR POINTS NAME DATE\n");
        return 1;
    }
    GameRecording r;
    r.Points = static_cast<int32_t>(std::strtol(argv[2], nullptr, 10));
    std::memcpy(r.Name, argv[3], 3);
    r.Date = std::strtoll(argv[4], nullptr, 10);
    for (HighScoreEntry& entry : r.Table) {
        entry = {{'Z', 'Z', 'Z', '\0'}, -1};
    }
    r.StartState = StartStateAtEdge(false);
    r.Stream = {LogFrame, LogMouseSame, LogFrame};
    std::string bytes = EncodeGameRecording(r);
    char name[32];
    KeptReplayName(bytes, name, sizeof name);
    std::string dir = std::string(argv[1]) + "/" + ReplayDirName;
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "kept_files: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", name);
    return 0;
}
