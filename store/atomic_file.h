// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Replacing a file so that it is always either the old file or the new one, whole.
#pragma once

#include <cstddef>

// The file a save to `path` replaces: `path` itself, or, when it is a symbolic link, the
// file the link leads to (followed to the end, even when that file does not exist yet).
// Returns false when the result does not fit in `out`.
bool ResolveSavePath(const char* path, char* out, size_t outSize);

// Writes `bytes` to a temporary file of its own in the directory of the resolved `path`,
// syncs it, renames it over the file and syncs the directory. On any failure the old file
// stays as it was and the temporary file is removed. Returns 0 on success, else 1.
int SaveFileAtomically(const char* path, const unsigned char* bytes, int size);

// The two steps of SaveFileAtomically, for a caller with work between them. The first
// writes and syncs a new temporary file beside `target` (already resolved) and puts its
// name in `temporary`; the second renames it over `target` (removing it on failure) and
// syncs the directory. Each returns 0 on success, else 1.
int WriteTemporaryFile(const char* target, const unsigned char* bytes, int size, char* temporary,
                       size_t temporarySize);
int ReplaceWithTemporaryFile(const char* temporary, const char* target);

// Syncs the directory that holds `path`, so that a rename or a new entry in it (a file
// or a directory just made) is on disk.
void SyncDirectoryOf(const char* path);

// Whether `name` is a temporary file of WriteTemporaryFile for a file named `base`
// ("base.XXXXXX", six letters or digits).
bool IsTemporaryOf(const char* name, const char* base);

// Removes from `directory` every temporary file of a file named `base` that a save ended
// by a kill left behind. The caller holds the lock its saves take, so none is in use.
void RemoveTemporariesOf(const char* directory, const char* base);
