// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Preloaded into the real binary by its tests on SDL's dummy drivers: plays a small input
// script and sends signals at chosen moments, on a virtual clock so that a whole game
// passes in seconds. QUENVARIX_DRIVER holds the script, commands separated by ';':
//   FRAME[+POLLS] COMMAND   due once FRAME frames are presented and, after the previous
//                           command, POLLS more event polls have been made
//   mouse X Y               the pointer (screen pixels) from then on
//   click                   a left button press and release at the pointer
//   key NAME                a key press and release: escape, space, or a lower-case
//                           letter or a digit
//   focus 0|1               the pointer leaves or enters the window
//   quit                    the window's close button (an SDL_QUIT event)
//   shot FILE               the screen as last presented, saved as a BMP file
//   run COMMAND             a shell command, run to its end there and then
//   eio SUFFIX              from then on every read of a file whose path ends in SUFFIX
//                           fails with EIO, as on a failing disk
//   signal NAME             the signal (HUP, INT, TERM) sent to the game itself
// Each command takes effect at an event poll. With QUENVARIX_DRIVER_LOG set, the frame
// count is written there at each presented frame.
#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Command {
    int Frame;
    int Polls;
    std::string Name;
    std::string Argument;
};

struct Driver {
    bool Loaded = false;
    std::vector<Command> Commands;
    size_t Next = 0;
    int PollsSinceLast = 0;
    int Frames = 0;
    Uint32 Ticks = 0;
    int MouseX = 0, MouseY = 0;
    Uint8 AppState = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    std::deque<SDL_Event> Pending;
    std::string FailingReads;
};

Driver D;

void Load() {
    if (D.Loaded) {
        return;
    }
    D.Loaded = true;
    const char* text = std::getenv("QUENVARIX_DRIVER");
    std::string script = text ? text : "";
    size_t at = 0;
    while (at < script.size()) {
        size_t end = script.find(';', at);
        std::string line =
            script.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? script.size() : end + 1;
        Command c{};
        char name[32] = {}, argument[64] = {};
        int used = 0;
        if (std::sscanf(line.c_str(), " %d%n", &c.Frame, &used) != 1) {
            continue;
        }
        const char* rest = line.c_str() + used;
        if (*rest == '+') {
            c.Polls = std::atoi(rest + 1);
            rest = std::strchr(rest, ' ') ? std::strchr(rest, ' ') : rest + std::strlen(rest);
        }
        if (std::sscanf(rest, " %31s %63[^;]", name, argument) >= 1) {
            c.Name = name;
            c.Argument = argument;
            D.Commands.push_back(c);
        }
    }
}

