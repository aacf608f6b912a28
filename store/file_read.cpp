// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/file_read.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileRead OpenFileToRead(const char* path, int* fd, size_t* size) {
    struct stat info;
    if (stat(path, &info) != 0) {
        return errno == ENOENT ? FileRead::Missing : FileRead::Refused;
    }
    // Guard: a named pipe or a device would block the program for ever, or never end.
    if (!S_ISREG(info.st_mode)) {
        return FileRead::Refused;
    }
    *fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*fd < 0) {
        return errno == ENOENT ? FileRead::Missing : FileRead::Refused;
    }
    // Guard: the name may have been replaced by something else since the stat.
    if (fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        close(*fd);
        return FileRead::Refused;
    }
    *size = static_cast<size_t>(info.st_size);
    return FileRead::Read;
}

bool ReadUpTo(int fd, unsigned char* buffer, size_t capacity, size_t* length) {
    *length = 0;
    while (*length < capacity) {
        ssize_t n = read(fd, buffer + *length, capacity - *length);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        *length += static_cast<size_t>(n);
    }
    return true;
}

FileRead ReadFileUpTo(const char* path, size_t limit, std::string* bytes) {
    bytes->clear();
    int fd = -1;
    size_t size = 0;
    FileRead opened = OpenFileToRead(path, &fd, &size);
    if (opened != FileRead::Read) {
        return opened;
    }
    // Guard: a huge (or sparse) file would take the memory and the time of a whole read.
    if (size > limit) {
        close(fd);
        return FileRead::Refused;
    }
    // One byte more than the file holds: a file that grew meanwhile is seen as too large.
    bytes->resize(size + 1);
    size_t length = 0;
    bool read = ReadUpTo(fd, reinterpret_cast<unsigned char*>(bytes->data()), size + 1, &length);
    close(fd);
    if (!read || length > size) {
        bytes->clear();
        return FileRead::Refused;
    }
    bytes->resize(length);
    return FileRead::Read;
}
