// Pictures of the display kept by the scripted platform: the screen as 8-bit RGB rows
// once the chosen frames have ended, for the replay tool to save after the run.
#pragma once

#include <cstdint>
#include <vector>

struct ScriptPicture {
    int Frame; // frames ended when it was taken
    int Width, Height;
    std::vector<uint8_t> Rgb;
};

struct ScriptPicturesState {
    std::vector<int> Frames; // sorted; a frame listed twice is taken once
    std::vector<ScriptPicture> Taken;
};

extern ScriptPicturesState ScriptPictures;

// Takes the display now, when the frames ended so far are one of the chosen frames.
void TakePictureIfChosen();
