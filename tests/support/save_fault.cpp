// Preloaded into the real binary by the save tests; QUENVARIX_SAVE_FAULT chooses:
//   "slow"  every open, write, fsync, close and rename of a settings file
//           ("Quenvarix.his" or a name beginning with it) first waits
//           QUENVARIX_SAVE_DELAY_US microseconds (default 3000), so a kill at a random
//           moment often lands inside the save; each step is logged, before and after,
//           to the file named by QUENVARIX_SAVE_LOG;
//   "full"  every write to a regular file other than the standard streams fails with
//           ENOSPC, as on a full disk.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

template <typename F> F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using OpenFn = int (*)(const char*, int, ...);
using WriteFn = ssize_t (*)(int, const void*, size_t);

bool Mode(const char* mode) {
    const char* value = std::getenv("QUENVARIX_SAVE_FAULT");
    return value && std::strcmp(value, mode) == 0;
}

bool IsSettingsName(const char* path) {
    if (!path) {
        return false;
    }
    const char* base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    return std::strncmp(base, "Quenvarix.his", 13) == 0;
}

// The descriptors open on settings files (descriptors are small numbers).
bool SettingsFd[1024];

bool IsSettingsFd(int fd) {
    return fd >= 0 && fd < 1024 && SettingsFd[fd];
}

void Log(const char* line) {
    const char* path = std::getenv("QUENVARIX_SAVE_LOG");
    if (!path) {
        return;
    }
    static OpenFn realOpen = Real<OpenFn>("open");
    static WriteFn realWrite = Real<WriteFn>("write");
    int fd = realOpen(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        realWrite(fd, line, std::strlen(line));
        close(fd);
    }
}

// The delay and the log line before a step on a settings file.
void BeforeStep(const char* step) {
    char line[64];
    std::snprintf(line, sizeof line, "before %s\n", step);
    Log(line);
    const char* delay = std::getenv("QUENVARIX_SAVE_DELAY_US");
    usleep(static_cast<useconds_t>(delay ? std::atoi(delay) : 3000));
}

void AfterStep(const char* step) {
    char line[64];
    std::snprintf(line, sizeof line, "after %s\n", step);
    Log(line);
}

bool DiskIsFull(int fd) {
    struct stat info;
    return Mode("full") && fd > 2 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

int OpenWith(const char* name, const char* path, int flags, mode_t mode) {
    static OpenFn realOpen = Real<OpenFn>("open");
    OpenFn real = std::strcmp(name, "open") == 0 ? realOpen : Real<OpenFn>(name);
    bool watched = Mode("slow") && IsSettingsName(path);
    if (watched) {
        BeforeStep("open");
    }
    int fd = real(path, flags, mode);
    if (fd >= 0 && fd < 1024) {
        SettingsFd[fd] = IsSettingsName(path);
    }
    if (watched) {
        AfterStep("open");
    }
    return fd;
}

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return OpenWith("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return OpenWith("open64", path, flags, mode);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static WriteFn real = Real<WriteFn>("write");
    if (DiskIsFull(fd)) {
        errno = ENOSPC;
        return -1;
    }
    bool watched = Mode("slow") && IsSettingsFd(fd);
    if (watched) {
        BeforeStep("write");
    }
    ssize_t written = real(fd, data, size);
    if (watched) {
        AfterStep("write");
    }
    return written;
}

extern "C" ssize_t writev(int fd, const struct iovec* parts, int count) {
    using Fn = ssize_t (*)(int, const struct iovec*, int);
    static Fn real = Real<Fn>("writev");
    if (DiskIsFull(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, parts, count);
}

extern "C" int fsync(int fd) {
    using Fn = int (*)(int);
    static Fn real = Real<Fn>("fsync");
    bool watched = Mode("slow") && IsSettingsFd(fd);
    if (watched) {
        BeforeStep("fsync");
    }
    int result = real(fd);
    if (watched) {
        AfterStep("fsync");
    }
    return result;
}

extern "C" int close(int fd) {
    using Fn = int (*)(int);
    static Fn real = Real<Fn>("close");
    bool watched = Mode("slow") && IsSettingsFd(fd);
    if (watched) {
        BeforeStep("close");
    }
    if (fd >= 0 && fd < 1024) {
        SettingsFd[fd] = false;
    }
    int result = real(fd);
    if (watched) {
        AfterStep("close");
    }
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    using Fn = int (*)(const char*, const char*);
    static Fn real = Real<Fn>("rename");
    bool watched = Mode("slow") && IsSettingsName(to);
    if (watched) {
        BeforeStep("rename");
    }
    int result = real(from, to);
    if (watched) {
        AfterStep("rename");
    }
    return result;
}
