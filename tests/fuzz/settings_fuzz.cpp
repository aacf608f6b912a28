// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// libFuzzer target: every input is written as "Quenvarix.his" in a scratch directory and
// loaded; any failed check aborts with its reason.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "tests/fuzz/settings_check.h"

static char ScratchDir[4096];

static void RemoveScratchDir() {
    unlink("Quenvarix.his");
    unlink("Quenvarix.his.lock");
    if (chdir("/") == 0) {
        rmdir(ScratchDir);
    }
}

// The scratch directory lies under $TMPDIR (default /tmp); on a memory file system the
// save's fsync costs nothing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = std::getenv("TMPDIR");
    std::snprintf(ScratchDir, sizeof ScratchDir, "%s/quenvarix-fuzz-XXXXXX",
                  base && *base ? base : "/tmp");
    if (!mkdtemp(ScratchDir) || chdir(ScratchDir) != 0) {
        std::perror("scratch directory");
        std::abort();
    }
    std::atexit(RemoveScratchDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const char* failure = CheckSettingsInput(data, size)) {
        std::fprintf(stderr, "settings check failed: %s\n", failure);
        std::abort();
    }
    return 0;
}
