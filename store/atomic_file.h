// Writing a file so that it is either the old one or the whole new one, whatever happens
// during the write: a temporary file in the same directory, synced, renamed over it.
#pragma once

#include <cstddef>

// Returns false (the old file untouched, no temporary left) when any step fails.
bool SaveFileAtomically(const char* path, const void* data, size_t size);
