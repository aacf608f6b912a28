// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The real platform layer: straight calls into SDL and SDL_mixer, with what the game reads
// recorded in a player's game, or handed over from a recording while one is played back.
#include "platform/platform.h"

#include "platform/display.h"
#include "platform/input_log.h"
#include "platform/pacer.h"
#include "platform/sdl_input.h"
#include "platform/sound_file_check.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const int put = PutPictureOnDisplay();
    return put > 0 ? SDL_Flip(Display.Surface) : put;
}

// Set by the signal handler, taken by the next poll.
static volatile std::sig_atomic_t QuitSignalPending = 0;

// A playback's own pacing: the recorded game's clock is virtual, so its frames are held
// to 20 ms slots of the real clock here, as the pacer would.
static uint32_t PlaybackSlotStart = 0;

// The player's key, click, close request or quit signal ends a playback; other input is
// dropped.
static void WatchPlayerInput() {
    if (QuitSignalPending) {
        QuitSignalPending = 0;
        StopPlayback(PlaybackByClose);
    }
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

// Only the test harness keeps the steps of a frame.
void PlatformFrameStep(FrameStep) {}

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

static bool PollPlayerEvent(InputEvent* event) {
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

bool PlatformPollEvent(InputEvent* event) {
    if (PlayingBack()) {
        return PlayPoll(event);
    }
    bool got = PollPlayerEvent(event);
    RecordPoll(got, *event);
    return got;
}
// The pointer reaches the game in picture pixels, whatever the display's factor; a warp
// goes the other way.
uint8_t PlatformGetMouseState(int* x, int* y) {
    if (PlayingBack()) {
        return PlayMouse(x, y);
    }
    int displayX = 0, displayY = 0;
    uint8_t buttons = SDL_GetMouseState(&displayX, &displayY);
    DisplayToPicture(&displayX, &displayY);
    RecordMouse(displayX, displayY, buttons);
    if (x) {
        *x = displayX;
    }
    if (y) {
        *y = displayY;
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
    if (PlayingBack()) {
        return; // the player's own pointer stays where it is during a replay
    }
    int displayX = x, displayY = y;
    PictureToDisplay(&displayX, &displayY);
    SDL_WarpMouse(static_cast<Uint16>(displayX), static_cast<Uint16>(displayY));
}
int PlatformShowCursor(int toggle) {
    return SDL_ShowCursor(toggle);
}
long long PlatformCalendarTime() {
    return static_cast<long long>(std::time(nullptr));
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
