// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Writes the game's music module to the path given on the command line.
#include <cstdio>
#include <fstream>

#include "mod_file.h"
#include "tune_instruments.h"
#include "tune_score.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: make_tune OUTPUT.mod\n");
        return 2;
    }
    ModSong song;
    song.Title = "brickfire";
    // Sets every slot, the unused ones too; their volume and loop numbers would otherwise be
    // uninitialised when EncodeMod writes the headers.
    MakeTuneSamples(song);
    WriteTuneScore(song);
    std::vector<uint8_t> bytes = EncodeMod(song);
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well, because writing to such a stream leaves it failed.
    if (!file) {
        std::printf("cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
