// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/support/alloc_counter.h"

#include "harness/script.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr int KeptAllocations = 8;

// Filled from inside the allocator, so the records are fixed arrays: a growing container would
// allocate and re-enter Note. Count goes on past KeptAllocations; the arrays hold just the first
// eight.
struct Counter {
    std::atomic<bool> Armed{false};
    int From = 0;
    int Until = 0;
    std::atomic<long> Count{0};
    int Frames[KeptAllocations] = {};
    size_t Sizes[KeptAllocations] = {};
};

Counter Allocations;

void Note(size_t size) {
    // The stretch is half-open: with From 10 and Until 12, frames 10 and 11 count and frame 12
    // does not.
    if (!Allocations.Armed.load(std::memory_order_relaxed) || Script.Frame < Allocations.From ||
        Script.Frame >= Allocations.Until) {
        return;
    }
    // fetch_add hands each caller its own n, so two threads never write the same slot.
    long n = Allocations.Count.fetch_add(1);
    if (n < KeptAllocations) {
        Allocations.Frames[n] = Script.Frame;
        Allocations.Sizes[n] = size;
    }
}

} // namespace

void CountAllocationsBetweenFrames(int from, int until) {
    // Disarmed while the bounds and count change, so that Note does not count against a half-set
    // stretch; arming comes last.
    Allocations.Armed = false;
    Allocations.From = from;
    Allocations.Until = until;
    Allocations.Count = 0;
    Allocations.Armed = true;
}

void StopCountingAllocations() {
    Allocations.Armed = false;
}

long AllocationsCounted() {
    return Allocations.Count;
}

std::string FirstAllocations() {
    std::string out;
    // Read once, before the string's own growth can add to the count. With 11 counted, the loop
    // still stops after 8 lines.
    long n = Allocations.Count;
    for (long i = 0; i < n && i < KeptAllocations; i++) {
        out += "frame " + std::to_string(Allocations.Frames[i]) + ": " +
               std::to_string(Allocations.Sizes[i]) + " bytes\n";
    }
    return out;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc and operator new; its allocator calls this hook for every
// allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t size) {
    Note(size);
}
#else
// glibc's own allocator under the counting entry points: operator new, SDL and the C
// library all allocate through these.
extern "C" {
// The wrappers must forward to these names; calling malloc from within malloc would recurse
// without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) {
    Note(size);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Note(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    // Notes the whole new size, not the growth: going from 64 to 96 bytes records 96.
    Note(size);
    return __libc_realloc(p, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    Note(size);
    return __libc_memalign(alignment, size);
}
void* memalign(size_t alignment, size_t size) {
    Note(size);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    Note(size);
    void* p = __libc_memalign(alignment, size);
    if (!p) {
        // Failure is reported by the return value, and *out is left untouched.
        return ENOMEM;
    }
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}
#endif
