// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/hit_test.h"
#include "gfx/screen.h"
#include "harness/script.h"
#include "platform/input.h"
#include "platform/sdl_input.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

// Checks the input layer against a scripted platform: mouse reading and hit testing, the waiting
// and draining loops, and the translation of SDL events into the game's own. A test resets the
// script, queues events or sets the mouse, then calls the routine. What is left in the script's
// queue matters as much as the return value, since it shows where a loop stopped reading.
TEST(MouseInRect, HighResolutionDoublesTheRectangleAndExcludesItsBorder) {
    ScriptReset();
    ScreenHiRes = 1;
    // The rectangle 80, 150, 80, 20 becomes 160 to 320 by 300 to 340. A point on any edge is
    // outside, so 161, 301 is the first one inside.
    struct {
        int x, y;
        bool inside;
    } cases[] = {{161, 301, true},  {319, 339, true},  {160, 320, false}, {320, 320, false},
                 {200, 300, false}, {200, 340, false}, {240, 320, true}};
    for (auto c : cases) {
        Script.MouseX = c.x;
        Script.MouseY = c.y;
        // The hit test works on the position last read, so each change to the script needs a new
        // read before it counts.
        ReadMouse();
        EXPECT_EQ(MouseInRect(80, 150, 80, 20), c.inside) << c.x << "," << c.y;
    }
    ScreenHiRes = 0;
    Script.MouseX = 80;
    Script.MouseY = 160;
    ReadMouse();
    EXPECT_FALSE(MouseInRect(80, 150, 80, 20)); // on the left edge
    Script.MouseX = 81;
    ReadMouse();
    EXPECT_TRUE(MouseInRect(80, 150, 80, 20));
}

TEST(ReadMouse, KeepsOnlyTheLeftButton) {
    ScriptReset();
    // The mask has bits 1 and 4 set, and only the 1 may survive.
    Script.MouseButtons = SDL_BUTTON(1) | SDL_BUTTON(3);
    ReadMouse();
    EXPECT_EQ(MouseButtons, 1);
    Script.MouseButtons = SDL_BUTTON(3);
    ReadMouse();
    EXPECT_EQ(MouseButtons, 0);
}

// The P pause's wait: other keys are dropped, a close request ends it (and the pause
// ends the program).
TEST(WaitForKey, NamedKeyIgnoresOtherKeysAndEndsOnItOrAQuit) {
    ScriptReset();
    ScriptQueueKey(0, SDLK_a);
    ScriptQueueKey(0, SDLK_SPACE);
    ScriptQueueKey(5, SDLK_p);
    ScriptQueueKey(5, SDLK_b);
    // Time has to advance with the polls, or the keys queued for tick 5 would never fall due.
    Script.TicksPerPoll = 1;
    EXPECT_EQ(WaitForKey(KeyP), 0);
    EXPECT_TRUE(Script.Events.empty()); // the queue is read to its end

    ScriptReset();
    ScriptQueueKey(0, SDLK_a);
    ScriptQueueQuit(0);
    ScriptQueueKey(0, SDLK_p);
    EXPECT_EQ(WaitForKey(KeyP), 1);
    EXPECT_EQ(Script.Events.size(), 1u); // returns at the quit at once
}

TEST(WaitForKey, AnyKeyEndsOnAKeyOrAQuit) {
    ScriptReset();
    // A key release must not end the wait. Had it done so, the key queued for tick 3 would still
    // be in the queue at the check below.
    SDL_Event release = {};
    release.type = SDL_KEYUP;
    ScriptQueueEvent(0, release);
    ScriptQueueKey(3, SDLK_z);
    ScriptQueueMotion(3);
    Script.TicksPerPoll = 1;
    EXPECT_EQ(WaitForKey(AnyKey), 0);
    EXPECT_TRUE(Script.Events.empty());

    ScriptReset();
    ScriptQueueQuit(0);
    ScriptQueueKey(0, SDLK_z);
    EXPECT_EQ(WaitForKey(AnyKey), 1);
    EXPECT_EQ(Script.Events.size(), 1u); // returns at the quit at once
}

