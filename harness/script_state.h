// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// What the scripted platform layer (harness/script.h) runs on: a virtual clock,
// timelines of events, mouse and focus (each entry due at a virtual tick or at a frame),
// and a log of every audio call.
//
// A frame is one PlatformEndFrame, which PaceFrame calls after presenting: the extra
// presentations that fill both buffers go through PlatformFlip too, but are counted in
// Presents only, so the frames and their input keep their numbers. Entries due at frame
// N take effect once N frames have ended, so an entry at frame 0 is there from
// the start. Every poll loop is bounded: PollBudget polls without a frame or a delay, or
// FrameBudget frames in all, stop the process with a message instead of hanging.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

struct AudioCall {
    std::string_view Call; // "PlayChannel", "PlayMusic", "HaltMusic", "PauseMusic", ...
    std::string_view Name; // the file of the chunk or music concerned, if any
    int Channel;
    int Loops;
    int Frame; // frames presented before the call
};

struct ScriptEvent {
    Uint32 AtTick;
    int AtFrame;
    SDL_Event Event;
};

struct ScriptMouse {
    int AtFrame;
    int X, Y;
    Uint8 Buttons;
};

struct ScriptFocus {
    int AtFrame;
    Uint8 AppState;
};

struct ScriptState {
    Uint32 Ticks = 0;
    int Frame = 0;                   // frames ended so far (PlatformEndFrame)
    int Presents = 0;                // presentations so far, of frames and extra ones
    bool RecordDelays = true;        // keep every PlatformDelay in Delays
    std::vector<Uint32> Delays;      // every PlatformDelay, in order
    std::vector<ScriptEvent> Events; // pending, in the order they become due
    Uint32 QuitAtTick = 0;           // when non-zero, a quit event is due then
    int QuitAtFrame = 0;             // when non-zero, a quit event is due at that frame
    Uint32 TicksPerPoll = 0;         // work time added by every event poll
    Uint32 TicksPerFrame = 0;        // work time added before every presentation
    int MouseX = 0, MouseY = 0;
    Uint8 MouseButtons = 0;
    std::vector<ScriptMouse> MouseTimeline; // pending mouse changes, by frame
    Uint8 AppState = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    std::vector<ScriptFocus> FocusTimeline; // pending focus changes, by frame
    int CursorShown = 1;
    int Warps = 0; // PlatformWarpMouse calls
    int OpenAudioResult = 0;
    std::vector<AudioCall> Audio;
    std::vector<std::string_view> Loaded; // files the game tried to load, in order
    long PollBudget = 5000000;            // polls allowed without a frame or a delay in between
    long FrameBudget = 2000000;           // frames allowed in all
    long PollsSinceProgress = 0;
    int StopAtFrame = 0; // when non-zero, ScriptStopped is thrown once it is presented
    Uint32 DelaySinceFrame = 0;
    long long CalendarTime = 1798675200; // what PlatformCalendarTime reports (2027-01-01)
};

// Thrown by the scripted PlatformEndFrame at StopAtFrame, and by the feed when a run has
// to be cut short; the test or driver that started the run catches it.
struct ScriptStopped {
    int Frame;
};

extern ScriptState Script;

void ScriptQueueEvent(Uint32 atTick, const SDL_Event& event);
void ScriptQueueEventAtFrame(int frame, const SDL_Event& event);
void ScriptQueueKey(Uint32 atTick, SDLKey key, Uint8 type = SDL_KEYDOWN);
void ScriptQueueQuit(Uint32 atTick);
void ScriptQueueClick(Uint32 atTick, int button = 1);
void ScriptQueueMotion(Uint32 atTick);
SDL_Event ScriptKeyEvent(SDLKey key, Uint8 type = SDL_KEYDOWN);
SDL_Event ScriptClickEvent(int button = 1);
SDL_Event ScriptMotionEvent();
SDL_Event ScriptQuitEvent();

// The mouse moves to (x, y) with these buttons held once `frame` frames are presented.
void ScriptMouseAtFrame(int frame, int x, int y, Uint8 buttons = 0);
// SDL_GetAppState reports appState once `frame` frames are presented.
void ScriptFocusAtFrame(int frame, Uint8 appState);

// The audio calls of one kind, e.g. every effect played.
std::vector<AudioCall> ScriptAudioCalls(std::string_view call);
