#include "store/atomic_file.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

static bool WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The directory's entry of the rename reaches the disk too.
static void SyncDirectoryOf(const char* path) {
    char dir[4096];
    const char* slash = std::strrchr(path, '/');
    if (!slash) {
        std::snprintf(dir, sizeof dir, ".");
    } else {
        std::snprintf(dir, sizeof dir, "%.*s", static_cast<int>(slash - path), path);
    }
    int fd = open(dir, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool SaveFileAtomically(const char* path, const void* data, size_t size) {
    char tempName[4096];
    if (std::snprintf(tempName, sizeof tempName, "%s.new", path) >=
        static_cast<int>(sizeof tempName)) {
        return false;
    }
    int fd = open(tempName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    bool written = WriteAll(fd, static_cast<const unsigned char*>(data), size) && fsync(fd) == 0;
    written = (close(fd) == 0) && written;
    if (!written || std::rename(tempName, path) != 0) {
        unlink(tempName);
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}
