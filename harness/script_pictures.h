// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Pictures kept by the scripted platform: the screen (the game's picture) as 8-bit RGB
// rows once the chosen frames have ended, and when asked also the display the present put
// it on (converted and enlarged), for the replay tool to save after the run.
#pragma once

#include <cstdint>
#include <vector>

struct ScriptPicture {
    int Frame;    // frames ended when it was taken
    bool Display; // the display rather than the picture
    int Width, Height;
    std::vector<uint8_t> Rgb;
};

struct ScriptPicturesState {
    std::vector<int> Frames;  // sorted; a frame listed twice is taken once
    bool WithDisplay = false; // the display too, after the picture of each frame
    std::vector<ScriptPicture> Taken;
};

extern ScriptPicturesState ScriptPictures;

// Takes the picture (and the display) now, when the frames ended so far are one of the chosen
// frames.
void TakePictureIfChosen();
