// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/replay/player.h"

#include "game/state_checksum.h"
#include "gfx/screen.h"
#include "gfx/screen_checksum.h"
#include "harness/frame_watch.h"
#include "harness/script.h"
#include "harness/script_feed.h"
#include "harness/script_pictures.h"
#include "platform/game_random.h"
#include "shell/outer_loop.h"
#include "shell/program_exit.h"
#include "shell/replay_playback.h"
#include "shell/reset_all.h"
#include "shell/startup.h"
#include "store/settings.h"
#include "tools/common/png_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs a recording through the program on SDL's dummy video and audio drivers and gathers
// checksums and sounds, and for a scripted run pictures, into a ReplayResult. Both entry points
// take the same path: enter a working directory, reset the shared state, save the settings that
// start-up will read, start up, play, collect the figures, then go back and remove the scratch
// directory. A scripted recording is fed through ScriptFeed, while a kept game goes whole to
// PlayGameRecording. Script, ScriptFeed, ScriptPictures and FrameWatch are shared globals, so runs
// must follow one another and never overlap.
constexpr bool Same(int a, int b) {
    return a == b;
}
// MakeEvent copies the recorded kind and key straight into the SDL event, so the build stops here
// if the two numberings ever part. Same takes both values as int, which lets constants of
// different types be compared as plain numbers.
static_assert(Same(RecordedActive, SDL_ACTIVEEVENT) && Same(RecordedKeyDown, SDL_KEYDOWN) &&
                  Same(RecordedKeyUp, SDL_KEYUP) && Same(RecordedMotion, SDL_MOUSEMOTION) &&
                  Same(RecordedButtonDown, SDL_MOUSEBUTTONDOWN) &&
                  Same(RecordedButtonUp, SDL_MOUSEBUTTONUP) && Same(RecordedQuit, SDL_QUIT) &&
                  Same(RecordedKeyLimit, SDLK_LAST),
              "the recording's event kinds are SDL 1.2's");

// The recording's frames as the scripted platform's feed: every event made into the SDL
// event it stands for, the mouse of its frame on the button and motion events.
SDL_Event MakeEvent(const RecordedEvent& e, const RecordedFrame& frame) {
    SDL_Event event = {};
    // Kinds without a case below, such as SDL_QUIT, need nothing beyond this type.
    event.type = e.Type;
    switch (e.Type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        event.key.type = e.Type;
        event.key.state = e.Type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = static_cast<SDLKey>(e.Key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.button.type = e.Type;
        event.button.button = e.Button;
        event.button.state = e.Type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Uint16>(frame.MouseX);
        event.button.y = static_cast<Uint16>(frame.MouseY);
        break;
    case SDL_MOUSEMOTION:
        event.motion.type = e.Type;
        event.motion.state = frame.Buttons;
        event.motion.x = static_cast<Uint16>(frame.MouseX);
        event.motion.y = static_cast<Uint16>(frame.MouseY);
        break;
    case SDL_ACTIVEEVENT:
        // This kind reuses two fields: Button holds whether the focus was gained or lost, and Key
        // holds which sorts of focus it concerns.
        event.active.type = e.Type;
        event.active.gain = e.Button;
        event.active.state = static_cast<Uint8>(e.Key);
        break;
    default:
        break;
    }
    return event;
}

// Appends to ScriptFeed, which must be empty at the call; RunReplay clears it after each run. Each
// frame's first event is counted afresh from the events copied so far: frames with 2, 0 and 3
// events start at 0, 2 and 2. The ranges are not tested here, so they must lie within
// recording.Events.
void FeedRecording(const Recording& recording, int grace) {
    ScriptFeed.Frames.reserve(recording.Frames.size());
    ScriptFeed.Events.reserve(recording.Events.size());
    for (const RecordedFrame& frame : recording.Frames) {
        ScriptFeed.Frames.push_back({frame.MouseX, frame.MouseY, frame.Buttons, frame.Focus,
                                     frame.WorkMs, static_cast<uint32_t>(ScriptFeed.Events.size()),
                                     frame.EventCount});
        for (uint32_t e = frame.FirstEvent; e < frame.FirstEvent + frame.EventCount; e++) {
            ScriptFeed.Events.push_back(MakeEvent(recording.Events[e], frame));
        }
    }
    ScriptFeed.Grace = grace;
    ScriptFeed.On = true;
}

// Saves the pictures the scripted platform took, as ShotDir/frame-KKKKKK.png (and the
// display's as display-KKKKKK.png).
void SavePictures(const std::string& dir, ReplayResult* result) {
    for (const ScriptPicture& picture : ScriptPictures.Taken) {
        // The longest name, with a ten-digit frame number, takes 22 characters and the closing
        // zero, so it fits.
        char name[32];
        std::snprintf(name, sizeof name, picture.Display ? "display-%06d.png" : "frame-%06d.png",
                      picture.Frame);
        std::string path = (fs::path(dir) / name).string();
        // The first picture that cannot be written ends the saving and fails the run; those
        // already written stay.
        if (!WritePngFile(path, picture.Width, picture.Height, 3, picture.Rgb.data())) {
            result->Failure = "cannot write " + path;
            return;
        }
        // Display pictures are left out of the count, so it gives the number of game frames saved.
        result->ShotsWritten += picture.Display ? 0 : 1;
    }
}

// Replaces the high-score table with the one in the settings file at path (absolute).
// Sets error when it cannot be read.
void TakeScoresFrom(const fs::path& path, std::string* error) {
    std::error_code ec;
    // The copy goes to the settings file of the current directory, so the working directory must
    // have been entered before. LoadSettings then brings in that file's options along with its
    // table, and the caller has to put the recording's options back.
    fs::copy_file(path, SettingsFileName, fs::copy_options::overwrite_existing, ec);
    if (ec || LoadSettings() != 0) {
        *error = "cannot read " + path.string();
    }
}

// Runs every byte through an FNV-1a style hash: exclusive or first, then a multiplication that
// wraps at 64 bits. The order of the sounds counts, and an empty list gives the starting value.
uint64_t SoundChecksum(const std::vector<ReplaySound>& sounds) {
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const std::string& text) {
        for (char c : text) {
            // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
            // sign-extended and change the upper bits of h too.
            h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        }
        // Marks the end of each text, so that "ab" followed by "c" does not hash like "a" followed
        // by "bc".
        h = (h ^ 0xff) * 1099511628211ull;
    };
    for (const ReplaySound& s : sounds) {
        mix(std::to_string(s.Frame));
        mix(s.Call);
        mix(s.Name);
    }
    return h;
}

