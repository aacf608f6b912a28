// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The front end's state: one record, drawn from by its screens and changed only by the
// loop's entry (front_end.cpp) and by the file that reads its input and decides
// (front_end_input.cpp).
#pragma once

enum FrontScreenId { FrontTitle, FrontHighScores, FrontCredits, FrontOptions };

constexpr int OptionRows = 6;

// What the mouse points at this frame.
enum FrontItem {
    NoItem,
    OptionsButton, // on the title
    StartButton,
    FirstOptionRow, // on the options screen: the six rows in order, then OK
    LastOptionRow = FirstOptionRow + OptionRows - 1,
    OkButton,
};

// Row n (1-6) of the options screen as an item, and back.
constexpr FrontItem OptionRowItem(int row) {
    return static_cast<FrontItem>(FirstOptionRow + row - 1);
}
constexpr int OptionRowOf(FrontItem item) {
    return item - FirstOptionRow + 1;
}

struct FrontEndRecord {
    int IdleFrames = 0;                // frames since the last input event of any kind
    FrontScreenId Screen = FrontTitle; // the screen shown this frame
    FrontItem Hover = NoItem;          // the item under the mouse this frame
    bool ClickPending = false;         // a left-button press arrived this frame
    int StartAnim = 0;                 // 0, or frames since START was chosen (1-16)
    int OptionsAnim = 0;   // 0, or frames since OPTIONS was chosen; 16 while options are open
    int OkAnim = 0;        // 0, or frames since OK was chosen (1-16)
    int RefusalFrames = 0; // frames left of the table shown for a refused key 1-8
};

extern FrontEndRecord FrontEnd;

constexpr int DemoIdleFrames = 900; // 18 seconds without input start the demo
constexpr int ScreenPeriodFrames = 200;
constexpr int ChoiceFrames = 15; // a chosen button collapses over this many frames

// The front end's state back to its program-start values.
void ResetFrontEndState();
