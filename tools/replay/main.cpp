// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// quenvarix-replay: replays recordings headless and prints what they produce, and makes
// recordings from text scripts or random input. The flags are in README.md.
#include "store/recording.h"
#include "store/replay_files.h"
#include "store/settings.h"
#include "tools/replay/input_script.h"
#include "tools/replay/player.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Picks one job from the command line, tested in the order random, write, dump, replay, and
// reports the outcome through these statuses, with 0 for success. Making or dumping a recording
// passes a Recording between the script parser, the generator and the file code; a replay hands
// the decoded file to the player and prints the ReplayResult that comes back. Status 1 covers a
// bad command line, a file that cannot be read, decoded or written, and a failed --table. Status 2
// is a run that failed, and 3 is kept apart for a broken invariant.
constexpr int ExitBadUse = 1;
constexpr int ExitRunFailed = 2;
constexpr int ExitInvariant = 3;

int Usage() {
    std::fprintf(stderr, "usage: quenvarix-replay [--final] [--screen] [--check] [--content DIR]\n"
                         "                        [--workdir DIR] [--grace N] [--scores FILE]\n"
                         "                        [--shots DIR --at FRAMES [--display]] RECORDING\n"
                         "       quenvarix-replay --write OUT SCRIPT\n"
                         "       quenvarix-replay --random OUT [--frames N] [--seed S] [--hires]\n"
                         "                        [--no-escape] [--after SCRIPT]\n"
                         "       quenvarix-replay --dump RECORDING\n"
                         "       quenvarix-replay --table DIR\n");
    return ExitBadUse;
}

// Hands back the status, so that a caller can report and leave in one return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "quenvarix-replay: %s\n", message.c_str());
    return ExitBadUse;
}

// The game's own reading of the table in DIR: per entry its place, points and name, and
// the kept game the game plays for it (or "none").
int PrintTable(const char* dir) {
    if (chdir(dir) != 0) {
        return Fail(std::string("cannot enter ") + dir);
    }
    // The stored data is cleared first, then loaded from DIR, which is now the current directory.
    // A nonzero LoadSettings means no usable file, and the default table is shown in its place.
    // The slots are scanned last, once the table is settled.
    ResetStoredData();
    if (LoadSettings() != 0) {
        SetDefaultHighScores();
    }
    ScanReplaySlots();
    for (int slot = 0; slot < HighScoreCount; slot++) {
        char name[5];
        HighScoreName(HighScoreTable[slot], name);
        std::printf("%d %d %s %s\n", slot + 1, HighScoreTable[slot].Points, name,
                    ReplaySlotFiles[slot][0] ? ReplaySlotFiles[slot] : "none");
    }
    return 0;
}