// A scratch directory with the content linked in, entered; or the given directory.
bool EnterWorkDir(const ReplayOptions& options, std::string* made, std::string* error) {
    std::error_code ec;
    // Made absolute before the directory changes. The links below need it as well, since a
    // relative link target is looked up from the directory that holds the link.
    fs::path content = fs::absolute(
        options.ContentDir.empty() ? fs::current_path() : fs::path(options.ContentDir), ec);
    if (!options.WorkDir.empty()) {
        fs::current_path(options.WorkDir, ec);
        if (ec) {
            *error = "cannot enter " + options.WorkDir + ": " + ec.message();
            return false;
        }
        return true;
    }
    // Only a scratch directory needs the content found here; a given working directory is used as
    // it stands.
    if (!fs::exists(content / SpriteSheetFileName)) {
        *error = "no " + std::string(SpriteSheetFileName) + " in " + content.string();
        return false;
    }
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
    // X's. *made is set only after it succeeds, and an empty name later tells the caller that
    // there is nothing to remove.
    char pattern[] = "/tmp/quenvarix-replay-XXXXXX";
    if (!mkdtemp(pattern)) {
        *error = "cannot make a scratch directory";
        return false;
    }
    *made = pattern;
    fs::create_symlink(content / SpriteSheetFileName, fs::path(pattern) / SpriteSheetFileName, ec);
    // The data directory is optional, unlike the sprite sheet.
    if (fs::exists(content / "data")) {
        fs::create_directory_symlink(content / "data", fs::path(pattern) / "data", ec);
    }
    fs::current_path(pattern, ec);
    return true;
}

// The state and screen the run ended on, and the first broken invariant, if any.
void TakeFinalFigures(ReplayResult* result) {
    // Reads the live state and the watch, so it has to run before TakeWatchedFigures, which resets
    // the watch. A ViolationFrame below zero means that no invariant broke.
    result->FinalState = StateChecksum();
    result->FinalScreen = ScreenChecksum();
    if (FrameWatch.ViolationFrame >= 0) {
        result->ViolationFrame = FrameWatch.ViolationFrame;
        result->Violation = FrameWatch.Violation;
    }
}

