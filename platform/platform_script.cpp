// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The scripted platform layer: virtual time, timelines of input and a log of the audio.
#include "platform/display.h"
#include "platform/input_log.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/script_feed.h"
#include "platform/script_pictures.h"
#include "platform/sdl_input.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Drives the game from Script in place of a real clock, mouse and sound device. Delays, frames and
// polls move the time on, and queued input takes effect once its frame or tick is reached. Ticks,
// polls, mouse and focus also pass through the input log, which records them or, in a playback,
// supplies them instead. PlatformEndFrame is the hub: it counts the frame, brings in the input now
// due and may end the run. Budgets on frames and polls abort a run that would not end.
ScriptState Script;

// Stand-ins for loaded chunks and music: their addresses identify the file.
static Mix_Chunk FakeChunks[64];
static std::string FakeChunkNames[64];
static int FakeChunkCount = 0;
static char FakeMusic[16];
static std::string FakeMusicName;
// NoteLoaded returns views into these strings, so the text outlives the caller's path. ScriptReset
// starts again at slot 0, and later loads then overwrite the older names.
static std::string LoadedNames[256];
static int LoadedCount = 0;

static constexpr size_t ReservedLog = 1 << 16;

// The reserves come after the assignment, because the fresh state replaces the old vectors.
// InputLog is left alone, so a recording or playback under way has to be ended with StopInputLog.
void ScriptReset() {
    Script = ScriptState();
    Script.Audio.reserve(ReservedLog);
    Script.Delays.reserve(ReservedLog);
    Script.Events.reserve(1024);
    FakeChunkCount = 0;
    LoadedCount = 0;
    ScriptFeed = ScriptFeedState();
    ScriptPictures = ScriptPicturesState();
}

// Reports where the run stood and aborts the process. This is for runs that would not end by
// themselves; a planned end throws ScriptStopped instead.
static void Stop(const char* why) {
    std::fprintf(stderr, "scripted platform: %s (frame %d, tick %u)\n", why, Script.Frame,
                 Script.Ticks);
    std::fflush(stderr);
    std::abort();
}

// Polls are counted from the last delay or frame, so PollBudget limits polling that has neither in
// between.
static void Progress() {
    Script.PollsSinceProgress = 0;
}

// Events are kept in the order they become due: by frame, then by tick, then as queued.
static void Insert(const ScriptEvent& entry) {
    // upper_bound places an entry behind its equals, which keeps the queueing order. An event
    // queued by tick has frame 0 and so sorts ahead of those for later frames.
    auto later = std::upper_bound(Script.Events.begin(), Script.Events.end(), entry,
                                  [](const ScriptEvent& a, const ScriptEvent& b) {
                                      return a.AtFrame != b.AtFrame ? a.AtFrame < b.AtFrame
                                                                    : a.AtTick < b.AtTick;
                                  });
    Script.Events.insert(later, entry);
}

void ScriptQueueEvent(Uint32 atTick, const SDL_Event& event) {
    Insert({atTick, 0, event});
}

void ScriptQueueEventAtFrame(int frame, const SDL_Event& event) {
    Insert({0, frame, event});
}