// An empty file is a success with empty text: inserting an empty buffer sets the fail bit on s,
// but s.str() is still "" and the bit is not looked at.
bool ReadText(const std::string& path, std::string* text) {
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

// Takes a whole decimal number from lo to hi. The end test refuses trailing characters, so "12x"
// fails at the x, and the first test refuses an empty string, where end never moves. A number too
// large for long long is clamped by strtoll to its limit and then fails the range test, as long as
// hi lies below that limit. *value is written even when the answer is false.
bool Number(const char* text, long long lo, long long hi, long long* value) {
    char* end = nullptr;
    *value = std::strtoll(text, &end, 10);
    return *text != '\0' && *end == '\0' && *value >= lo && *value <= hi;
}

// FRAMES: a comma-separated list of frame numbers K and ranges A-B (every frame from A to
// B) or A-B/S (every S-th frame from A up to B).
bool FrameList(const char* text, std::vector<int>* frames) {
    std::stringstream list(text);
    std::string item;
    bool any = false;
    while (std::getline(list, item, ',')) {
        long long from = 0, to = 0, step = 1;
        size_t dash = item.find('-'), slash = item.find('/');
        if (dash == std::string::npos) {
            // A step without a range, such as "10/2", is refused here, since Number stops at the
            // slash. An empty item between two commas fails in the same way.
            if (!Number(item.c_str(), 0, MaxRecordedFrames, &from)) {
                return false;
            }
            to = from;
        } else {
            // For "10-20/5" the dash is at 2 and the slash at 5, so a is "10", b is the 5 - 2 - 1
            // = 2 characters "20", and the step is read from "5". The list then gains 10, 15 and
            // 20.
            std::string a = item.substr(0, dash);
            std::string b = item.substr(dash + 1, slash == std::string::npos ? std::string::npos
                                                                             : slash - dash - 1);
            // The first number is the lower bound of the second, so "20-10" is refused instead of
            // giving an empty range. The step starts at 1, which keeps the loop below moving.
            if (!Number(a.c_str(), 0, MaxRecordedFrames, &from) ||
                !Number(b.c_str(), from, MaxRecordedFrames, &to) ||
                (slash != std::string::npos &&
                 !Number(item.c_str() + slash + 1, 1, MaxRecordedFrames, &step))) {
                return false;
            }
        }
        for (long long k = from; k <= to; k += step) {
            frames->push_back(static_cast<int>(k));
        }
        any = true;
    }
    // Empty text holds no items and counts as a fault.
    return any;
}

void PrintFrame(const ReplayResult& r, size_t k, bool screen) {
    std::printf("frame %zu state %016" PRIx64, k, r.States[k]);
    // A run can end with no screen checksums taken, for one when start-up fails, so the index is
    // tested as well as the flag.
    if (screen && k < r.Screens.size()) {
        std::printf(" screen %016" PRIx64, r.Screens[k]);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    bool finalOnly = false;
    std::string input, writeOut, randomOut, dumpIn, afterScript;
    long long frames = 3000, seed = 1;
    bool hiRes = false, escapes = true;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        // Steps i on to the flag's argument, so the loop does not meet it again as a flag or as
        // the recording's name. At the end of the line it returns false and leaves i alone.
        auto value = [&](const char** out) {
            if (i + 1 >= argc) {
                return false;
            }
            *out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        long long n = 0;
        // A flag whose argument is absent or out of range fails its own condition, matches none of
        // the later ones, and reaches Usage at the end, because the input branch refuses a leading
        // dash. A second plain name ends there too.
        if (arg == "--final") {
            finalOnly = true;
        } else if (arg == "--screen") {
            options.ScreenChecksums = true;
        } else if (arg == "--check") {
            options.CheckInvariants = true;
        } else if (arg == "--content" && value(&v)) {
            options.ContentDir = v;
        } else if (arg == "--workdir" && value(&v)) {
            options.WorkDir = v;
        } else if (arg == "--grace" && value(&v) && Number(v, 0, 1000000, &n)) {
            options.Grace = static_cast<int>(n);
        } else if (arg == "--scores" && value(&v)) {
            options.ScoresFile = v;
        } else if (arg == "--shots" && value(&v)) {
            options.ShotDir = v;
        } else if (arg == "--display") {
            options.ShotDisplay = true;
        } else if (arg == "--at" && value(&v) && FrameList(v, &options.ShotFrames)) {
            // the frames are gathered; --shots says where they go
        } else if (arg == "--write" && value(&v)) {
            writeOut = v;
        } else if (arg == "--random" && value(&v)) {
            randomOut = v;
        } else if (arg == "--frames" && value(&v) && Number(v, 0, MaxRecordedFrames, &n)) {
            frames = n;
        } else if (arg == "--seed" && value(&v) && Number(v, 0, 4294967295LL, &n)) {
            seed = n;
        } else if (arg == "--hires") {
            hiRes = true;
        } else if (arg == "--after" && value(&v)) {
            afterScript = v;
        } else if (arg == "--no-escape") {
            escapes = false;
        } else if (arg == "--dump" && value(&v)) {
            dumpIn = v;
        } else if (arg == "--table" && value(&v)) {
            return PrintTable(v);
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return Usage();
        }
    }
    std::string error;

    if (!randomOut.empty()) {
        Recording r;
        r.Settings.HiRes = hiRes ? 1 : 0;
        if (!afterScript.empty()) {
            std::string text;
            if (!ReadText(afterScript, &text)) {
                return Fail("cannot read " + afterScript);
            }
            if (!ParseInputScript(text, &r, &error)) {
                return Fail(afterScript + ": " + error);
            }
        }
        // Both casts keep the value: the flags were limited to MaxRecordedFrames and to
        // 4294967295, the largest uint32_t. Without --after the input starts from an empty
        // recording.
        AppendRandomInput(&r, static_cast<uint32_t>(seed), static_cast<int>(frames), escapes);
        return WriteRecordingFile(randomOut, r, &error) ? 0 : Fail(error);
    }
    if (!writeOut.empty()) {
        std::string text;
        Recording r;
        if (input.empty()) {
            return Usage();
        }
        if (!ReadText(input, &text)) {
            return Fail("cannot read " + input);
        }
        if (!ParseInputScript(text, &r, &error)) {
            return Fail(input + ": " + error);
        }
        return WriteRecordingFile(writeOut, r, &error) ? 0 : Fail(error);
    }
    if (!dumpIn.empty()) {
        Recording r;
        if (!ReadRecordingFile(dumpIn, &r, &error)) {
            return Fail(error);
        }
        std::fputs(RecordingToScript(r).c_str(), stdout);
        return 0;
    }
    // --shots and --at are only accepted together: the two empty() answers differ when just one of
    // them was given.
    if (input.empty() || options.ShotDir.empty() != options.ShotFrames.empty()) {
        return Usage();
    }
#ifdef QUENVARIX_RUN_DIR
    // The directory fixed at build time is used only when the command line names neither. In a
    // build without it, an empty ContentDir makes the player look in the current directory.
    if (options.ContentDir.empty() && options.WorkDir.empty()) {
        options.ContentDir = QUENVARIX_RUN_DIR;
    }
#endif
    // A kept game (version 2 or later) plays back on its own; a scripted run from start-up.
    std::string bytes;
    if (!ReadWholeFile(input, &bytes)) {
        return Fail("cannot open " + input);
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    ReplayResult result;
    bool ok = false;
    // Any lower version goes to DecodeRecording, which has the say on whether the bytes are a
    // recording at all.
    if (RecordingFileVersion(data, bytes.size()) >= OldestGameRecordingVersion) {
        GameRecording kept;
        if (!DecodeGameRecording(data, bytes.size(), &kept, &error)) {
            return Fail(input + ": " + error);
        }
        ok = RunKeptGame(kept, options, &result);
    } else {
        Recording r;
        if (!DecodeRecording(data, bytes.size(), &r, &error)) {
            return Fail(input + ": " + error);
        }
        ok = RunReplay(r, options, &result);
    }
    // The figures are printed for a failed run too, as far as it got, so two runs can be compared
    // up to the point where one stopped.
    if (!finalOnly) {
        for (size_t k = 0; k < result.States.size(); k++) {
            PrintFrame(result, k, options.ScreenChecksums);
        }
        for (const ReplaySound& s : result.Sounds) {
            std::printf("%s %d %s\n", s.Call == "PlayChannel" ? "sound" : "music", s.Frame,
                        s.Call == "PlayChannel" ? s.Name.c_str() : s.Call.c_str());
        }
    }
    std::printf("final frames %d state %016" PRIx64, result.Frames, result.FinalState);
    if (options.ScreenChecksums) {
        std::printf(" screen %016" PRIx64, result.FinalScreen);
    }
    std::printf(" sounds %zu %016" PRIx64 " exit %d\n", result.Sounds.size(), result.SoundChecksum,
                result.ExitStatus);
    // Sends the figures out before anything goes to stderr, which keeps the order right when both
    // streams end in the same place.
    std::fflush(stdout);
    // Tested before ok, because a violation makes ok false as well and would otherwise be reported
    // as status 2.
    if (!result.Violation.empty()) {
        std::fprintf(stderr, "quenvarix-replay: invariant broken after frame %d: %s\n",
                     result.ViolationFrame, result.Violation.c_str());
        return ExitInvariant;
    }
    if (!ok) {
        std::fprintf(stderr, "quenvarix-replay: %s\n", result.Failure.c_str());
        return ExitRunFailed;
    }
    return 0;
}
