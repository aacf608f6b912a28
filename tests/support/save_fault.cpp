// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Preloaded into the real binary by the save tests; QUENVARIX_SAVE_FAULT chooses:
//   "steps" every step that changes something in a watched directory (open for
//           writing or creation, mkstemp, write, fsync, flock, close, rename, and the
//           directory's own open, fsync and close, unlink) is two numbered points, one before
//           it and one after it, each logged to QUENVARIX_SAVE_LOG as
//           "N before|after STEP NAME"; at point QUENVARIX_SAVE_KILL_AT the game is
//           killed (SIGKILL), so one launch per point kills at each step in turn;
//   "slow"  the same steps, logged the same way, each first waiting
//           QUENVARIX_SAVE_DELAY_US microseconds (default 3000), so a kill at a random
//           moment often lands inside the save;
//   "full"  every write to a regular file other than the standard streams fails with
//           ENOSPC, as on a full disk.
// The watched directories are the settings file's and the recordings' ("Quenvarix-replays"
// beside the settings file, watched once it exists); a file in the latter is logged as
// "Quenvarix-replays/NAME". The saved files are the settings file and the recordings
// (the files ending in ".qvr" in the recordings' directory).
// In "steps" and "slow" the order of the save is checked too, and a fault is logged as a
// line beginning with "FAULT": a saved file truncated or written to (a save in place),
// or a file renamed over it that was not created in its directory by this process, or
// not fsynced after its last write (a recording moved to another name is such a fault).
// Removals (unlink) in a watched directory are steps too.
// QUENVARIX_SAVE_FILE names the settings file (default "Quenvarix.his" in the current
// directory); its temporary file is whichever file created beside it is renamed over it.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

template <typename F> F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using OpenFn = int (*)(const char*, int, ...);
using OpenAtFn = int (*)(int, const char*, int, ...);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using CloseFn = int (*)(int);

bool Mode(const char* mode) {
    const char* value = std::getenv("QUENVARIX_SAVE_FAULT");
    return value && std::strcmp(value, mode) == 0;
}

bool Watching() {
    return Mode("steps") || Mode("slow");
}

// --- The log and the numbered points ---

void Log(const char* line) {
    const char* path = std::getenv("QUENVARIX_SAVE_LOG");
    if (!path) {
        return;
    }
    static OpenFn realOpen = Real<OpenFn>("open");
    static WriteFn realWrite = Real<WriteFn>("write");
    static CloseFn realClose = Real<CloseFn>("close");
    int fd = realOpen(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        realWrite(fd, line, std::strlen(line));
        realClose(fd);
    }
}

void LogFault(const char* what, const char* name) {
    char line[512];
    std::snprintf(line, sizeof line, "FAULT %s: %s\n", what, name);
    Log(line);
}

int PointCount = 0;

void Point(const char* when, const char* step, const char* name) {
    ++PointCount;
    const char* killAt = std::getenv("QUENVARIX_SAVE_KILL_AT");
    bool kill = Mode("steps") && killAt && std::atoi(killAt) == PointCount;
    char line[512];
    std::snprintf(line, sizeof line, "%d %s %s %s%s\n", PointCount, when, step, name,
                  kill ? " (killed)" : "");
    Log(line);
    if (kill) {
        raise(SIGKILL);
    }
}

void BeforeStep(const char* step, const char* name) {
    Point("before", step, name);
    if (Mode("slow")) {
        const char* delay = std::getenv("QUENVARIX_SAVE_DELAY_US");
        usleep(static_cast<useconds_t>(delay ? std::atoi(delay) : 3000));
    }
}

void AfterStep(const char* step, const char* name) {
    Point("after", step, name);
}

// --- The settings file's directory and the files made in it ---

constexpr int NameLength = 256;

struct SettingsPlace {
    bool Known;
    dev_t Device;
    ino_t Inode;
    char Name[NameLength]; // the settings file's own name within its directory
};
SettingsPlace Place;

