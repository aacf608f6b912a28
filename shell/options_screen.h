// The options screen: six toggles and OK.
#pragma once

#include <cstdint>

constexpr int OptionRows = 6;
constexpr int OptionOkItem = 7;

// Row n (1-6): its top edge, and its label for the field's current value.
constexpr int OptionRowY(int row) {
    return 58 + 24 * (row - 1);
}
const char* OptionLabel(int row);

// A flipped option: |v - 1|, so 0 and 1 swap and any other value stays on.
int32_t FlipOption(int32_t value);

// The frame, the panel and its figures, into both buffers of a newly opened screen.
void RedrawFrameAndPanel();

// Draws the rows and OK and acts on the frame's click.
void RunOptionsScreen();