// The per-frame checksums the watch took, the frame count and the sounds played.
void TakeWatchedFigures(ReplayResult* result) {
    // Moved, not copied, as a long run holds a checksum for every frame; the reset then leaves the
    // watch ready for the next run.
    result->States = std::move(FrameWatch.States);
    result->Screens = std::move(FrameWatch.Screens);
    ResetFrameWatch();
    result->Frames = Script.Frame;
    for (const AudioCall& call : Script.Audio) {
        // Other audio calls are dropped before the checksum is made, so they cannot change it. The
        // texts are copied into strings that the result owns.
        if (call.Call == "PlayChannel" || call.Call.find("Music") != std::string_view::npos) {
            result->Sounds.push_back({call.Frame, std::string(call.Call), std::string(call.Name)});
        }
    }
    result->SoundChecksum = SoundChecksum(result->Sounds);
}

} // namespace

// Returns true only when the program ended by itself with no failure and no broken invariant. Once
// the working directory is entered, a fault is noted in result->Failure and the later steps are
// skipped by testing it, so that the clean-up at the end is reached on those paths too.
bool RunReplay(const Recording& recording, const ReplayOptions& options, ReplayResult* result) {
    *result = ReplayResult();
    std::string fault = CheckRecording(recording);
    if (!fault.empty()) {
        result->Failure = "bad recording: " + fault;
        return false;
    }
    // Set before StartUp, because SDL reads these when its video and audio are initialised; the 1
    // replaces a value the user may have set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code ec;
    fs::path previous = fs::current_path(ec);
    // Paths given relative to where the tool was started, resolved before leaving it.
    fs::path shotDir, scoresFile;
    if (!options.ShotDir.empty()) {
        shotDir = fs::absolute(options.ShotDir, ec);
        fs::create_directories(shotDir, ec);
        if (!fs::is_directory(shotDir)) {
            result->Failure = "cannot make the directory " + options.ShotDir;
            return false;
        }
    }
    if (!options.ScoresFile.empty()) {
        scoresFile = fs::absolute(options.ScoresFile, ec);
    }
    std::string scratch;
    if (!EnterWorkDir(options, &scratch, &result->Failure)) {
        return false;
    }

    ResetAllState();
    ScriptReset();
    ResetFrameWatch();
    Script.RecordDelays = false;
    // A recording of 3000 frames with a grace of 100 gives 3102 slots. The checksum lists get one
    // more place, for the figures taken before the loop starts.
    const size_t slots = recording.Frames.size() + static_cast<size_t>(options.Grace) + 2;
    Script.FrameBudget = static_cast<long>(slots);
    // The frame watch takes every frame's figures into room reserved for the whole run.
    FrameWatch.TakeStates = true;
    FrameWatch.States.reserve(slots + 1);
    FrameWatch.TakeScreens = options.ScreenChecksums;
    if (options.ScreenChecksums) {
        FrameWatch.Screens.reserve(slots + 1);
    }
    FrameWatch.CheckInvariants = options.CheckInvariants;
    FrameWatch.StopAtViolation = true;
    // The recording's options, with the default high-score table, are what start-up reads.
    const RecordedSettings& s = recording.Settings;
    GameSettings = {s.FullScreen, s.HiRes, s.SoundFx, s.Music, s.Scrolling, s.AnimBall};
    SetDefaultHighScores();
    if (!scoresFile.empty()) {
        TakeScoresFrom(scoresFile, &result->Failure);
        // The file's own options give way to the recording's.
        GameSettings = {s.FullScreen, s.HiRes, s.SoundFx, s.Music, s.Scrolling, s.AnimBall};
    }
    if (result->Failure.empty() && SaveSettings() != 0) {
        result->Failure = "cannot write the settings file";
    }
    ResetStoredData();

    FeedRecording(recording, options.Grace);
    if (!shotDir.empty()) {
        ScriptPictures.Frames = options.ShotFrames;
        ScriptPictures.WithDisplay = options.ShotDisplay;
        // The list arrives in the order it was typed: "9,2-4" becomes 2, 3, 4, 9.
        std::sort(ScriptPictures.Frames.begin(), ScriptPictures.Frames.end());
    }
    if (result->Failure.empty()) {
        int status = StartUp();
        if (status != 0) {
            result->Failure = "start-up failed with status " + std::to_string(status);
        }
    }
    if (result->Failure.empty()) {
        // Seeded after start-up and just before play, so random numbers drawn while starting
        // cannot shift the run. The first checksum follows at once, which makes it the state the
        // run begins from.
        SeedGameRandom(recording.Seed);
        FrameWatch.States.push_back(StateChecksum());
        if (options.ScreenChecksums) {
            FrameWatch.Screens.push_back(ScreenChecksum());
        }
        // A normal return and a ProgramExit both count as an ending and give an exit status. The
        // other two exceptions mean that the run was cut short, so Ended stays false and the
        // result is false.
        try {
            TakePictureIfChosen();
            ScriptFeedSlot();
            result->ExitStatus = RunOuterLoop();
            result->Ended = true;
        } catch (const ProgramExit& exit) {
            result->ExitStatus = exit.Status;
            result->Ended = true;
        } catch (const ScriptStopped&) {
            result->Ended = false;
        } catch (const FrameWatchStopped&) {
            result->Ended = false;
        }
        TakeFinalFigures(result);
        if (ScriptFeed.RanOut) {
            result->Failure = "the program did not end within " + std::to_string(options.Grace) +
                              " frames after the recording";
        }
        SavePictures(shotDir.string(), result);
    }
    // Done even when start-up failed, because it also resets the watch.
    TakeWatchedFigures(result);
    ScriptFeed = ScriptFeedState();
    ScriptPictures = ScriptPicturesState();

    // The scratch directory is left before it is removed. It holds links to the content, and
    // remove_all deletes a link without following it, so the content itself stays. A directory
    // given by the caller leaves scratch empty and is not removed.
    fs::current_path(previous, ec);
    if (!scratch.empty()) {
        fs::remove_all(scratch, ec);
    }
    return result->Ended && result->Failure.empty() && result->Violation.empty();
}

