#include "tools/replay/player.h"

#include "game/invariants.h"
#include "game/state_checksum.h"
#include "gfx/screen.h"
#include "platform/game_random.h"
#include "platform/pacer.h"
#include "platform/script.h"
#include "shell/outer_loop.h"
#include "shell/program_exit.h"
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

struct Run {
    const Recording* Input = nullptr;
    const ReplayOptions* Options = nullptr;
    ReplayResult* Result = nullptr;
    size_t Next = 0;        // the next input frame to feed
    std::vector<int> Shots; // the frames to save pictures of, in order
    std::string ShotDir;    // absolute, made before the run
};

Run Active;

// The largest SpeedFactor of the last frames, for the invariants' step tolerance.
struct FactorWindow {
    float Recent[16] = {};
    int At = 0;
    void Add(float f) {
        Recent[At] = f;
        At = (At + 1) % 16;
    }
    float Largest() const { return *std::max_element(Recent, Recent + 16); }
};

struct Watch {
    bool On = false;
    int Frame = -1;
    char Message[200] = {};
    FactorWindow Factors;
};

Watch FrameWatch;
FactorWindow RunFactors;

constexpr Uint8 FullFocus = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
constexpr size_t MaxQueuedEvents = 127;

SDL_Event MakeEvent(const RecordedEvent& e, const RecordedFrame& frame) {
    SDL_Event event = {};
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
        event.active.type = e.Type;
        event.active.gain = e.Button;
        event.active.state = static_cast<Uint8>(e.Key);
        break;
    default:
        break;
    }
    return event;
}

[[noreturn]] void CutShort(const std::string& why) {
    Active.Result->Failure = why;
    throw ScriptStopped{Script.Frame};
}

// One frame slot of input: the next recorded frame, or after the last one the window
// regains the focus and is closed, once in every slot until the program ends.
void FeedNextFrame() {
    const std::vector<RecordedFrame>& frames = Active.Input->Frames;
    size_t slot = Active.Next++;
    if (slot < frames.size()) {
        const RecordedFrame& frame = frames[slot];
        Script.MouseX = frame.MouseX;
        Script.MouseY = frame.MouseY;
        Script.MouseButtons = frame.Buttons;
        Script.AppState = frame.Focus;
        Script.Ticks += frame.WorkMs;
        for (uint32_t e = frame.FirstEvent; e < frame.FirstEvent + frame.EventCount; e++) {
            // Like SDL's own queue, which holds 127 events, a full queue drops new ones.
            if (Script.Events.size() < MaxQueuedEvents) {
                ScriptQueueEventAtFrame(Script.Frame, MakeEvent(Active.Input->Events[e], frame));
            }
        }
    } else if (slot <= frames.size() + static_cast<size_t>(Active.Options->Grace)) {
        Script.AppState = FullFocus;
        if (Script.Events.size() < MaxQueuedEvents) {
            ScriptQueueEventAtFrame(Script.Frame, ScriptQuitEvent());
        }
    } else {
        CutShort("the program did not end within " + std::to_string(Active.Options->Grace) +
                 " frames after the recording");
    }
}

// The screen as 8-bit RGB rows, whatever its pixel format.
std::vector<uint8_t> ScreenPixels() {
    std::vector<uint8_t> rgb(static_cast<size_t>(Screen->w) * static_cast<size_t>(Screen->h) * 3);
    SDL_LockSurface(Screen);
    const auto* pixels = static_cast<const uint8_t*>(Screen->pixels);
    const int bytesPerPixel = Screen->format->BytesPerPixel;
    size_t at = 0;
    for (int y = 0; y < Screen->h; y++) {
        const uint8_t* row = pixels + static_cast<long>(y) * Screen->pitch;
        for (int x = 0; x < Screen->w; x++) {
            const uint8_t* p = row + x * bytesPerPixel;
            Uint32 pixel = 0;
            switch (bytesPerPixel) {
            case 1:
                pixel = *p;
                break;
            case 2:
                pixel = *reinterpret_cast<const Uint16*>(p);
                break;
            case 3:
                pixel = static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 |
                        static_cast<Uint32>(p[2]) << 16;
                break;
            default:
                pixel = *reinterpret_cast<const Uint32*>(p);
                break;
            }
            SDL_GetRGB(pixel, Screen->format, &rgb[at], &rgb[at + 1], &rgb[at + 2]);
            at += 3;
        }
    }
    SDL_UnlockSurface(Screen);
    return rgb;
}

