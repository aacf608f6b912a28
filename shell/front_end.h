// The front end: the title entry and the loop of the title, high-score, credits and
// options screens, until a game or a demo follows.
#pragma once

enum FrontScreenId { FrontTitle, FrontHighScores, FrontCredits, FrontOptions };

extern int IdleFrames;            // frames since the last input event of any kind
extern FrontScreenId FrontScreen; // the screen shown this frame
extern int HoverItem;             // title: 1 OPTIONS, 2 START; options: 1-6 the rows, 7 OK; 0 none
extern int ClickPending;          // a left-button press arrived this frame
extern int StartAnim;             // 0, or frames since START was chosen (1-16)
extern int OptionsAnim; // 0, or frames since OPTIONS was chosen; 16 while options are open
extern int OkAnim;      // 0, or frames since OK was chosen (1-16)

constexpr int DemoIdleFrames = 900; // 18 seconds without input start the demo
constexpr int ScreenPeriodFrames = 200;
constexpr int HighScorePageStart = 2 * ScreenPeriodFrames; // the idle count the table shows from
constexpr int ChoiceFrames = 15; // a chosen button collapses over this many frames

// Resets the counters and the scroll, shows the cursor, tints the sheet for level 0 and
// redraws the right and top walls into both buffers.
void EnterTitle();

// One frame of the front end: one event, the background, the chosen screen, PaceFrame.
void RunFrontEndFrame();

// The title entry, then frames until START (or the c key) has collapsed, the idle demo is
// due or a key 1-8 has asked for a replay. Escape and a window close end the program after saving
// the settings.
void RunFrontEnd();

// The front end's counters back to their program-start values.
void ResetFrontEndState();