// Follows the path of RunReplay without ScriptFeed, a frame budget or pictures, since
// PlayGameRecording drives the game itself. Of the options it reads only the directories,
// ScreenChecksums and CheckInvariants.
bool RunKeptGame(const GameRecording& recording, const ReplayOptions& options,
                 ReplayResult* result) {
    *result = ReplayResult();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code ec;
    fs::path previous = fs::current_path(ec);
    std::string scratch;
    if (!EnterWorkDir(options, &scratch, &result->Failure)) {
        return false;
    }
    ResetAllState();
    ScriptReset();
    ResetFrameWatch();
    Script.RecordDelays = false;
    FrameWatch.TakeStates = true;
    FrameWatch.TakeScreens = options.ScreenChecksums;
    FrameWatch.CheckInvariants = options.CheckInvariants;
    FrameWatch.StopAtViolation = true;
    // Start-up reads the recording's options and table, as the game had them.
    GameSettings = recording.Settings;
    // Copies the whole table by size, so recording.Table must have the same layout as
    // HighScoreTable.
    std::memcpy(HighScoreTable, recording.Table, sizeof HighScoreTable);
    if (SaveSettings() != 0) {
        result->Failure = "cannot write the settings file";
    }
    ResetStoredData();
    if (result->Failure.empty()) {
        int status = StartUp();
        if (status != 0) {
            result->Failure = "start-up failed with status " + std::to_string(status);
        }
    }
    if (result->Failure.empty()) {
        FrameWatch.States.push_back(StateChecksum());
        if (options.ScreenChecksums) {
            FrameWatch.Screens.push_back(ScreenChecksum());
        }
        try {
            ReplayOutcome outcome = PlayGameRecording(recording);
            // Set for each outcome, even a replay that differs; in that case the text in Failure
            // is what makes the result false.
            result->Ended = true;
            if (outcome == ReplayDiffers) {
                result->Failure = "the game went another way than its recording (REPLAY DIFFERS)";
            } else if (outcome != ReplayWatched) {
                result->Failure = "the recording does not fit this program";
            }
        } catch (const FrameWatchStopped&) {
            // A stop by the watch sets no Failure; the broken invariant is picked up by
            // TakeFinalFigures below.
            result->Ended = false;
        } catch (const ProgramExit& exit) {
            // Unlike in a scripted run, leaving the program is a failure here: a kept game should
            // come back with an outcome. Ended is still false, as the exception passed over the
            // line that sets it.
            result->ExitStatus = exit.Status;
            result->Failure = "the program ended during the replay";
        }
        TakeFinalFigures(result);
    }
    TakeWatchedFigures(result);
    fs::current_path(previous, ec);
    if (!scratch.empty()) {
        fs::remove_all(scratch, ec);
    }
    return result->Ended && result->Failure.empty() && result->Violation.empty();
}