// Saves the screen when the frames presented so far are one of the chosen frames.
void SaveShotIfChosen() {
    if (Active.ShotDir.empty() || !Screen ||
        !std::binary_search(Active.Shots.begin(), Active.Shots.end(), Script.Frame)) {
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", Script.Frame);
    std::string path = (fs::path(Active.ShotDir) / name).string();
    std::vector<uint8_t> rgb = ScreenPixels();
    if (!WritePngFile(path, Screen->w, Screen->h, 3, rgb.data())) {
        CutShort("cannot write " + path);
    }
    Active.Result->ShotsWritten++;
}

// Replaces the high-score table with the one in the settings file at path (absolute).
// Sets error when it cannot be read.
void TakeScoresFrom(const fs::path& path, std::string* error) {
    std::error_code ec;
    fs::copy_file(path, SettingsFileName, fs::copy_options::overwrite_existing, ec);
    if (ec || LoadSettings() != 0) {
        *error = "cannot read " + path.string();
    }
}

const char* Check(FactorWindow& factors) {
    factors.Add(SpeedFactor);
    return CheckGameInvariants(factors.Largest());
}

uint64_t SoundChecksum(const std::vector<ReplaySound>& sounds) {
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const std::string& text) {
        for (char c : text) {
            h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        }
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
    if (!fs::exists(content / SpriteSheetFileName)) {
        *error = "no " + std::string(SpriteSheetFileName) + " in " + content.string();
        return false;
    }
    char pattern[] = "/tmp/quenvarix-replay-XXXXXX";
    if (!mkdtemp(pattern)) {
        *error = "cannot make a scratch directory";
        return false;
    }
    *made = pattern;
    fs::create_symlink(content / SpriteSheetFileName, fs::path(pattern) / SpriteSheetFileName, ec);
    if (fs::exists(content / "data")) {
        fs::create_directory_symlink(content / "data", fs::path(pattern) / "data", ec);
    }
    fs::current_path(pattern, ec);
    return true;
}

} // namespace

bool RunReplay(const Recording& recording, const ReplayOptions& options, ReplayResult* result) {
    *result = ReplayResult();
    std::string fault = CheckRecording(recording);
    if (!fault.empty()) {
        result->Failure = "bad recording: " + fault;
        return false;
    }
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
    Script.RecordDelays = false;
    const size_t slots = recording.Frames.size() + static_cast<size_t>(options.Grace) + 2;
    Script.FrameBudget = static_cast<long>(slots);
    result->States.reserve(slots + 1);
    if (options.ScreenChecksums) {
        result->Screens.reserve(slots + 1);
    }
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
    RunFactors = FactorWindow();

    Active = {&recording, &options, result, 0, options.ShotFrames, shotDir.string()};
    std::sort(Active.Shots.begin(), Active.Shots.end());
    if (result->Failure.empty()) {
        int status = StartUp();
        if (status != 0) {
            result->Failure = "start-up failed with status " + std::to_string(status);
        }
    }
    if (result->Failure.empty()) {
        SeedGameRandom(recording.Seed);
        result->States.push_back(StateChecksum());
        if (options.ScreenChecksums) {
            result->Screens.push_back(ScreenChecksum());
        }
        try {
            SaveShotIfChosen();
            FeedNextFrame();
            result->ExitStatus = RunOuterLoop();
            result->Ended = true;
        } catch (const ProgramExit& exit) {
            result->ExitStatus = exit.Status;
            result->Ended = true;
        } catch (const ScriptStopped&) {
            result->Ended = false;
        }
        result->FinalState = StateChecksum();
        result->FinalScreen = ScreenChecksum();
    }
    Active = Run();
    result->Frames = Script.Frame;
    for (const AudioCall& call : Script.Audio) {
        if (call.Call == "PlayChannel" || call.Call.find("Music") != std::string_view::npos) {
            result->Sounds.push_back({call.Frame, std::string(call.Call), std::string(call.Name)});
        }
    }
    result->SoundChecksum = SoundChecksum(result->Sounds);

    fs::current_path(previous, ec);
    if (!scratch.empty()) {
        fs::remove_all(scratch, ec);
    }
    return result->Ended && result->Failure.empty() && result->Violation.empty();
}

void ScriptFramePresented() {
    if (FrameWatch.On && FrameWatch.Frame < 0) {
        if (const char* fault = Check(FrameWatch.Factors)) {
            FrameWatch.Frame = Script.Frame;
            std::snprintf(FrameWatch.Message, sizeof FrameWatch.Message, "%s", fault);
        }
    }
    if (!Active.Result) {
        return;
    }
    ReplayResult& result = *Active.Result;
    result.States.push_back(StateChecksum());
    if (Active.Options->ScreenChecksums) {
        result.Screens.push_back(ScreenChecksum());
    }
    SaveShotIfChosen();
    if (Active.Options->CheckInvariants) {
        if (const char* fault = Check(RunFactors)) {
            result.ViolationFrame = Script.Frame;
            result.Violation = fault;
            throw ScriptStopped{Script.Frame};
        }
    }
    FeedNextFrame();
}

void ScriptWaitSlotPassed() {
    if (Active.Result) {
        FeedNextFrame();
    }
}

void WatchInvariants(bool on) {
    FrameWatch.On = on;
}

const char* FirstViolation() {
    return FrameWatch.Frame < 0 ? nullptr : FrameWatch.Message;
}

int FirstViolationFrame() {
    return FrameWatch.Frame;
}

void ResetFrameWatch() {
    FrameWatch = Watch();
}
