/*
 * Replaces the platform layer with one driven by the global Script, so tests run without real
 * input, sound or waiting. Tests queue events and set state there; the Platform functions read it
 * and log audio calls, load attempts and delays for later checks. Time is a counter that moves
 * only with delays and event polls, or when a test sets it.
 */
#include "shell/platform.h"
#include "tests/support/script.h"

#include <algorithm>
#include <unistd.h>

ScriptState Script;

// Stand-ins for loaded chunks and music: their addresses identify the file.
static Mix_Chunk FakeChunks[64];
static std::string FakeChunkNames[64];
static int FakeChunkCount = 0;
static char FakeMusic[16];
static std::string FakeMusicName;

void ScriptReset() {
    Script = ScriptState();
    // Slots are reused from here on, so a chunk loaded before the reset no longer identifies its
    // old file.
    FakeChunkCount = 0;
}

void ScriptQueueEvent(Uint32 atTick, const SDL_Event& event) {
    Script.Events.push_back({atTick, event});
    // Polling looks only at the front, so the list stays ordered by tick; the stable sort keeps
    // events of one tick in the order they were queued.
    std::stable_sort(Script.Events.begin(), Script.Events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

void ScriptQueueKey(Uint32 atTick, SDLKey key, Uint8 type) {
    SDL_Event event = {};
    event.type = type;
    event.key.type = type;
    event.key.keysym.sym = key;
    ScriptQueueEvent(atTick, event);
}

void ScriptQueueQuit(Uint32 atTick) {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    ScriptQueueEvent(atTick, event);
}

void ScriptQueueClick(Uint32 atTick, int button) {
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = static_cast<Uint8>(button);
    ScriptQueueEvent(atTick, event);
}

void ScriptQueueMotion(Uint32 atTick) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    ScriptQueueEvent(atTick, event);
}

std::vector<AudioCall> ScriptAudioCalls(const std::string& call) {
    std::vector<AudioCall> out;
    for (const AudioCall& a : Script.Audio) {
        if (a.Call == call) {
            out.push_back(a);
        }
    }
    return out;
}

Uint32 PlatformGetTicks() {
    return Script.Ticks;
}

void PlatformDelay(Uint32 ms) {
    Script.Delays.push_back(ms);
    Script.Ticks += ms;
}

int PlatformPollEvent(SDL_Event* event) {
    // The clock moves before the check: from 0 with 10 ticks per poll, an event for tick 25
    // arrives on the third poll, at 30.
    Script.Ticks += Script.TicksPerPoll;
    if (!Script.Events.empty() && Script.Events.front().first <= Script.Ticks) {
        *event = Script.Events.front().second;
        Script.Events.erase(Script.Events.begin());
        return 1;
    }
    // Zero means no automatic quit. Once due, the quit is returned on every poll that has no
    // queued event ready, so a loop that drains events must stop on it.
    if (Script.QuitAtTick != 0 && Script.Ticks >= Script.QuitAtTick) {
        *event = SDL_Event();
        event->type = SDL_QUIT;
        return 1;
    }
    return 0;
}

Uint8 PlatformGetMouseState(int* x, int* y) {
    if (x) {
        *x = Script.MouseX;
    }
    if (y) {
        *y = Script.MouseY;
    }
    return Script.MouseButtons;
}

Uint8 PlatformGetAppState() {
    return Script.AppState;
}

void PlatformWarpMouse(Uint16 x, Uint16 y) {
    Script.MouseX = x;
    Script.MouseY = y;
}

int PlatformShowCursor(int toggle) {
    // A negative toggle only asks for the current state, as with SDL_ShowCursor.
    if (toggle >= 0) {
        Script.CursorShown = toggle;
    }
    return Script.CursorShown;
}

int PlatformOpenAudio(int, Uint16, int, int) {
    Script.Audio.push_back({"OpenAudio", "", 0, 0});
    return Script.OpenAudioResult;
}

int PlatformAllocateChannels(int count) {
    Script.Audio.push_back({"AllocateChannels", "", count, 0});
    return count;
}

int PlatformVolume(int channel, int volume) {
    Script.Audio.push_back({"Volume", "", channel, volume});
    return volume;
}

// A file that exists loads as a stand-in; a missing one gives null, like SDL_mixer.
Mix_Chunk* PlatformLoadWav(const char* path) {
    // Recorded before the check, so failed attempts are listed too.
    Script.Loaded.push_back(path);
    // 64 is the size of FakeChunks; a full table also gives null.
    if (access(path, R_OK) != 0 || FakeChunkCount == 64) {
        return nullptr;
    }
    FakeChunkNames[FakeChunkCount] = path;
    return &FakeChunks[FakeChunkCount++];
}

static std::string ChunkName(Mix_Chunk* chunk) {
    // Matches by address among the slots in use; null or an unknown chunk gives an empty name.
    for (int i = 0; i < FakeChunkCount; i++) {
        if (chunk == &FakeChunks[i]) {
            return FakeChunkNames[i];
        }
    }
    return "";
}

int PlatformPlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    // Logged even for a null chunk, which then returns -1 as a failed play.
    Script.Audio.push_back({"PlayChannel", ChunkName(chunk), channel, loops});
    return chunk ? 0 : -1;
}

Mix_Music* PlatformLoadMusic(const char* path) {
    Script.Loaded.push_back(path);
    if (access(path, R_OK) != 0) {
        return nullptr;
    }
    // All music shares one handle, so PlatformPlayMusic logs the path loaded last.
    FakeMusicName = path;
    return reinterpret_cast<Mix_Music*>(FakeMusic);
}

int PlatformPlayMusic(Mix_Music* music, int loops) {
    Script.Audio.push_back({"PlayMusic", music ? FakeMusicName : "", 0, loops});
    return 0;
}

int PlatformHaltMusic() {
    Script.Audio.push_back({"HaltMusic", "", 0, 0});
    return 0;
}

void PlatformPauseMusic() {
    Script.Audio.push_back({"PauseMusic", "", 0, 0});
}
void PlatformResumeMusic() {
    Script.Audio.push_back({"ResumeMusic", "", 0, 0});
}