TEST(DrainEvents, StopsAtQuitOrOneEventAfterAKeyRelease) {
    ScriptReset();
    ScriptQueueMotion(0);
    ScriptQueueQuit(0);
    ScriptQueueMotion(0);
    EXPECT_EQ(DrainEvents(), 1);
    EXPECT_EQ(Script.Events.size(), 1u);

    ScriptReset();
    ScriptQueueKey(0, SDLK_a, SDL_KEYUP);
    ScriptQueueQuit(0); // read and dropped as the event after the release
    ScriptQueueMotion(0);
    EXPECT_EQ(DrainEvents(), 0);
    EXPECT_EQ(Script.Events.size(), 1u);

    // A key press, unlike a release, does not stop the drain, so nothing stays behind.
    ScriptReset();
    ScriptQueueMotion(0);
    ScriptQueueKey(0, SDLK_a);
    EXPECT_EQ(DrainEvents(), 0);
    EXPECT_TRUE(Script.Events.empty());
}

// The seam's one translation, which the real and the scripted platform share.
TEST(TranslateSdlEvent, GivesTheGameItsOwnKeysButtonsFocusAndQuit) {
    // Letters arrive as SDL's lower-case symbols and become upper-case keys. Keys that type
    // nothing give character 0, and so do symbols the game does not know.
    struct {
        SDLKey sym;
        InputKey key;
        char typed;
    } keys[] = {{SDLK_ESCAPE, KeyEscape, 0},
                {SDLK_SPACE, KeySpace, ' '},
                {SDLK_p, KeyP, 'P'},
                {SDLK_c, KeyC, 'C'},
                {SDLK_d, KeyD, 'D'},
                {SDLK_w, KeyW, 'W'},
                {SDLK_a, InputKey('A'), 'A'},
                {SDLK_z, InputKey('Z'), 'Z'},
                {SDLK_0, InputKey('0'), '0'},
                {SDLK_9, InputKey('9'), '9'},
                {SDLK_LEFT, KeyLeft, 0},
                {SDLK_RIGHT, KeyRight, 0},
                {SDLK_BACKSPACE, KeyBackspace, 0},
                {SDLK_UP, KeyUnknown, 0},
                {SDLK_KP1, KeyUnknown, 0},
                {SDLK_RETURN, KeyUnknown, 0}};
    for (auto k : keys) {
        InputEvent down = TranslateSdlEvent(ScriptKeyEvent(k.sym, SDL_KEYDOWN));
        EXPECT_EQ(down.Type, InputKeyDown) << k.sym;
        EXPECT_EQ(down.Key, k.key) << k.sym;
        EXPECT_EQ(KeyCharacter(down.Key), k.typed) << k.sym;
        // The release must name the same key as the press, or code that tracks held keys would
        // miss it.
        InputEvent up = TranslateSdlEvent(ScriptKeyEvent(k.sym, SDL_KEYUP));
        EXPECT_EQ(up.Type, InputKeyUp) << k.sym;
        EXPECT_EQ(up.Key, k.key) << k.sym;
    }

    InputEvent click = TranslateSdlEvent(ScriptClickEvent(3));
    EXPECT_EQ(click.Type, InputButtonDown);
    // The button number passes through unfiltered here, whereas ReadMouse drops all but the left
    // one.
    EXPECT_EQ(click.Button, 3);
    SDL_Event release = ScriptClickEvent(1);
    // SDL_Event is a union whose variants all begin with the type, so both names refer to the same
    // field.
    release.type = release.button.type = SDL_MOUSEBUTTONUP;
    EXPECT_EQ(TranslateSdlEvent(release).Type, InputButtonUp);
    EXPECT_EQ(TranslateSdlEvent(release).Button, LeftButton);
    EXPECT_EQ(TranslateSdlEvent(ScriptMotionEvent()).Type, InputMotion);
    EXPECT_EQ(TranslateSdlEvent(ScriptQuitEvent()).Type, InputQuit);

    SDL_Event focus = {};
    focus.type = focus.active.type = SDL_ACTIVEEVENT;
    focus.active.gain = 0;
    focus.active.state = SDL_APPMOUSEFOCUS;
    InputEvent lost = TranslateSdlEvent(focus);
    EXPECT_EQ(lost.Type, InputFocus);
    EXPECT_EQ(lost.Gained, 0);
    EXPECT_EQ(lost.Focus, FocusMouse);

    // An event the game has no use for still comes up, as one event a poll takes.
    SDL_Event expose = {};
    expose.type = SDL_VIDEOEXPOSE;
    EXPECT_EQ(TranslateSdlEvent(expose).Type, InputOther);
    // The state is a set of flags, so several can be translated in one call.
    EXPECT_EQ(TranslateAppState(SDL_APPINPUTFOCUS | SDL_APPACTIVE), FocusInput | FocusActive);
}
