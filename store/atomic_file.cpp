// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/atomic_file.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Links within links are followed this many times at most, as the kernel does.
constexpr int MaxLinkHops = 40;

static bool CopyPath(const char* from, char* out, size_t outSize) {
    size_t length = std::strlen(from);
    if (length >= outSize) {
        return false;
    }
    std::memcpy(out, from, length + 1);
    return true;
}

// The length of the directory part of `path`, without its last slash (0: no directory).
static size_t DirectoryLength(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? static_cast<size_t>(slash - path) : 0;
}

bool ResolveSavePath(const char* path, char* out, size_t outSize) {
    struct stat info;
    if (lstat(path, &info) != 0 || !S_ISLNK(info.st_mode)) {
        return CopyPath(path, out, outSize);
    }
    char resolved[PATH_MAX];
    if (realpath(path, resolved)) {
        return CopyPath(resolved, out, outSize);
    }
    // A link to a file not made yet: follow the links by hand to the missing name.
    char current[PATH_MAX];
    if (!CopyPath(path, current, sizeof current)) {
        return false;
    }
    for (int hop = 0; hop < MaxLinkHops; hop++) {
        if (lstat(current, &info) != 0 || !S_ISLNK(info.st_mode)) {
            break;
        }
        char target[PATH_MAX];
        ssize_t length = readlink(current, target, sizeof target - 1);
        if (length < 0) {
            break;
        }
        target[length] = '\0';
        char next[PATH_MAX];
        size_t directory = DirectoryLength(current);
        int written = (target[0] == '/' || directory == 0)
                          ? std::snprintf(next, sizeof next, "%s", target)
                          : std::snprintf(next, sizeof next, "%.*s/%s", static_cast<int>(directory),
                                          current, target);
        if (written < 0 || static_cast<size_t>(written) >= sizeof next) {
            return false;
        }
        std::memcpy(current, next, static_cast<size_t>(written) + 1);
    }
    return CopyPath(current, out, outSize);
}

static bool WriteAll(int fd, const unsigned char* data, int length) {
    while (length > 0) {
        ssize_t n = write(fd, data, static_cast<size_t>(length));
        if (n <= 0) {
            return false;
        }
        data += n;
        length -= static_cast<int>(n);
    }
    return true;
}

// The rename is durable only once the directory itself is on disk.
void SyncDirectoryOf(const char* path) {
    char directory[PATH_MAX];
    size_t length = DirectoryLength(path);
    if (length == 0) {
        std::snprintf(directory, sizeof directory, "%s", path[0] == '/' ? "/" : ".");
    } else {
        std::snprintf(directory, sizeof directory, "%.*s", static_cast<int>(length), path);
    }
    int fd = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

static mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0644 & ~mask;
}

int WriteTemporaryFile(const char* target, const unsigned char* bytes, int size, char* temporary,
                       size_t temporarySize) {
    // Guard: written in place, a crash or a full disk would destroy the old file.
    // Each save its own temporary name, so two saves at once never share a file.
    int written = std::snprintf(temporary, temporarySize, "%s.XXXXXX", target);
    if (written < 0 || static_cast<size_t>(written) >= temporarySize) {
        return 1;
    }
    int fd = mkstemp(temporary);
    if (fd < 0) {
        return 1;
    }
    // Guard: a short write or a failed sync would be reported as saved.
    bool saved = fchmod(fd, NewFileMode()) == 0 && WriteAll(fd, bytes, size) && fsync(fd) == 0;
    saved = (close(fd) == 0) && saved;
    if (!saved) {
        unlink(temporary);
        return 1;
    }
    return 0;
}

int ReplaceWithTemporaryFile(const char* temporary, const char* target) {
    if (std::rename(temporary, target) != 0) {
        unlink(temporary);
        return 1;
    }
    SyncDirectoryOf(target);
    return 0;
}

int SaveFileAtomically(const char* path, const unsigned char* bytes, int size) {
    char target[PATH_MAX];
    char temporary[PATH_MAX + 8];
    if (!ResolveSavePath(path, target, sizeof target) ||
        WriteTemporaryFile(target, bytes, size, temporary, sizeof temporary) != 0) {
        return 1;
    }
    return ReplaceWithTemporaryFile(temporary, target);
}

bool IsTemporaryOf(const char* name, const char* base) {
    size_t length = std::strlen(base);
    if (std::strncmp(name, base, length) != 0 || name[length] != '.' ||
        std::strlen(name) != length + 7) {
        return false;
    }
    for (size_t i = length + 1; i < length + 7; i++) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

void RemoveTemporariesOf(const char* directory, const char* base) {
    DIR* folder = opendir(directory);
    if (!folder) {
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        if (IsTemporaryOf(entry->d_name, base)) {
            char path[PATH_MAX];
            int written = std::snprintf(path, sizeof path, "%s/%s", directory, entry->d_name);
            if (written > 0 && static_cast<size_t>(written) < sizeof path) {
                unlink(path);
            }
        }
    }
    closedir(folder);
}
