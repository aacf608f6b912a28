// The real platform layer: straight calls into SDL and SDL_mixer, with what the game reads
// recorded in a player's game, or handed over from a recording while one is played back.
#include "platform/platform.h"

#include "platform/input_log.h"
#include "platform/pacer.h"
#include "platform/sdl_input.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <ctime>

static bool PlayingBack() {
    return InputLog.Mode == InputLogPlayback;
}

uint32_t PlatformGetTicks() {
    if (PlayingBack()) {
        return PlayTicks();
    }
    uint32_t ticks = SDL_GetTicks();
    RecordTicks(ticks);
    return ticks;
}
void PlatformDelay(uint32_t ms) {
    RecordDelay(ms);
    if (!PlayingBack()) {
        SDL_Delay(ms); // a playback keeps its own time at the end of each frame
    }
}

int PlatformFlip() {
    return SDL_Flip(SDL_GetVideoSurface());
}

// A playback's own pacing: the recorded game's clock is virtual, so its frames are held
// to 20 ms slots of the real clock here, as the pacer would.
static uint32_t PlaybackSlotStart = 0;

// The player's key, click or close request ends a playback; other input is dropped.
static void WatchPlayerInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN) {
            StopPlayback(PlaybackByPlayer);
        }
        if (event.type == SDL_QUIT) {
            StopPlayback(PlaybackByClose);
        }
    }
}

void PlatformEndFrame() {
    if (!PlayingBack()) {
        RecordFrame();
        return;
    }
    PlayFrame();
    uint32_t now = SDL_GetTicks();
    if (InputLog.FramesShown == 1) {
        PlaybackSlotStart = now;
    }
    uint32_t elapsed = now - PlaybackSlotStart;
    if (elapsed < FrameSlotMs) {
        SDL_Delay(FrameSlotMs - elapsed);
        PlaybackSlotStart += FrameSlotMs;
    } else {
        PlaybackSlotStart = now;
    }
    WatchPlayerInput();
}

bool PlatformPollEvent(InputEvent* event) {
    if (PlayingBack()) {
        return PlayPoll(event);
    }
    SDL_Event sdlEvent;
    bool got = SDL_PollEvent(&sdlEvent) != 0;
    if (got) {
        *event = TranslateSdlEvent(sdlEvent);
    }
    RecordPoll(got, *event);
    return got;
}
uint8_t PlatformGetMouseState(int* x, int* y) {
    if (PlayingBack()) {
        return PlayMouse(x, y);
    }
    int mx = 0, my = 0;
    uint8_t buttons = SDL_GetMouseState(&mx, &my);
    RecordMouse(mx, my, buttons);
    if (x) {
        *x = mx;
    }
    if (y) {
        *y = my;
    }
    return buttons;
}
uint8_t PlatformGetAppState() {
    if (PlayingBack()) {
        return PlayFocus();
    }
    uint8_t state = TranslateAppState(SDL_GetAppState());
    RecordFocus(state);
    return state;
}
void PlatformWarpMouse(uint16_t x, uint16_t y) {
    if (!PlayingBack()) {
        SDL_WarpMouse(x, y); // the player's own pointer stays where it is during a replay
    }
}
long long PlatformCalendarTime() {
    return static_cast<long long>(std::time(nullptr));
}
int PlatformShowCursor(int toggle) {
    return SDL_ShowCursor(toggle);
}

int PlatformOpenAudio(int frequency, uint16_t format, int channels, int chunkSize) {
    return Mix_OpenAudio(frequency, format, channels, chunkSize);
}
int PlatformAllocateChannels(int count) {
    return Mix_AllocateChannels(count);
}
int PlatformVolume(int channel, int volume) {
    return Mix_Volume(channel, volume);
}
Mix_Chunk* PlatformLoadWav(const char* path) {
    return Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
}
int PlatformPlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    return Mix_PlayChannelTimed(channel, chunk, loops, -1);
}
Mix_Music* PlatformLoadMusic(const char* path) {
    return Mix_LoadMUS(path);
}
int PlatformPlayMusic(Mix_Music* music, int loops) {
    return Mix_PlayMusic(music, loops);
}
int PlatformHaltMusic() {
    return Mix_HaltMusic();
}
void PlatformPauseMusic() {
    Mix_PauseMusic();
}
void PlatformResumeMusic() {
    Mix_ResumeMusic();
}
