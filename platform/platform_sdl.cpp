// The real platform layer: straight calls into SDL and SDL_mixer.
#include "platform/platform.h"

#include "platform/display.h"
#include "platform/sdl_input.h"
#include "platform/sound_file_check.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Set by the signal handler, taken by the next poll.
static volatile std::sig_atomic_t QuitSignalPending = 0;

static void NoteQuitSignal(int) {
    QuitSignalPending = 1;
}

// Guard: SIGHUP would end the program without the save that a quit request makes.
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

bool PlatformPollEvent(InputEvent* event) {
    if (QuitSignalPending) {
        QuitSignalPending = 0;
        *event = {};
        event->Type = InputQuit;
        return true;
    }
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
// Reads the start of a sound file, opened without blocking so that a named pipe or a
// device of that name cannot stop start-up; only a regular file is read. Returns false
// when there is nothing to load.
static bool ReadSoundHead(const char* path, unsigned char* head, size_t* headSize,
                          uint64_t* fileSize) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    ssize_t got = -1;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        got = pread(fd, head, SoundHeadBytes, 0);
        *fileSize = static_cast<uint64_t>(info.st_size);
    }
    close(fd);
    *headSize = got > 0 ? static_cast<size_t>(got) : 0;
    return got > 0;
}

Mix_Chunk* PlatformLoadWav(const char* path) {
    unsigned char head[SoundHeadBytes];
    size_t headSize = 0;
    uint64_t fileSize = 0;
    // Guard: a header of 0 channels or 0 Hz overflows SDL 1.2's converter's stack.
    if (!ReadSoundHead(path, head, &headSize, &fileSize) ||
        !WavHeaderIsPlayable(head, headSize, fileSize)) {
        return nullptr;
    }
    return Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
}
int PlatformPlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    return Mix_PlayChannelTimed(channel, chunk, loops, -1);
}
Mix_Music* PlatformLoadMusic(const char* path) {
    unsigned char head[SoundHeadBytes];
    size_t headSize = 0;
    uint64_t fileSize = 0;
    // Guard: a module whose header lies would reach the mixer's loader unchecked.
    if (!ReadSoundHead(path, head, &headSize, &fileSize) ||
        !ModuleHeaderIsPlayable(head, headSize, fileSize)) {
        return nullptr;
    }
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