SDL_Event KeyEvent(Uint8 type, SDLKey key) {
    SDL_Event e = {};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event ButtonEvent(Uint8 type) {
    SDL_Event e = {};
    e.type = type;
    e.button.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Uint16>(D.MouseX);
    e.button.y = static_cast<Uint16>(D.MouseY);
    return e;
}

void Run(const Command& c) {
    if (c.Name == "mouse") {
        std::sscanf(c.Argument.c_str(), "%d %d", &D.MouseX, &D.MouseY);
        SDL_Event e = {};
        e.type = SDL_MOUSEMOTION;
        e.motion.type = SDL_MOUSEMOTION;
        D.Pending.push_back(e);
    } else if (c.Name == "click") {
        D.Pending.push_back(ButtonEvent(SDL_MOUSEBUTTONDOWN));
        D.Pending.push_back(ButtonEvent(SDL_MOUSEBUTTONUP));
    } else if (c.Name == "key") {
        // A letter or digit is its own key symbol in SDL 1.2.
        SDLKey key =
            c.Argument == "escape" ? SDLK_ESCAPE
            : c.Argument.size() == 1 && std::isalnum(static_cast<unsigned char>(c.Argument[0]))
                ? static_cast<SDLKey>(c.Argument[0])
                : SDLK_SPACE;
        D.Pending.push_back(KeyEvent(SDL_KEYDOWN, key));
        D.Pending.push_back(KeyEvent(SDL_KEYUP, key));
    } else if (c.Name == "focus") {
        D.AppState = c.Argument == "0" ? (SDL_APPINPUTFOCUS | SDL_APPACTIVE)
                                       : (SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE);
    } else if (c.Name == "shot") {
        SDL_SaveBMP(SDL_GetVideoSurface(), c.Argument.c_str());
    } else if (c.Name == "run") {
        if (std::system(c.Argument.c_str()) != 0) {
            std::fprintf(stderr, "input driver: \"%s\" failed\n", c.Argument.c_str());
        }
    } else if (c.Name == "eio") {
        D.FailingReads = c.Argument;
    } else if (c.Name == "quit") {
        SDL_Event e = {};
        e.type = SDL_QUIT;
        D.Pending.push_back(e);
    } else if (c.Name == "signal") {
        int number = c.Argument == "HUP" ? SIGHUP : c.Argument == "INT" ? SIGINT : SIGTERM;
        kill(getpid(), number);
    }
}

} // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
    Load();
    D.PollsSinceLast++;
    if (D.Next < D.Commands.size()) {
        const Command& c = D.Commands[D.Next];
        if (D.Frames >= c.Frame && D.PollsSinceLast > c.Polls) {
            D.Next++;
            D.PollsSinceLast = 0;
            Run(c);
        }
    }
    if (!D.Pending.empty()) {
        if (event) {
            *event = D.Pending.front();
            D.Pending.pop_front();
        }
        return 1;
    }
    using Real = int (*)(SDL_Event*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    SDL_Event dropped;
    // The dummy driver's own events (none of the script's) are taken and dropped.
    while (real(&dropped)) {
    }
    return 0;
}

extern "C" Uint8 SDL_GetMouseState(int* x, int* y) {
    if (x) {
        *x = D.MouseX;
    }
    if (y) {
        *y = D.MouseY;
    }
    return 0;
}

extern "C" Uint8 SDL_GetAppState() {
    return D.AppState;
}

// The virtual clock is the game's own: SDL's threads (the audio driver's) keep the real
// one, and their waits really wait.
pthread_t GameThread = pthread_self();

bool OnGameThread() {
    return pthread_equal(pthread_self(), GameThread);
}

// A wait of the game passes at once.
extern "C" Uint32 SDL_GetTicks() {
    using Real = Uint32 (*)();
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_GetTicks"));
    return OnGameThread() ? D.Ticks : real();
}

extern "C" void SDL_Delay(Uint32 ms) {
    using Real = void (*)(Uint32);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_Delay"));
    if (OnGameThread()) {
        D.Ticks += ms;
    } else {
        real(ms);
    }
}

extern "C" int SDL_Flip(SDL_Surface* screen) {
    using Real = int (*)(SDL_Surface*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_Flip"));
    D.Frames++;
    D.Ticks += 1; // a presented frame takes a moment of its own
    if (const char* log = std::getenv("QUENVARIX_DRIVER_LOG")) {
        if (D.Frames % 100 == 0) {
            if (std::FILE* file = std::fopen(log, "w")) {
                std::fprintf(file, "%d\n", D.Frames);
                std::fclose(file);
            }
        }
    }
    return real(screen);
}

// Reads that fail as on a failing disk, once the script says so.
extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    using Real = ssize_t (*)(int, void*, size_t);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "read"));
    if (!D.FailingReads.empty()) {
        char link[64], path[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        ssize_t length = readlink(link, path, sizeof path - 1);
        if (length > 0) {
            path[length] = '\0';
            const std::string& end = D.FailingReads;
            size_t n = static_cast<size_t>(length);
            if (n >= end.size() && std::strcmp(path + n - end.size(), end.c_str()) == 0) {
                errno = EIO;
                return -1;
            }
        }
    }
    return real(fd, buffer, size);
}
