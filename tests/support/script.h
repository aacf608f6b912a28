// Control of the scripted platform layer that the tests link instead of SDL's own
// time, input and audio: a virtual clock, timed events, a settable mouse and focus, and
// a log of every audio call.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

struct AudioCall {
    std::string Call; // "PlayChannel", "PlayMusic", "HaltMusic", "PauseMusic", ...
    std::string Name; // the file of the chunk or music concerned, if any
    int Channel;
    int Loops;
};

struct ScriptState {
    Uint32 Ticks = 0;
    std::vector<Uint32> Delays;                       // every PlatformDelay, in order
    std::vector<std::pair<Uint32, SDL_Event>> Events; // pending, each due at a tick
    Uint32 QuitAtTick = 0;                            // when non-zero, a quit event is due then
    Uint32 TicksPerPoll = 0;                          // work time added by every event poll
    int MouseX = 0, MouseY = 0;
    Uint8 MouseButtons = 0;
    Uint8 AppState = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    int CursorShown = 1;
    int OpenAudioResult = 0;
    std::vector<AudioCall> Audio;
    std::vector<std::string> Loaded; // files the game tried to load, in order
};

extern ScriptState Script;

void ScriptReset();
void ScriptQueueEvent(Uint32 atTick, const SDL_Event& event);
void ScriptQueueKey(Uint32 atTick, SDLKey key, Uint8 type = SDL_KEYDOWN);
void ScriptQueueQuit(Uint32 atTick);
void ScriptQueueClick(Uint32 atTick, int button = 1);
void ScriptQueueMotion(Uint32 atTick);

// The audio calls of one kind, e.g. every effect played.
std::vector<AudioCall> ScriptAudioCalls(const std::string& call);
