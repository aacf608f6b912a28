// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Planted faults for the save tests, preloaded ahead of save_fault.so to prove that its
// checks catch them; QUENVARIX_SAVE_PLANT chooses:
//   "skip-fsync" fsync and fdatasync succeed without doing anything, as in a save that
//                never calls them (save_fault.so never sees the calls);
//   "in-place"   a rename becomes a save in place: the target is truncated and the
//                source's bytes are written into it, then the source is removed.
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

template <typename F> F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool Plant(const char* fault) {
    const char* value = std::getenv("QUENVARIX_SAVE_PLANT");
    return value && std::strcmp(value, fault) == 0;
}

} // namespace

extern "C" int fsync(int fd) {
    using Fn = int (*)(int);
    static Fn next = Next<Fn>("fsync");
    return Plant("skip-fsync") ? 0 : next(fd);
}

extern "C" int fdatasync(int fd) {
    using Fn = int (*)(int);
    static Fn next = Next<Fn>("fdatasync");
    return Plant("skip-fsync") ? 0 : next(fd);
}

extern "C" int rename(const char* from, const char* to) {
    using Fn = int (*)(const char*, const char*);
    static Fn next = Next<Fn>("rename");
    if (!Plant("in-place")) {
        return next(from, to);
    }
    using OpenFn = int (*)(const char*, int, ...);
    static OpenFn open = Next<OpenFn>("open");
    char data[4096];
    int in = open(from, O_RDONLY);
    ssize_t size = in >= 0 ? read(in, data, sizeof data) : -1;
    if (in >= 0) {
        close(in);
    }
    int out = size >= 0 ? open(to, O_WRONLY | O_TRUNC) : -1;
    if (out < 0) {
        return -1;
    }
    bool written = write(out, data, static_cast<size_t>(size)) == size;
    written = close(out) == 0 && written;
    unlink(from);
    return written ? 0 : -1;
}
