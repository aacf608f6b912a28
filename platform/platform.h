// The one seam between the game and the outside world's time, input and audio.
// The game binary links the real SDL implementation (platform_sdl.cpp); tests link a
// scripted one with a virtual clock, queued events, a settable mouse and a sound log.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

// Time
Uint32 PlatformGetTicks();
void PlatformDelay(Uint32 ms);

// Presents the display surface (SDL_Flip of the current video surface).
int PlatformFlip();

// Input
// Makes SIGHUP, SIGINT and SIGTERM quit requests: the next poll returns a quit event, as
// for a window closed, so the program ends the way it ends then (saving where it saves).
void PlatformCatchQuitSignals();
int PlatformPollEvent(SDL_Event* event);
Uint8 PlatformGetMouseState(int* x, int* y);
Uint8 PlatformGetAppState();
void PlatformWarpMouse(Uint16 x, Uint16 y);
int PlatformShowCursor(int toggle);

// Audio
int PlatformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
int PlatformAllocateChannels(int count);
int PlatformVolume(int channel, int volume);
Mix_Chunk* PlatformLoadWav(const char* path);
int PlatformPlayChannel(int channel, Mix_Chunk* chunk, int loops);
Mix_Music* PlatformLoadMusic(const char* path);
int PlatformPlayMusic(Mix_Music* music, int loops);
int PlatformHaltMusic();
void PlatformPauseMusic();
void PlatformResumeMusic();
