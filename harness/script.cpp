// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The scripted platform layer: virtual time, timelines of input, a log of the audio, and
// the harness's look at every frame.
#include "harness/script.h"

#include "harness/frame_trace.h"
#include "harness/frame_watch.h"
#include "harness/script_feed.h"
#include "harness/script_pictures.h"
#include "platform/display.h"
#include "platform/input_log.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "platform/sdl_input.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Stand-ins for loaded chunks and music: their addresses identify the file.
static Mix_Chunk FakeChunks[64];
static std::string FakeChunkNames[64];
static int FakeChunkCount = 0;
static char FakeMusic[16];
static std::string FakeMusicName;
static std::string LoadedNames[256];
static int LoadedCount = 0;

static constexpr size_t ReservedLog = 1 << 16;

void ScriptReset() {
    Script = ScriptState();
    Script.Audio.reserve(ReservedLog);
    Script.Delays.reserve(ReservedLog);
    Script.Events.reserve(1024);
    FakeChunkCount = 0;
    LoadedCount = 0;
    ScriptFeed = ScriptFeedState();
    ScriptPictures = ScriptPicturesState();
    ResetFrameTrace();
}

static void Stop(const char* why) {
    std::fprintf(stderr, "scripted platform: %s (frame %d, tick %u)\n", why, Script.Frame,
                 Script.Ticks);
    std::fflush(stderr);
    std::abort();
}

static void Progress() {
    Script.PollsSinceProgress = 0;
}

// Mouse and focus entries that have come due take effect.
static void ApplyTimelines() {
    size_t due = 0;
    while (due < Script.MouseTimeline.size() && Script.MouseTimeline[due].AtFrame <= Script.Frame) {
        const ScriptMouse& m = Script.MouseTimeline[due++];
        Script.MouseX = m.X;
        Script.MouseY = m.Y;
        Script.MouseButtons = m.Buttons;
    }
    Script.MouseTimeline.erase(Script.MouseTimeline.begin(),
                               Script.MouseTimeline.begin() + static_cast<long>(due));
    due = 0;
    while (due < Script.FocusTimeline.size() && Script.FocusTimeline[due].AtFrame <= Script.Frame) {
        Script.AppState = Script.FocusTimeline[due++].AppState;
    }
    Script.FocusTimeline.erase(Script.FocusTimeline.begin(),
                               Script.FocusTimeline.begin() + static_cast<long>(due));
}

static void Log(std::string_view call, std::string_view name, int channel, int loops) {
    Script.Audio.push_back({call, name, channel, loops, Script.Frame});
}

static bool PlayingBack() {
    return InputLog.Mode == InputLogPlayback;
}

uint32_t PlatformGetTicks() {
    if (PlayingBack()) {
        return PlayTicks();
    }
    RecordTicks(Script.Ticks);
    return Script.Ticks;
}

// A frame slot of input lasts 20 ms: the pacer waits at most that long per frame, so any
// longer wait without a frame (a key wait) lets the input of further frames arrive.
void PlatformDelay(uint32_t ms) {
    RecordDelay(ms);
    if (Script.RecordDelays) {
        Script.Delays.push_back(ms);
    }
    Script.Ticks += ms;
    Progress();
    Script.DelaySinceFrame += ms;
    while (Script.DelaySinceFrame > FrameSlotMs) {
        Script.DelaySinceFrame -= FrameSlotMs;
        if (ScriptFeed.On) {
            ScriptFeedSlot();
        }
    }
}

// Every presentation, a frame's or an extra one; only PlatformEndFrame counts frames.
int PlatformFlip() {
    Script.Presents++;
    const int put = PutPictureOnDisplay();
    return put > 0 ? SDL_Flip(Display.Surface) : put;
}

// During a playback the scripted queue stands for the player's own input: a key, a click
// or a close request in it ends the playback; other events are dropped.
static void WatchPlayerInput() {
    while (!Script.Events.empty() && Script.Events.front().AtFrame <= Script.Frame &&
           Script.Events.front().AtTick <= Script.Ticks) {
        Uint8 type = Script.Events.front().Event.type;
        Script.Events.erase(Script.Events.begin());
        if (type == SDL_KEYDOWN || type == SDL_MOUSEBUTTONDOWN) {
            StopPlayback(PlaybackByPlayer);
        }
        if (type == SDL_QUIT) {
            StopPlayback(PlaybackByClose);
        }
    }
}

// The watch sees the frame as presented, before the frame ends here and the next frame's
// input arrives; a stop it asks for comes once the frame has ended.
void PlatformEndFrame() {
    const bool watchStops = WatchFrame();
    if (PlayingBack()) {
        PlayFrame();
    } else {
        RecordFrame();
    }
    Script.Ticks += Script.TicksPerFrame;
    Script.Frame++;
    Script.DelaySinceFrame = 0;
    Progress();
    if (Script.Frame > Script.FrameBudget) {
        Stop("frame budget spent: a loop ran on without ending");
    }
    ApplyTimelines();
    TakePictureIfChosen();
    if (ScriptFeed.On) {
        ScriptFeedSlot();
    }
    if (PlayingBack()) {
        WatchPlayerInput();
    }
    if (Script.StopAtFrame != 0 && Script.Frame >= Script.StopAtFrame) {
        throw ScriptStopped{Script.Frame};
    }
    if (watchStops) {
        throw FrameWatchStopped{FrameWatch.Frames};
    }
}

