// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Reading a file that comes from outside (the settings file, a recording): opened without
// blocking, a regular file only, its size bounded, every read error a refusal.
#pragma once

#include <cstddef>
#include <string>

enum class FileRead {
    Missing, // no file of that name
    Refused, // not a regular file, too large, or a read error
    Read,
};

// Opens `path` for reading: only a regular file, checked before the open (a named pipe or
// a device is never opened) and again on the open descriptor. Returns Read with the
// descriptor in *fd and the file's size in *size.
FileRead OpenFileToRead(const char* path, int* fd, size_t* size);

// Reads from `fd` until `capacity` bytes or the end of the file; false on a read error.
bool ReadUpTo(int fd, unsigned char* buffer, size_t capacity, size_t* length);

// The whole of a regular file of at most `limit` bytes into *bytes; a larger file (or one
// that grows past the limit while it is read) is Refused.
FileRead ReadFileUpTo(const char* path, size_t limit, std::string* bytes);
