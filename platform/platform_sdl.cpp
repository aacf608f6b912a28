// The real platform layer: straight calls into SDL and SDL_mixer.
#include "platform/platform.h"

#include <csignal>

Uint32 PlatformGetTicks() {
    return SDL_GetTicks();
}
void PlatformDelay(Uint32 ms) {
    SDL_Delay(ms);
}

int PlatformFlip() {
    return SDL_Flip(SDL_GetVideoSurface());
}

// Set by the signal handler, taken by the next poll.
static volatile std::sig_atomic_t QuitSignalPending = 0;

static void NoteQuitSignal(int) {
    QuitSignalPending = 1;
}

void PlatformCatchQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    const int quitSignals[] = {SIGHUP, SIGINT, SIGTERM};
    for (int signal : quitSignals) {
        sigaction(signal, &action, nullptr);
    }
}

int PlatformPollEvent(SDL_Event* event) {
    if (QuitSignalPending) {
        QuitSignalPending = 0;
        *event = {};
        event->type = SDL_QUIT;
        return 1;
    }
    return SDL_PollEvent(event);
}
Uint8 PlatformGetMouseState(int* x, int* y) {
    return SDL_GetMouseState(x, y);
}
Uint8 PlatformGetAppState() {
    return SDL_GetAppState();
}
void PlatformWarpMouse(Uint16 x, Uint16 y) {
    SDL_WarpMouse(x, y);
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
