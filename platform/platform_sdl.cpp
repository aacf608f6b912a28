// The real platform layer: straight calls into SDL and SDL_mixer.
#include "platform/platform.h"

#include "platform/display.h"

Uint32 PlatformGetTicks() {
    return SDL_GetTicks();
}
void PlatformDelay(Uint32 ms) {
    SDL_Delay(ms);
}

int PlatformFlip() {
    return PresentDisplay();
}

// Pointer positions reach the game in picture pixels, whatever the display's factor.
static void MapToPicture(Uint16* x, Uint16* y) {
    int px = *x, py = *y;
    DisplayToPicture(&px, &py);
    *x = static_cast<Uint16>(px);
    *y = static_cast<Uint16>(py);
}

int PlatformPollEvent(SDL_Event* event) {
    int result = SDL_PollEvent(event);
    if (result && event->type == SDL_MOUSEMOTION) {
        MapToPicture(&event->motion.x, &event->motion.y);
    } else if (result && (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP)) {
        MapToPicture(&event->button.x, &event->button.y);
    }
    return result;
}
Uint8 PlatformGetMouseState(int* x, int* y) {
    int displayX = 0, displayY = 0;
    Uint8 buttons = SDL_GetMouseState(&displayX, &displayY);
    DisplayToPicture(&displayX, &displayY);
    if (x) {
        *x = displayX;
    }
    if (y) {
        *y = displayY;
    }
    return buttons;
}
Uint8 PlatformGetAppState() {
    return SDL_GetAppState();
}
void PlatformWarpMouse(Uint16 x, Uint16 y) {
    int displayX = x, displayY = y;
    PictureToDisplay(&displayX, &displayY);
    SDL_WarpMouse(static_cast<Uint16>(displayX), static_cast<Uint16>(displayY));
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
