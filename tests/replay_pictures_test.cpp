// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/screen.h"
#include "store/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/replay_script.h"
#include "tools/replay/input_script.h"
#include "tools/replay/player.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh directory of its own under the system's temporary directory.
struct TempDir {
    fs::path Path;
    TempDir() {
        // The process id keeps test processes that run side by side apart. Within one process the
        // path is the same each time, so two of these objects must not be alive together: the
        // second would empty the first one's directory.
        Path = fs::temp_directory_path() / ("quenvarix-pictures-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left, since the tests compare
        // the exact list of files.
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    // Runs on an early return from a failed ASSERT as well, so the files go away in that case too.
    ~TempDir() { fs::remove_all(Path); }
};

// Rgb holds three bytes a pixel, row after row from the top, with no padding between rows.
struct Picture {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Rgb;
};

// Uses libpng's two-step reading: the first call reads the header and fills in the size, the
// second decodes into a buffer the caller has sized. When the second step fails, the result is
// false although Width and Height are already set.
bool ReadPng(const fs::path& path, Picture* picture) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which works from the format: 640 x 480 at three bytes a
    // pixel gives 921600. libpng converts other pixel layouts to this one.
    image.format = PNG_FORMAT_RGB;
    picture->Width = static_cast<int>(image.width);
    picture->Height = static_cast<int>(image.height);
    picture->Rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    bool ok = png_image_finish_read(&image, nullptr, picture->Rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

// The title at 640 x 480 with the pointer on START, so the drawn frames differ.
const char* TitleHiRes = "settings 0 1 0 0 1 1\nframes 30\n0 move 240 368\n";

} // namespace

// Plays one recording twice, without and with pictures. Equal states, screens and sounds show that
// saving pictures does not disturb the run.
TEST(ReplayPictures, TheChosenFramesAreSavedAndTheRunIsUnchanged) {
    TempDir dir;
    Recording r = FromScript(TitleHiRes);
    ReplayOptions plain;
    plain.ScreenChecksums = true;
    ReplayResult without;
    ASSERT_TRUE(RunReplay(r, plain, &without)) << without.Failure;

    ReplayOptions options = plain;
    options.ShotDir = dir.Path.string();
    // Out of order, one twice, and one the run never reaches.
    options.ShotFrames = {without.Frames, 0, 7, 7, without.Frames + 50};
    ReplayResult with;
    ASSERT_TRUE(RunReplay(r, options, &with)) << with.Failure;

    EXPECT_EQ(with.States, without.States);
    EXPECT_EQ(with.Screens, without.Screens);
    EXPECT_EQ(with.SoundChecksum, without.SoundChecksum);
    // Five frames were asked for: the repeated 7 counts once and the frame past the end is never
    // reached, which leaves 0, 7 and the last.
    EXPECT_EQ(with.ShotsWritten, 3);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order. The zero-padded numbers make the order of
    // names the order of frames.
    std::sort(names.begin(), names.end());
    char last[32];
    std::snprintf(last, sizeof last, "frame-%06d.png", without.Frames);
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000000.png", "frame-000007.png", last}));

    // The last picture is the screen as the program left it, pixel for pixel, in R, G, B.
    Picture picture;
    ASSERT_TRUE(ReadPng(dir.Path / last, &picture));
    ASSERT_EQ(picture.Width, 640);
    ASSERT_EQ(picture.Height, 480);
    ASSERT_TRUE(Screen);
    // Differences are counted and checked once, since a check for each pixel could print 307200
    // failures.
    int wrong = 0;
    for (int y = 0; y < 480; y++) {
        for (int x = 0; x < 640; x++) {
            const uint8_t* p = &picture.Rgb[static_cast<size_t>((y * 640 + x) * 3)];
            // Packs the three bytes as 0xRRGGBB to compare them with ScreenRGB.
            Uint32 rgb = static_cast<Uint32>(p[0]) << 16 | static_cast<Uint32>(p[1]) << 8 | p[2];
            wrong += rgb != ScreenRGB(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);
    // Frame 0 is the screen right after start-up, before the title drew anything.
    Picture first;
    ASSERT_TRUE(ReadPng(dir.Path / "frame-000000.png", &first));
    EXPECT_NE(first.Rgb, picture.Rgb);
}

TEST(ReplayPictures, AnUnwritableDirectoryStopsTheRun) {
    TempDir dir;
    // A plain file stands where the directory should go, so making it fails whatever rights the
    // test runs with.
    std::ofstream(dir.Path / "file") << "x";
    ReplayOptions options;
    options.ShotDir = (dir.Path / "file").string();
    options.ShotFrames = {3};
    ReplayResult result;
    EXPECT_FALSE(RunReplay(FromScript(TitleHiRes), options, &result));
    EXPECT_NE(result.Failure.find("cannot make the directory"), std::string::npos)
        << result.Failure;
}

TEST(ReplayPictures, TheScoresComeFromTheGivenFileAndTheOptionsFromTheRecording) {
    TempDir dir;
    // A settings file at 640 x 480 whose table runs from 90 ("QVX") down to 20.
    unsigned char data[SettingsFileSize] = {};
    // Writes four bytes, high byte first: 90 is stored as 00 00 00 5a.
    auto put = [&data](int at, int32_t value) {
        for (int i = 0; i < 4; i++) {
            data[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (24 - 8 * i));
        }
    };
    put(0, SettingsFileVersion);
    // The 640 x 480 flag, set against a recording that asks for the small screen, so the checks
    // below can tell whose options were used.
    put(8, 1);
    for (int i = 0; i < HighScoreCount; i++) {
        // An entry takes eight bytes, four for the name with its ending zero and four for the
        // points. Entry 0 starts at 28 with its points at 32; entry 7 has its points at 88, with
        // the value 90 - 70 = 20.
        std::memcpy(data + 28 + 8 * i, i == 0 ? "QVX" : "ABC", 4);
        put(32 + 8 * i, 90 - 10 * i);
    }
    fs::path file = dir.Path / "low.his";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the run opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), sizeof data);

    ReplayOptions options;
    options.ScoresFile = file.string();
    ReplayResult result;
    ASSERT_TRUE(RunReplay(FromScript("frames 5\n"), options, &result)) << result.Failure;
    char name[5];
    HighScoreName(HighScoreTable[0], name);
    EXPECT_STREQ(name, "QVX");
    EXPECT_EQ(HighScoreTable[0].Points, 90);
    EXPECT_EQ(HighScoreTable[7].Points, 20);
    EXPECT_EQ(GameSettings.HiRes, 0); // the recording's, not the file's
    EXPECT_EQ(ScreenHiRes, 0);

    options.ScoresFile = (dir.Path / "missing.his").string();
    // The result object is the one already used above, so a frame count of 0 also shows that
    // nothing of the earlier run stays in it.
    EXPECT_FALSE(RunReplay(FromScript("frames 5\n"), options, &result));
    EXPECT_NE(result.Failure.find("cannot read"), std::string::npos) << result.Failure;
    EXPECT_EQ(result.Frames, 0);
}