const SettingsPlace& SettingsDirectory() {
    if (!Place.Known) {
        const char* file = std::getenv("QUENVARIX_SAVE_FILE");
        file = file ? file : "Quenvarix.his";
        char directory[NameLength] = ".";
        const char* slash = std::strrchr(file, '/');
        if (slash) {
            std::snprintf(directory, sizeof directory, "%.*s",
                          static_cast<int>(slash == file ? 1 : slash - file), file);
        }
        std::snprintf(Place.Name, sizeof Place.Name, "%s", slash ? slash + 1 : file);
        struct stat info;
        if (stat(directory, &info) == 0) {
            Place.Device = info.st_dev;
            Place.Inode = info.st_ino;
            Place.Known = true;
        }
    }
    return Place;
}

constexpr const char* ReplayDirectoryName = "Quenvarix-replays";

// The recordings' directory beside the settings file; looked for again until it exists,
// since the game makes it at its first kept recording.
struct DirectoryPlace {
    bool Known;
    dev_t Device;
    ino_t Inode;
};
DirectoryPlace ReplayPlace;

const DirectoryPlace& ReplayDirectory() {
    if (!ReplayPlace.Known) {
        const char* file = std::getenv("QUENVARIX_SAVE_FILE");
        file = file ? file : "Quenvarix.his";
        const char* slash = std::strrchr(file, '/');
        char directory[4096];
        std::snprintf(directory, sizeof directory, "%.*s%s",
                      static_cast<int>(slash ? slash - file + 1 : 0), file, ReplayDirectoryName);
        struct stat info;
        if (stat(directory, &info) == 0 && S_ISDIR(info.st_mode)) {
            ReplayPlace = {true, info.st_dev, info.st_ino};
        }
    }
    return ReplayPlace;
}

bool IsSettingsDirectory(const struct stat& info) {
    const SettingsPlace& place = SettingsDirectory();
    return place.Known && S_ISDIR(info.st_mode) && info.st_dev == place.Device &&
           info.st_ino == place.Inode;
}

bool IsReplayDirectory(const struct stat& info) {
    const DirectoryPlace& place = ReplayDirectory();
    return place.Known && S_ISDIR(info.st_mode) && info.st_dev == place.Device &&
           info.st_ino == place.Inode;
}

// The name shown for directory `info` when watched ("." or the recordings' directory), or
// nullptr.
const char* WatchedDirectoryName(const struct stat& info) {
    return IsSettingsDirectory(info) ? "."
           : IsReplayDirectory(info) ? ReplayDirectoryName
                                     : nullptr;
}

// Whether `path` (taken relative to `dirFd`) lies in a watched directory; its name there
// goes to `out`, prefixed with "Quenvarix-replays/" in the recordings' directory.
bool NameInWatchedDirectory(int dirFd, const char* path, char* out) {
    if (!path) {
        return false;
    }
    const char* slash = std::strrchr(path, '/');
    char directory[4096] = ".";
    if (slash) {
        std::snprintf(directory, sizeof directory, "%.*s",
                      static_cast<int>(slash == path ? 1 : slash - path), path);
    }
    struct stat info;
    if (fstatat(dirFd, directory, &info, 0) != 0) {
        return false;
    }
    const char* base = slash ? slash + 1 : path;
    if (IsSettingsDirectory(info)) {
        std::snprintf(out, NameLength, "%s", base);
    } else if (IsReplayDirectory(info)) {
        std::snprintf(out, NameLength, "%s/%s", ReplayDirectoryName, base);
    } else {
        return false;
    }
    return true;
}

// The name shown for `path` when it is a watched directory itself, or nullptr.
const char* WatchedDirectoryPath(int dirFd, const char* path) {
    struct stat info;
    return path && fstatat(dirFd, path, &info, 0) == 0 ? WatchedDirectoryName(info) : nullptr;
}