// Every play frame begins by reading the mouse: that step starts a new trace.
void PlatformFrameStep(FrameStep step) {
    if (step == StepReadMouse) {
        BeginFrameTrace();
    }
    TraceStep(step);
}

// Scripted runs take their quit requests from the script alone.
void PlatformCatchQuitSignals() {}

static bool ScriptPollEvent(InputEvent* event);

bool PlatformPollEvent(InputEvent* event) {
    if (PlayingBack()) {
        if (++Script.PollsSinceProgress > Script.PollBudget) {
            Stop("poll budget spent in a playback");
        }
        return PlayPoll(event);
    }
    bool got = ScriptPollEvent(event);
    RecordPoll(got, *event);
    return got;
}

// Queued events are SDL events, handed up through the real seam's translation.
static bool ScriptPollEvent(InputEvent* event) {
    Script.Ticks += Script.TicksPerPoll;
    if (++Script.PollsSinceProgress > Script.PollBudget) {
        Stop("poll budget spent: a wait loop spins with no scripted input to end it");
    }
    ApplyTimelines();
    if (!Script.Events.empty()) {
        const ScriptEvent& next = Script.Events.front();
        if (next.AtFrame <= Script.Frame && next.AtTick <= Script.Ticks) {
            *event = TranslateSdlEvent(next.Event);
            Script.Events.erase(Script.Events.begin());
            return true;
        }
    }
    if ((Script.QuitAtTick != 0 && Script.Ticks >= Script.QuitAtTick) ||
        (Script.QuitAtFrame != 0 && Script.Frame >= Script.QuitAtFrame)) {
        *event = TranslateSdlEvent(ScriptQuitEvent());
        return true;
    }
    return false;
}

uint8_t PlatformGetMouseState(int* x, int* y) {
    if (PlayingBack()) {
        return PlayMouse(x, y);
    }
    ApplyTimelines();
    RecordMouse(Script.MouseX, Script.MouseY, Script.MouseButtons);
    if (x) {
        *x = Script.MouseX;
    }
    if (y) {
        *y = Script.MouseY;
    }
    return Script.MouseButtons;
}

uint8_t PlatformGetAppState() {
    if (PlayingBack()) {
        return PlayFocus();
    }
    ApplyTimelines();
    uint8_t state = TranslateAppState(Script.AppState);
    RecordFocus(state);
    return state;
}

void PlatformWarpMouse(uint16_t x, uint16_t y) {
    if (PlayingBack()) {
        return;
    }
    Script.MouseX = x;
    Script.MouseY = y;
    Script.Warps++;
}

long long PlatformCalendarTime() {
    return Script.CalendarTime;
}

int PlatformShowCursor(int toggle) {
    if (toggle >= 0) {
        Script.CursorShown = toggle;
    }
    return Script.CursorShown;
}

int PlatformOpenAudio(int, uint16_t, int, int) {
    Log("OpenAudio", "", 0, 0);
    return Script.OpenAudioResult;
}

int PlatformAllocateChannels(int count) {
    Log("AllocateChannels", "", count, 0);
    return count;
}

int PlatformVolume(int channel, int volume) {
    Log("Volume", "", channel, volume);
    return volume;
}

static std::string_view NoteLoaded(const char* path) {
    if (LoadedCount == 256) {
        return "";
    }
    LoadedNames[LoadedCount] = path;
    std::string_view name = LoadedNames[LoadedCount++];
    Script.Loaded.push_back(name);
    return name;
}

// A file that exists loads as a stand-in; a missing one gives null, like SDL_mixer.
Mix_Chunk* PlatformLoadWav(const char* path) {
    NoteLoaded(path);
    if (access(path, R_OK) != 0 || FakeChunkCount == 64) {
        return nullptr;
    }
    FakeChunkNames[FakeChunkCount] = path;
    return &FakeChunks[FakeChunkCount++];
}

static std::string_view ChunkName(Mix_Chunk* chunk) {
    for (int i = 0; i < FakeChunkCount; i++) {
        if (chunk == &FakeChunks[i]) {
            return FakeChunkNames[i];
        }
    }
    return "";
}

int PlatformPlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    Log("PlayChannel", ChunkName(chunk), channel, loops);
    return chunk ? 0 : -1;
}

Mix_Music* PlatformLoadMusic(const char* path) {
    NoteLoaded(path);
    if (access(path, R_OK) != 0) {
        return nullptr;
    }
    FakeMusicName = path;
    return reinterpret_cast<Mix_Music*>(FakeMusic);
}

int PlatformPlayMusic(Mix_Music* music, int loops) {
    Log("PlayMusic", music ? std::string_view(FakeMusicName) : "", 0, loops);
    return 0;
}

int PlatformHaltMusic() {
    Log("HaltMusic", "", 0, 0);
    return 0;
}

void PlatformPauseMusic() {
    Log("PauseMusic", "", 0, 0);
}
void PlatformResumeMusic() {
    Log("ResumeMusic", "", 0, 0);
}
