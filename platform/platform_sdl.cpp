// The real platform layer: straight calls into SDL and SDL_mixer, with what the game reads
// recorded in a player's game, or handed over from a recording while one is played back.
#include "platform/input_log.h"
#include "platform/pacer.h"
#include "platform/platform.h"

#include <ctime>

static bool PlayingBack() {
    return InputLog.Mode == InputLogPlayback;
}

Uint32 PlatformGetTicks() {
    if (PlayingBack()) {
        return PlayTicks();
    }
    Uint32 ticks = SDL_GetTicks();
    RecordTicks(ticks);
    return ticks;
}
void PlatformDelay(Uint32 ms) {
    RecordDelay(ms);
    if (!PlayingBack()) {
        SDL_Delay(ms); // a playback keeps its own time at the presentations
    }
}

// A playback's own pacing: the recorded game's clock is virtual, so the frames are held to
// 20 ms slots of the real clock here, as the pacer would.
static Uint32 PlaybackSlotStart = 0;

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

int PlatformFlip() {
    if (PlayingBack()) {
        PlayFrame();
        if (InputLog.FramesShown == 1) {
            PlaybackSlotStart = SDL_GetTicks();
        }
        Uint32 elapsed = SDL_GetTicks() - PlaybackSlotStart;
        if (elapsed < FrameSlotMs) {
            SDL_Delay(FrameSlotMs - elapsed);
            PlaybackSlotStart += FrameSlotMs;
        } else {
            PlaybackSlotStart = SDL_GetTicks();
        }
        int result = SDL_Flip(SDL_GetVideoSurface());
        WatchPlayerInput();
        return result;
    }
    RecordFrame();
    return SDL_Flip(SDL_GetVideoSurface());
}

int PlatformPollEvent(SDL_Event* event) {
    if (PlayingBack()) {
        return PlayPoll(event);
    }
    int got = SDL_PollEvent(event);
    RecordPoll(got, *event);
    return got;
}
Uint8 PlatformGetMouseState(int* x, int* y) {
    if (PlayingBack()) {
        return PlayMouse(x, y);
    }
    int mx = 0, my = 0;
    Uint8 buttons = SDL_GetMouseState(&mx, &my);
    RecordMouse(mx, my, buttons);
    if (x) {
        *x = mx;
    }
    if (y) {
        *y = my;
    }
    return buttons;
}
Uint8 PlatformGetAppState() {
    if (PlayingBack()) {
        return PlayFocus();
    }
    Uint8 state = SDL_GetAppState();
    RecordFocus(state);
    return state;
}
void PlatformWarpMouse(Uint16 x, Uint16 y) {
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

int PlatformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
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