bool EndsWith(const char* text, const char* end) {
    size_t length = std::strlen(text), endLength = std::strlen(end);
    return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

// Whether `name` (as NameInWatchedDirectory gives it) is a saved file: the settings file or
// a recording.
bool IsSavedFile(const char* name) {
    if (std::strcmp(name, SettingsDirectory().Name) == 0) {
        return true;
    }
    size_t prefix = std::strlen(ReplayDirectoryName);
    return std::strncmp(name, ReplayDirectoryName, prefix) == 0 && name[prefix] == '/' &&
           EndsWith(name, ".qvr");
}

// The files this process created (or truncated) in the settings directory, by name:
// whether each was written since its last fsync, and whether it was ever fsynced.
struct MadeFile {
    char Name[NameLength];
    bool Dirty;
    bool Synced;
};
constexpr int MaxMadeFiles = 32;
MadeFile MadeFiles[MaxMadeFiles];
int MadeFileCount = 0;

MadeFile* FindMade(const char* name) {
    for (int i = 0; i < MadeFileCount; ++i) {
        if (std::strcmp(MadeFiles[i].Name, name) == 0) {
            return &MadeFiles[i];
        }
    }
    return nullptr;
}

void NoteMade(const char* name) {
    MadeFile* file = FindMade(name);
    if (!file && MadeFileCount < MaxMadeFiles) {
        file = &MadeFiles[MadeFileCount++];
        std::snprintf(file->Name, sizeof file->Name, "%s", name);
    }
    if (file) {
        file->Dirty = false;
        file->Synced = false;
    }
}

// The descriptors open on the settings directory or on a file in it (descriptors are
// small numbers); the name is "." for the directory itself.
constexpr int MaxFd = 1024;
bool Watched[MaxFd];
char FdName[MaxFd][NameLength];

bool IsWatchedFd(int fd) {
    return fd >= 0 && fd < MaxFd && Watched[fd];
}

void WatchFd(int fd, const char* name) {
    if (fd >= 0 && fd < MaxFd) {
        Watched[fd] = true;
        std::snprintf(FdName[fd], NameLength, "%s", name);
    }
}

bool DiskIsFull(int fd) {
    struct stat info;
    return Mode("full") && fd > 2 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool OpensForWriting(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

// An open through `real`: a step when it writes or creates a file in a watched
// directory, or opens that directory itself.
template <typename Call> int WatchedOpen(int dirFd, const char* path, int flags, Call real) {
    char name[NameLength];
    bool isFile = Watching() && OpensForWriting(flags) && NameInWatchedDirectory(dirFd, path, name);
    const char* directory = !isFile && Watching() ? WatchedDirectoryPath(dirFd, path) : nullptr;
    if (!isFile && !directory) {
        return real();
    }
    const char* shown = isFile ? name : directory;
    if (isFile && (flags & O_TRUNC) && IsSavedFile(name)) {
        LogFault("a saved file truncated (a save in place)", name);
    }
    BeforeStep("open", shown);
    int fd = real();
    if (fd >= 0) {
        if (isFile && (flags & (O_CREAT | O_TRUNC))) {
            NoteMade(name); // written anew from here on
        }
        WatchFd(fd, shown);
    }
    AfterStep("open", shown);
    return fd;
}

// mkstemp and its kin through `real`: a step when the template lies in the settings
// directory; the file it makes is a made file.
template <typename Call> int WatchedMakeTemp(char* pattern, Call real) {
    char name[NameLength];
    if (!Watching() || !NameInWatchedDirectory(AT_FDCWD, pattern, name)) {
        return real();
    }
    BeforeStep("open", name);
    int fd = real();
    if (fd >= 0) {
        NameInWatchedDirectory(AT_FDCWD, pattern, name); // the name mkstemp chose
        NoteMade(name);
        WatchFd(fd, name);
    }
    AfterStep("open", name);
    return fd;
}

void NoteWrite(int fd) {
    if (MadeFile* file = FindMade(FdName[fd])) {
        file->Dirty = true;
    }
}

template <typename Call> ssize_t WatchedWrite(int fd, Call real) {
    if (DiskIsFull(fd)) {
        errno = ENOSPC;
        return -1;
    }
    if (!IsWatchedFd(fd)) {
        return real();
    }
    if (IsSavedFile(FdName[fd])) {
        LogFault("a write to a saved file itself (a save in place)", FdName[fd]);
    }
    BeforeStep("write", FdName[fd]);
    ssize_t written = real();
    NoteWrite(fd);
    AfterStep("write", FdName[fd]);
    return written;
}

template <typename Call> int WatchedSync(int fd, Call real) {
    if (!IsWatchedFd(fd)) {
        return real();
    }
    BeforeStep("fsync", FdName[fd]);
    int result = real();
    if (MadeFile* file = FindMade(FdName[fd]); file && result == 0) {
        file->Dirty = false;
        file->Synced = true;
    }
    AfterStep("fsync", FdName[fd]);
    return result;
}

// A rename through `real`: a step when its target lies in a watched directory, and the
// check that a file renamed over a saved file is a made file beside it, fsynced after its
// last write (or, over a recording, another recording moving down).
template <typename Call>
int WatchedRename(int fromDirFd, const char* from, int toDirFd, const char* to, Call real) {
    char toName[NameLength];
    if (!Watching() || !NameInWatchedDirectory(toDirFd, to, toName)) {
        return real();
    }
    char fromName[NameLength];
    bool fromWatched = NameInWatchedDirectory(fromDirFd, from, fromName);
    if (IsSavedFile(toName)) {
        const MadeFile* made = fromWatched ? FindMade(fromName) : nullptr;
        const char* slash = std::strrchr(toName, '/');
        size_t directory = slash ? static_cast<size_t>(slash - toName + 1) : 0;
        if (!made || std::strncmp(fromName, toName, directory) != 0 ||
            std::strchr(fromName + directory, '/')) {
            LogFault("renamed over a saved file, not a file this save created beside it", from);
        } else if (made->Dirty || !made->Synced) {
            LogFault("renamed over a saved file without an fsync after its writes", from);
        }
    }
    BeforeStep("rename", toName);
    int result = real();
    AfterStep("rename", toName);
    return result;
}

mode_t ModeArgument(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    static OpenFn real = Real<OpenFn>("open");
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return WatchedOpen(AT_FDCWD, path, flags, [&] { return real(path, flags, mode); });
}

extern "C" int open64(const char* path, int flags, ...) {
    static OpenFn real = Real<OpenFn>("open64");
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return WatchedOpen(AT_FDCWD, path, flags, [&] { return real(path, flags, mode); });
}

extern "C" int openat(int dirFd, const char* path, int flags, ...) {
    static OpenAtFn real = Real<OpenAtFn>("openat");
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return WatchedOpen(dirFd, path, flags, [&] { return real(dirFd, path, flags, mode); });
}

extern "C" int openat64(int dirFd, const char* path, int flags, ...) {
    static OpenAtFn real = Real<OpenAtFn>("openat64");
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return WatchedOpen(dirFd, path, flags, [&] { return real(dirFd, path, flags, mode); });
}

extern "C" int mkstemp(char* pattern) {
    using Fn = int (*)(char*);
    static Fn real = Real<Fn>("mkstemp");
    return WatchedMakeTemp(pattern, [&] { return real(pattern); });
}

extern "C" int mkstemp64(char* pattern) {
    using Fn = int (*)(char*);
    static Fn real = Real<Fn>("mkstemp64");
    return WatchedMakeTemp(pattern, [&] { return real(pattern); });
}

extern "C" int mkostemp(char* pattern, int flags) {
    using Fn = int (*)(char*, int);
    static Fn real = Real<Fn>("mkostemp");
    return WatchedMakeTemp(pattern, [&] { return real(pattern, flags); });
}

extern "C" int mkostemp64(char* pattern, int flags) {
    using Fn = int (*)(char*, int);
    static Fn real = Real<Fn>("mkostemp64");
    return WatchedMakeTemp(pattern, [&] { return real(pattern, flags); });
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static WriteFn real = Real<WriteFn>("write");
    return WatchedWrite(fd, [&] { return real(fd, data, size); });
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    using Fn = ssize_t (*)(int, const void*, size_t, off_t);
    static Fn real = Real<Fn>("pwrite");
    return WatchedWrite(fd, [&] { return real(fd, data, size, offset); });
}

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
    using Fn = ssize_t (*)(int, const void*, size_t, off_t);
    static Fn real = Real<Fn>("pwrite64");
    return WatchedWrite(fd, [&] { return real(fd, data, size, offset); });
}

extern "C" ssize_t writev(int fd, const struct iovec* parts, int count) {
    using Fn = ssize_t (*)(int, const struct iovec*, int);
    static Fn real = Real<Fn>("writev");
    return WatchedWrite(fd, [&] { return real(fd, parts, count); });
}

extern "C" int fsync(int fd) {
    static CloseFn real = Real<CloseFn>("fsync");
    return WatchedSync(fd, [&] { return real(fd); });
}

extern "C" int fdatasync(int fd) {
    static CloseFn real = Real<CloseFn>("fdatasync");
    return WatchedSync(fd, [&] { return real(fd); });
}

extern "C" int flock(int fd, int operation) {
    using Fn = int (*)(int, int);
    static Fn real = Real<Fn>("flock");
    if (!IsWatchedFd(fd)) {
        return real(fd, operation);
    }
    BeforeStep("flock", FdName[fd]);
    int result = real(fd, operation);
    AfterStep("flock", FdName[fd]);
    return result;
}

extern "C" int close(int fd) {
    static CloseFn real = Real<CloseFn>("close");
    if (!IsWatchedFd(fd)) {
        return real(fd);
    }
    char name[NameLength];
    std::snprintf(name, sizeof name, "%s", FdName[fd]);
    BeforeStep("close", name);
    Watched[fd] = false;
    int result = real(fd);
    AfterStep("close", name);
    return result;
}

// An unlink through `real`: a step when the file lies in a watched directory.
template <typename Call> int WatchedUnlink(int dirFd, const char* path, Call real) {
    char name[NameLength];
    if (!Watching() || !NameInWatchedDirectory(dirFd, path, name)) {
        return real();
    }
    BeforeStep("unlink", name);
    int result = real();
    AfterStep("unlink", name);
    return result;
}

extern "C" int unlink(const char* path) {
    using Fn = int (*)(const char*);
    static Fn real = Real<Fn>("unlink");
    return WatchedUnlink(AT_FDCWD, path, [&] { return real(path); });
}

extern "C" int unlinkat(int dirFd, const char* path, int flags) {
    using Fn = int (*)(int, const char*, int);
    static Fn real = Real<Fn>("unlinkat");
    return WatchedUnlink(dirFd, path, [&] { return real(dirFd, path, flags); });
}

extern "C" int rename(const char* from, const char* to) {
    using Fn = int (*)(const char*, const char*);
    static Fn real = Real<Fn>("rename");
    return WatchedRename(AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

extern "C" int renameat(int fromDirFd, const char* from, int toDirFd, const char* to) {
    using Fn = int (*)(int, const char*, int, const char*);
    static Fn real = Real<Fn>("renameat");
    return WatchedRename(fromDirFd, from, toDirFd, to,
                         [&] { return real(fromDirFd, from, toDirFd, to); });
}

extern "C" int renameat2(int fromDirFd, const char* from, int toDirFd, const char* to,
                         unsigned int flags) {
    using Fn = int (*)(int, const char*, int, const char*, unsigned int);
    static Fn real = Real<Fn>("renameat2");
    return WatchedRename(fromDirFd, from, toDirFd, to,
                         [&] { return real(fromDirFd, from, toDirFd, to, flags); });
}
