// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/front_end_state.h"

FrontEndRecord FrontEnd;

void ResetFrontEndState() {
    FrontEnd = FrontEndRecord();
}