SDL_Event ScriptKeyEvent(SDLKey key, Uint8 type) {
    SDL_Event event = {};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event ScriptClickEvent(int button) {
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = static_cast<Uint8>(button);
    event.button.state = SDL_PRESSED;
    return event;
}

SDL_Event ScriptMotionEvent() {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    return event;
}

SDL_Event ScriptQuitEvent() {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    return event;
}

void ScriptQueueKey(Uint32 atTick, SDLKey key, Uint8 type) {
    ScriptQueueEvent(atTick, ScriptKeyEvent(key, type));
}

void ScriptQueueQuit(Uint32 atTick) {
    ScriptQueueEvent(atTick, ScriptQuitEvent());
}

void ScriptQueueClick(Uint32 atTick, int button) {
    ScriptQueueEvent(atTick, ScriptClickEvent(button));
}

void ScriptQueueMotion(Uint32 atTick) {
    ScriptQueueEvent(atTick, ScriptMotionEvent());
}

// Entries for the same frame keep their queueing order, so the one added last wins when
// ApplyTimelines runs through them.
void ScriptMouseAtFrame(int frame, int x, int y, Uint8 buttons) {
    ScriptMouse entry = {frame, x, y, buttons};
    auto later = std::upper_bound(
        Script.MouseTimeline.begin(), Script.MouseTimeline.end(), entry,
        [](const ScriptMouse& a, const ScriptMouse& b) { return a.AtFrame < b.AtFrame; });
    Script.MouseTimeline.insert(later, entry);
}

void ScriptFocusAtFrame(int frame, Uint8 appState) {
    ScriptFocus entry = {frame, appState};
    auto later = std::upper_bound(
        Script.FocusTimeline.begin(), Script.FocusTimeline.end(), entry,
        [](const ScriptFocus& a, const ScriptFocus& b) { return a.AtFrame < b.AtFrame; });
    Script.FocusTimeline.insert(later, entry);
}

std::vector<AudioCall> ScriptAudioCalls(std::string_view call) {
    std::vector<AudioCall> out;
    for (const AudioCall& a : Script.Audio) {
        if (a.Call == call) {
            out.push_back(a);
        }
    }
    return out;
}

// Mouse and focus entries that have come due take effect.
static void ApplyTimelines() {
    // Due entries form the front part of the sorted list: each is applied in turn, then all are
    // erased together. With entries for frames 2 and 4 and Frame at 5, both apply and the mouse
    // ends where frame 4 puts it.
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
        // The log's clock answers here; Script.Ticks moves on beside it and still times the
        // scripted events.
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
    // Strictly greater, so a full 20 ms wait by the pacer feeds nothing here and PlatformEndFrame
    // feeds that frame's slot. Starting from 0, a single delay of 65 leaves 45, 25 and then 5,
    // which makes three slots.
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
    // Zero or a negative result is passed on without a flip.
    return put > 0 ? SDL_Flip(Display.Surface) : put;
}

// During a playback the scripted queue stands for the player's own input: a key, a click
// or a close request in it ends the playback; other events are dropped.
static void WatchPlayerInput() {
    while (!Script.Events.empty() && Script.Events.front().AtFrame <= Script.Frame &&
           Script.Events.front().AtTick <= Script.Ticks) {
        // Copied out first, since the erase destroys the event. Erasing before the throw also
        // keeps the same key from being polled again by whatever runs after the playback.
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

void PlatformEndFrame() {
    // The log comes first: a playback whose stream holds no frame here throws before anything is
    // counted.
    if (PlayingBack()) {
        PlayFrame();
    } else {
        RecordFrame();
    }
    Script.Ticks += Script.TicksPerFrame;
    // Raised before the timelines are applied, so an entry takes effect as soon as the count
    // reaches its frame.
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
    // Checked last, so the final frame's picture is taken and its input applied before the throw.
    // 0 means no planned stop.
    if (Script.StopAtFrame != 0 && Script.Frame >= Script.StopAtFrame) {
        throw ScriptStopped{Script.Frame};
    }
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
        // Only the front entry is tested, and both its frame and its tick must be reached; the one
        // left at 0 counts as reached.
        if (next.AtFrame <= Script.Frame && next.AtTick <= Script.Ticks) {
            *event = TranslateSdlEvent(next.Event);
            Script.Events.erase(Script.Events.begin());
            return true;
        }
    }
    // Nothing is used up here: once the limit is reached, every poll that finds no due event
    // returns a quit, so nested loops each get one. 0 turns either limit off.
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
    // Logged before the null checks, so the position is recorded even when the caller wants only
    // the buttons.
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
    // Translated before it is logged, so the log holds the game's focus bits and not SDL's.
    uint8_t state = TranslateAppState(Script.AppState);
    RecordFocus(state);
    return state;
}

void PlatformWarpMouse(uint16_t x, uint16_t y) {
    // During a playback the position comes from the log, so a warp has nothing to move.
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
    // An audio entry has no field for a count, so it goes in the channel's place; PlatformVolume
    // likewise puts the volume in the place of the loops.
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
    // Noted before the file is checked, so failed loads are listed too, as long as one of the 256
    // name slots is free.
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
    // A null chunk is still logged, with an empty name, and then reported as a failure with -1.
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
