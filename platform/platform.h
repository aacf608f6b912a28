// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The one seam between the game and the outside world's time, input and audio.
// The game binary links the real SDL implementation (platform_sdl.cpp); tests link a
// scripted one with a virtual clock, queued events, a settable mouse and a sound log.
// Nothing here names an SDL type but the mixer's chunk and music handles. Both record what
// they hand the game during a player's game, and hand over a recording instead while one
// is played back (platform/input_log.h).
#pragma once

#include "platform/frame_step.h"
#include "platform/input_event.h"

#include <cstdint>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Time
uint32_t PlatformGetTicks();
void PlatformDelay(uint32_t ms);

// Presents the display surface. Every picture the program shows reaches the display
// here, the frames of its loops and the extra presentations that fill both buffers.
int PlatformFlip();

// Ends one frame of the program's loops, after its picture is presented. The real seam
// records or plays back the frame's input; the scripted one also counts the frame, takes
// the frame's figures for the tests and the replay tool, and lets the input that falls
// due by frames arrive.
void PlatformEndFrame();

// Marks a step of the play frame as it runs (frame_step.h). The real seam does nothing;
// the scripted one keeps the frame's steps, in order, for the tests.
void PlatformFrameStep(FrameStep step);

// Makes SIGHUP, SIGINT and SIGTERM quit requests: the next poll returns a quit event, as
// for a window closed, so the program ends the way it ends then (saving where it saves).
void PlatformCatchQuitSignals();

// Input: the next pending event as the game's own record (false when none is pending);
// the mouse (bit 0 of the result: the left button held); the focus bits.
bool PlatformPollEvent(InputEvent* event);
uint8_t PlatformGetMouseState(int* x, int* y);
uint8_t PlatformGetAppState();
void PlatformWarpMouse(uint16_t x, uint16_t y);
int PlatformShowCursor(int toggle);

// The date, in seconds since 1970, for the record of when a high score was made.
long long PlatformCalendarTime();

// Audio
int PlatformOpenAudio(int frequency, uint16_t format, int channels, int chunkSize);
int PlatformAllocateChannels(int count);
int PlatformVolume(int channel, int volume);
Mix_Chunk* PlatformLoadWav(const char* path);
int PlatformPlayChannel(int channel, Mix_Chunk* chunk, int loops);
Mix_Music* PlatformLoadMusic(const char* path);
int PlatformPlayMusic(Mix_Music* music, int loops);
int PlatformHaltMusic();
void PlatformPauseMusic();
void PlatformResumeMusic();
