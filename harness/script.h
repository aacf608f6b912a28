// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The scripted platform layer: the seam (platform/platform.h) as the tests and the replay
// tool link it in place of SDL's own time, input and audio, never into the game binary.
// It runs on the script (script_state.h); what the replay tool needs besides is held
// behind headers of its own: the recording's input fed slot by slot (script_feed.h) and
// pictures of chosen frames (script_pictures.h). At the end of every frame it takes the
// frame watch's figures (frame_watch.h), and it keeps the steps of each play frame
// (frame_trace.h).
#pragma once

#include "harness/script_state.h"

// A fresh script: tick 0, frame 0, no input, full focus, empty logs (with room reserved,
// so that logging during play does not allocate), no feed, no pictures chosen, an empty
// frame trace.
void ScriptReset();
