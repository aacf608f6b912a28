// The real platform layer: straight calls into SDL and SDL_mixer.
#include "platform/platform.h"

#include "platform/display.h"
#include "platform/sdl_input.h"

#include <SDL.h>
#include <SDL_mixer.h>

uint32_t PlatformGetTicks() {
    return SDL_GetTicks();
}
void PlatformDelay(uint32_t ms) {
    SDL_Delay(ms);
}

int PlatformFlip() {
    const int put = PutPictureOnDisplay();
    return put > 0 ? SDL_Flip(Display.Surface) : put;
}
void PlatformEndFrame() {}

bool PlatformPollEvent(InputEvent* event) {
    SDL_Event sdlEvent;
    if (!SDL_PollEvent(&sdlEvent)) {
        return false;
    }
    *event = TranslateSdlEvent(sdlEvent);
    return true;
}
// The pointer reaches the game in picture pixels, whatever the display's factor; a warp
// goes the other way.
uint8_t PlatformGetMouseState(int* x, int* y) {
    int displayX = 0, displayY = 0;
    uint8_t buttons = SDL_GetMouseState(&displayX, &displayY);
    DisplayToPicture(&displayX, &displayY);
    if (x) {
        *x = displayX;
    }
    if (y) {
        *y = displayY;
    }
    return buttons;
}
uint8_t PlatformGetAppState() {
    return TranslateAppState(SDL_GetAppState());
}
void PlatformWarpMouse(uint16_t x, uint16_t y) {
    int displayX = x, displayY = y;
    PictureToDisplay(&displayX, &displayY);
    SDL_WarpMouse(static_cast<Uint16>(displayX), static_cast<Uint16>(displayY));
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
