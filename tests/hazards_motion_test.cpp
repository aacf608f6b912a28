// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/hazards.h"
#include "game/level_layout.h"
#include "tests/objects_test_support.h"

#include <algorithm>

namespace {

// Checks how hazards enter through the gate and travel through the brick field. The gate update
// counts HazardTimer down, animates the gate and adds hazards at fixed timer values; the move step
// then drops them to Y 16 and steers them along walls and bricks. Both work on the global
// GameState and brick grid, so tests set these first and step frame by frame. The last test runs
// every level and checks rules that must hold in each frame.
class HazardMotionTest : public ObjectsTest {};

// One play frame of the gate and the hazards, in the frame's order.
void GateAndMove() {
    // The gate goes first, so a hazard also moves in the frame it spawns: it ends that frame at Y
    // 1.
    UpdateHazardGate();
    if (GameState.HazardCount > 0) {
        MoveHazards();
    }
}

TEST_F(HazardMotionTest, FirstLevelGateOpensAndAWaveOfThreeDropsIn) {
    LevelIndex = 0;
    // The timer drops by one a frame, so frame n ends at 705 - n. Hazards come at 48, 32 and 16,
    // which are frames 657, 673 and 689.
    GameState.HazardTimer = 705;
    std::vector<int> spawnFrames;
    int firstOpenFrame = 0;
    int leftGateAfter[3] = {};
    for (int frame = 1; frame <= 800; frame++) {
        const int before = GameState.HazardCount;
        GateAndMove();
        if (GameState.HazardCount > before) {
            spawnFrames.push_back(frame);
        }
        if (firstOpenFrame == 0 && GameState.GateFrame != 0) {
            firstOpenFrame = frame;
        }
        for (int i = 0; i < GameState.HazardCount; i++) {
            const Hazard& h = GameState.Hazards[i];
            // A hazard stays at Y 16 while it runs right, so only the first such frame is kept.
            // Slot i matches spawnFrames[i] because nothing is destroyed here. The first hazard
            // spawns at 657 and lands at 672, which counts as 16 frames.
            if (leftGateAfter[i] == 0 && h.Y == 16) {
                leftGateAfter[i] = frame - spawnFrames[i] + 1;
                EXPECT_EQ(h.DX, 1);
                EXPECT_EQ(h.DY, 0);
            }
        }
        // The gate opens one picture a frame from 642, stands at 16 from the first spawn to the
        // last, and closes again from 690, reaching 0 at 705.
        const int expectedGate = frame < 642   ? 0
                                 : frame < 657 ? frame - 641
                                 : frame < 690 ? 16
                                 : frame < 705 ? 705 - frame
                                               : 0;
        ASSERT_EQ(GameState.GateFrame, expectedGate) << "frame " << frame;
    }
    EXPECT_EQ(firstOpenFrame, 642);
    EXPECT_EQ(spawnFrames, (std::vector<int>{657, 673, 689}));
    for (int frames : leftGateAfter) {
        EXPECT_EQ(frames, 16);
    }
    EXPECT_EQ(GameState.HazardTimer, 0); // stays there while the wave lives
}

TEST_F(HazardMotionTest, WaveCutShortStaysShortAndTheNextWaitsItsDelay) {
    LevelIndex = 0;
    GameState.HazardTimer = 705;
    int most = 0;
    std::vector<int> spawnFrames;
    for (int frame = 1; frame <= 2100; frame++) {
        const int before = GameState.HazardCount;
        GateAndMove();
        if (GameState.HazardCount > before) {
            spawnFrames.push_back(frame);
        }
        if (frame == 660) {
            // The first hazard is hit before the second has come.
            DestroyHazard(0);
            // The field is empty again, so the full delay replaces the old countdown, which stood
            // at 45 with two spawns still to come.
            EXPECT_EQ(GameState.HazardTimer, 25 * 50 + 80);
            EXPECT_EQ(GameState.GateFrame, 0);
        }
        // The timer stands at 30 here, so a third spawn would fall at 16, in frame 1974. The list
        // of spawn frames below must not contain it.
        if (frame == 1960) {
            DestroyHazard(0); // two of the next wave are in: the third never comes
        }
        most = std::max(most, GameState.HazardCount);
    }
    // The next countdown reaches the first spawn time 1330 - 48 frames later.
    EXPECT_EQ(spawnFrames, (std::vector<int>{657, 660 + 1282, 660 + 1282 + 16}));
    EXPECT_EQ(GameState.HazardCount, 1);
    EXPECT_LE(most, 3);
}

TEST_F(HazardMotionTest, SpawnEndsAnExplosionStillShowingInItsSlot) {
    GameState.HazardCount = 1;
    // One update takes the timer to 32, the second spawn time. Slot 1 is the next free one and
    // still holds a burst with 10 frames to run, so every field has to be overwritten.
    GameState.HazardTimer = 33;
    GameState.Hazards[1] = {40, 90, -1, 0, 4, 10};
    UpdateHazardGate();
    EXPECT_EQ(GameState.HazardCount, 2);
    const Hazard& h = GameState.Hazards[1];
    EXPECT_EQ(h.X, 112);
    EXPECT_EQ(h.Y, 0);
    EXPECT_EQ(h.DX, 0);
    EXPECT_EQ(h.DY, 1);
    EXPECT_EQ(h.Step, 0);
    EXPECT_EQ(h.ExplodeTimer, 0);
}

struct MoveCase {
    const char* Name;
    Hazard Start;
    int Row, Column, Code; // one brick, or code 0 for an empty field
    Hazard End;
};

TEST_F(HazardMotionTest, OneFrameOfMovement) {
    // A wall turns the hazard down and moves it one pixel in the same frame, leaving Step alone. A
    // brick costs the frame: the position stays, the direction comes from the turn table at Step,
    // and Step advances, wrapping from 7 to 0. In the row probe case, row 13 begins at 16 + 13 * 8
    // = 120, which is 15 below the Y of 105 that the step would reach.
    const MoveCase cases[] = {
        {"drops through the gate", {50, 3, 0, 1, 0, 0}, 0, 0, 0, {112, 4, 0, 1, 0, 0}},
        {"last pixel of the drop", {112, 14, 0, 1, 0, 0}, 0, 0, 0, {112, 15, 0, 1, 0, 0}},
        {"leaves the gate moving right", {112, 15, 0, 1, 5, 0}, 0, 0, 0, {113, 16, 1, 0, 0, 0}},
        {"free", {100, 100, 1, 0, 2, 0}, 0, 0, 0, {101, 100, 1, 0, 2, 0}},
        {"right wall turns down", {207, 100, 1, 0, 2, 0}, 0, 0, 0, {207, 101, 0, 1, 2, 0}},
        {"left wall turns down", {17, 100, -1, 0, 2, 0}, 0, 0, 0, {17, 101, 0, 1, 2, 0}},
        {"bottom turns up", {100, 223, 0, 1, 3, 0}, 0, 0, 0, {100, 223, 0, -1, 3, 0}},
        {"top turns down", {100, 17, 0, -1, 3, 0}, 0, 0, 0, {100, 17, 0, 1, 3, 0}},
        {"blocked takes the turn", {100, 100, 1, 0, 3, 0}, 11, 6, 5, {100, 100, 0, 1, 4, 0}},
        {"turn table wraps", {100, 100, 1, 0, 7, 0}, 11, 6, 20, {100, 100, 0, -1, 0, 0}},
        {"row probe uses 15", {100, 104, 0, 1, 0, 0}, 13, 5, 1, {100, 104, 1, 0, 1, 0}},
        {"30 passes leftward", {100, 100, -1, 0, 0, 0}, 11, 5, 30, {99, 100, -1, 0, 0, 0}},
        {"30 stops rightward", {100, 100, 1, 0, 0, 0}, 11, 6, 30, {100, 100, 1, 0, 1, 0}},
        {"30 stops downward", {100, 100, 0, 1, 0, 0}, 12, 5, 30, {100, 100, 1, 0, 1, 0}},
        {"31 passes rightward", {100, 100, 1, 0, 0, 0}, 11, 6, 31, {101, 100, 1, 0, 0, 0}},
        {"31 stops leftward", {100, 100, -1, 0, 0, 0}, 11, 5, 31, {100, 100, 1, 0, 1, 0}},
        {"31 stops upward", {100, 100, 0, -1, 0, 0}, 10, 5, 31, {100, 100, 1, 0, 1, 0}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBrickGrid();
        Cell(c.Row, c.Column) = c.Code;
        GameState.HazardCount = 1;
        GameState.Hazards[0] = c.Start;
        MoveHazards();
        const Hazard& h = GameState.Hazards[0];
        EXPECT_EQ(h.X, c.End.X);
        EXPECT_EQ(h.Y, c.End.Y);
        EXPECT_EQ(h.DX, c.End.DX);
        EXPECT_EQ(h.DY, c.End.DY);
        EXPECT_EQ(h.Step, c.End.Step);
    }
}

TEST_F(HazardMotionTest, BlockedRightAfterTheGateWaitsAFrameThenTurnsDown) {
    Cell(1, 6) = 4; // the cell ahead of a hazard leaving the gate
    GameState.HazardCount = 1;
    GameState.Hazards[0] = {112, 15, 0, 1, 0, 0};
    // The landing at Y 16 is not probed, but the step right is, so X stays 112 instead of reaching
    // 113. The turn at Step 0 is right again and hits the same brick; the turn at Step 1 is down,
    // and only the third frame moves.
    const Hazard after[] = {{112, 16, 1, 0, 1, 0}, {112, 16, 0, 1, 2, 0}, {112, 17, 0, 1, 2, 0}};
    for (const Hazard& expected : after) {
        MoveHazards();
        const Hazard& h = GameState.Hazards[0];
        EXPECT_EQ(
            (std::vector<int>{h.X, h.Y, h.DX, h.DY, h.Step}),
            (std::vector<int>{expected.X, expected.Y, expected.DX, expected.DY, expected.Step}));
    }
}

// Whether a brick code stops a hazard whatever its direction.
bool Blocks(int32_t code) {
    // One-way bricks are left out because they let some directions through, so standing in one is
    // not by itself an error.
    return code != 0 && code != OneWayDownBrick && code != OneWayUpBrick;
}

// The point the probes sweep ahead of, as a brick cell (row * 13 + column).
int SweptCell(const Hazard& h) {
    // A hazard at 100, 100 gives row 93 / 8 = 11 and column 92 / 16 = 5, so cell 148.
    return (h.Y + 9 - 16) / 8 * GridColumns + (h.X + 8 - 16) / 16;
}

TEST_F(HazardMotionTest, OnEveryLevelHazardsStayInsideTheWallsAndOutOfBricks) {
    for (int level = 0; level < LevelCount; level++) {
        SCOPED_TRACE(level);
        ResetProgramState();
        LevelIndex = level;
        LoadLevelBricks(level);
        // The first update brings the timer to 48, so the wave starts in frame 0 rather than after
        // a long countdown.
        GameState.HazardTimer = 49;
        Hazard before[3] = {};
        for (int frame = 0; frame < 6000; frame++) {
            // Nothing is destroyed in this loop, so slot i holds the same hazard before and after
            // the frame and the two can be compared.
            std::copy(GameState.Hazards, GameState.Hazards + 3, before);
            GateAndMove();
            ASSERT_LE(GameState.HazardCount, 3);
            for (int i = 0; i < GameState.HazardCount; i++) {
                const Hazard& h = GameState.Hazards[i];
                if (h.Y < 16) {
                    ASSERT_EQ(h.X, 112);
                    continue;
                }
                ASSERT_TRUE(h.X >= 17 && h.X <= 207 && h.Y <= 223) << h.X << ", " << h.Y;
                // Movement is along one axis at a time, one pixel a frame.
                ASSERT_EQ(std::abs(h.DX) + std::abs(h.DY), 1);
                // A hazard moves only into cells its probe found free. The exceptions are
                // the unprobed landing below the gate and the turn at a side wall, which
                // moves it down one pixel in a wall column.
                const int cell = SweptCell(h);
                const int column = cell % GridColumns;
                const bool landed = before[i].Y < 16;
                if (!landed && cell != SweptCell(before[i]) && column > 0 && column < 12) {
                    ASSERT_FALSE(Blocks(BrickGrid[cell]))
                        << "frame " << frame << " at " << h.X << ", " << h.Y;
                }
            }
        }
    }
}

} // namespace
