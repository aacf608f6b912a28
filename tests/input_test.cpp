#include "gfx/hit_test.h"
#include "gfx/screen.h"
#include "platform/input.h"
#include "platform/script.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

TEST(MouseInRect, HighResolutionDoublesTheRectangleAndExcludesItsBorder) {
    ScriptReset();
    ScreenHiRes = 1;
    struct {
        int x, y;
        bool inside;
    } cases[] = {{161, 301, true},  {319, 339, true},  {160, 320, false}, {320, 320, false},
                 {200, 300, false}, {200, 340, false}, {240, 320, true}};
    for (auto c : cases) {
        Script.MouseX = c.x;
        Script.MouseY = c.y;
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
    Script.TicksPerPoll = 1;
    EXPECT_EQ(WaitForKey(SDLK_p), 0);
    EXPECT_TRUE(Script.Events.empty()); // the queue is read to its end

    ScriptReset();
    ScriptQueueKey(0, SDLK_a);
    ScriptQueueQuit(0);
    ScriptQueueKey(0, SDLK_p);
    EXPECT_EQ(WaitForKey(SDLK_p), 1);
    EXPECT_EQ(Script.Events.size(), 1u); // returns at the quit at once
}

TEST(WaitForKey, AnyKeyEndsOnAKeyOrAQuit) {
    ScriptReset();
    SDL_Event release = {};
    release.type = SDL_KEYUP;
    ScriptQueueEvent(0, release);
    ScriptQueueKey(3, SDLK_z);
    ScriptQueueMotion(3);
    Script.TicksPerPoll = 1;
    EXPECT_EQ(WaitForKey(0), 0);
    EXPECT_TRUE(Script.Events.empty());

    ScriptReset();
    ScriptQueueQuit(0);
    ScriptQueueKey(0, SDLK_z);
    EXPECT_EQ(WaitForKey(0), 1);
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

    ScriptReset();
    ScriptQueueMotion(0);
    ScriptQueueKey(0, SDLK_a);
    EXPECT_EQ(DrainEvents(), 0);
    EXPECT_TRUE(Script.Events.empty());
}
