// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A headless player for the scripted platform: each frame it looks at what the screen
// shows (balls, bricks, capsule, debris) and answers with what a player has: the
// pointer's x, the left button, and a click to launch. It never writes the game's state.
//
// It meets every descending ball in the one frame the ball enters the paddle's band,
// choosing where on the paddle the ball lands so that the bounce sends it toward a brick
// that still needs hits (traced ahead through walls and unbreakable bricks with the
// game's own brick test), launches with a click aimed the same way, keeps clear of
// falling bombs, catches the capsules it likes and fires the gun under bricks. With no
// brick in sight of any bounce it steers the ball by how near each path comes to one
// along the open way; a game where no brick gives way for long is given up with Escape.
#pragma once

#include <SDL.h>

#include <cstdint>

struct AutoplayInput {
    int MouseX;
    Uint8 Buttons; // 1 while the left button is held
    bool Click;    // a left click for the launch-wait poll of this frame
};

// The autoplayer's own state back to its start; seed varies its tie-breaks.
void ResetAutoplayer(uint32_t seed);

// The input for the next play frame, from the game's state as it stands between frames.
AutoplayInput ChooseAutoplayInput();

// Hands the input to the scripted platform: the pointer and button for the frame's
// mouse read, and the click as an event due now.
void ApplyAutoplayInput(const AutoplayInput& input);

struct LevelRun {
    int LevelIndex;
    bool Cleared;
    int Frames;             // play frames over all games, set-up passes not counted
    int Games;              // games started (a new one after every game over)
    int LivesLost;          // over all games
    int Abandoned;          // games given up with Escape after a long time without progress
    const char* BrokenRule; // the first rule of the game's state broken after a frame
    int BrokenAt;           // and the frame (counted as Frames is)
    // The most play frames one ball in flight went without touching the paddle while
    // bricks that count were left, and the frame at which that stretch ended.
    int LongestAway;
    int LongestAwayAt;
    // The same for a ball that went without the paddle and without hitting a brick that
    // still needed hits: a ball trapped where it can do nothing.
    int LongestIdle;
    int LongestIdleAt;
};

// Plays a player's game that starts at levelIndex, chosen as a player would (the c key on
// the title arms the level choice, Left or Right to the level, Escape), until its bricks
// are all gone or frameBudget play frames are spent. A game that ends by losing every
// life is followed by a new one from the title at the same level (the high-score step in
// between is skipped), which starts its bricks afresh; so is a game given up with Escape
// after 5000 frames in which no brick gave way. The frames count across all of them. Needs the
// screen and a sheet (tests/support/fixture.h).
LevelRun PlayLevelUntilCleared(int levelIndex, int frameBudget, uint32_t seed = 1);

struct GameRun {
    int LevelsCleared;
    int Frames;
    int LivesLost;
    int Lap;        // LapCount at the end: 1 once the congratulations screen has passed
    int LevelIndex; // where the game stood at the end
    int LevelFrames[25];
    const char* BrokenRule; // the first rule of the game's state broken after a frame
    int BrokenAt;
};

// One player's game from the first level on, level after level as the game goes, until
// the last level is cleared and the congratulations screen has taken its key, or the
// lives are spent, or frameBudget play frames have passed.
GameRun PlayWholeGame(int frameBudget, uint32_t seed = 1);
