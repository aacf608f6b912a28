// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/ball.h"
#include "game/bricks.h"
#include "levels/brick_codes.h"
#include "tests/ball_fixture.h"

#include <cmath>
#include <limits>
#include <tuple>

using Strings = std::vector<std::string>;

// The brick in row 5, column 6 covers x 112-127 and y 56-63 with both offsets 0.
class BrickCollision : public BallFixture {
  protected:
    void Reset() override {
        BallFixture::Reset();
        BricksLeft = 10;
        GameState.Score = 0;
        GameState.ScoreChanged = 0;
    }

    // The ball's brick test as the ball loop runs it.
    HitList Hit(Ball& ball) {
        HitList hits;
        CollideBallWithBricks(ball, hits);
        if (hits.Count > 0) {
            ResolveBrickHits(hits);
        }
        return hits;
    }

    using Entry = std::tuple<int, int, int>; // code, column, row
    static std::vector<Entry> Entries(const HitList& hits) {
        std::vector<Entry> entries;
        for (int i = 0; i < hits.Count; i++) {
            entries.emplace_back(hits.Hits[i].Code, hits.Hits[i].Column, hits.Hits[i].Row);
        }
        return entries;
    }
};

// A ball moving straight up (probe X + 4, Y + 1) or down (probe X + 4, Y + 6) into the
// brick at row 5, column 6, by the vertical test.
TEST_F(BrickCollision, EachKindOfBrickHitStraight) {
    struct Case {
        int32_t Code;
        int PowerBall;
        bool Down;
        int32_t After;
        bool Deflects;
        int Points;
        const char* Sound;
    };
    const Case cases[] = {
        {3, 0, false, 0, true, 10, "brick2.wav"},
        {3, 1, false, 0, false, 10, "brick2.wav"}, // the power ball goes through
        {BombBrick, 0, true, 0, true, 10, "brick2.wav"},
        {ToughBrick, 0, false, ToughBrickHit, true, 0, "brick1.wav"},
        {ToughBrick, 1, true, ToughBrickHit, false, 0, "brick1.wav"},
        {15, 0, false, 15, true, 0, "brick1.wav"}, // flashing: the hit changes nothing
        {SolidBrick, 0, false, SolidBrickHit, true, 0, "brick1.wav"},
        {SolidBrick, 1, false, SolidBrickHit, true, 0, "brick1.wav"},
        {25, 1, true, 25, true, 0, "brick1.wav"},
        {OneWayDownBrick, 0, false, OneWayDownBrick, false, 0, "brick1.wav"},
        {OneWayDownBrick, 0, true, OneWayDownBrick, true, 0, "brick1.wav"},
        {OneWayDownBrick, 1, true, OneWayDownBrick, true, 0, "brick1.wav"},
        {OneWayUpBrick, 0, false, OneWayUpBrick, true, 0, "brick1.wav"},
        {OneWayUpBrick, 1, false, OneWayUpBrick, true, 0, "brick1.wav"},
        {OneWayUpBrick, 0, true, OneWayUpBrick, false, 0, "brick1.wav"},
        {ArmouredBrick, 0, true, ArmouredBrickHit, true, 0, "brick1.wav"},
        {ArmouredBrick, 1, false, ArmouredBrickHit, false, 0, "brick1.wav"},
        {ArmouredTwoLeft, 0, false, ArmouredTwoLeftHit, true, 0, "brick1.wav"},
        {ArmouredOneLeft, 0, false, ArmouredOneLeftHit, true, 0, "brick1.wav"},
        {65, 0, false, 65, true, 0, "brick1.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code << " power " << c.PowerBall
                                        << (c.Down ? " down" : " up"));
        Reset();
        GameState.PowerBall = c.PowerBall;
        Brick(5, 6) = c.Code;
        Ball ball =
            c.Down ? Ball{112.0f, 50.5f, 0.0f, 2.0f, 0, 0} : Ball{112.0f, 62.0f, 0.0f, -2.0f, 0, 0};
        const Ball before = ball;
        const HitList hits = Hit(ball);
        EXPECT_EQ(Entries(hits), (std::vector<Entry>{{c.Code, 6, 5}}));
        EXPECT_EQ(hits.Direction, c.Down ? 1 : -1);
        EXPECT_EQ(Brick(5, 6), c.After);
        EXPECT_EQ(ball.VY, c.Deflects ? -before.VY : before.VY);
        // Moving down the probe lands on the brick's top row, moving up just below it.
        EXPECT_EQ(ball.Y, c.Deflects ? (c.Down ? 50.0f : 63.0f) : before.Y);
        EXPECT_EQ(ball.X, before.X);
        EXPECT_EQ(ball.VX, 0.0f);
        EXPECT_EQ(GameState.Score, c.Points);
        EXPECT_EQ(GameState.ScoreChanged, c.Points > 0 ? 1 : 0);
        EXPECT_EQ(BricksLeft, c.Points > 0 ? 9 : 10);
        EXPECT_EQ(Effects(), Strings{c.Sound});
    }
}

// Tough and armoured bricks with the drawing's countdown done by setting the codes.
TEST_F(BrickCollision, ToughAndArmouredBricksTakeTheirHits) {
    struct Step {
        int32_t Set; // the code the drawing has left in the cell (0: keep)
        int32_t After;
        int Score;
        int Left;
    };
    const std::vector<Step> tough = {{ToughBrick, ToughBrickHit, 0, 1},
                                     {14, 14, 0, 1}, // struck again while flashing
                                     {BrickAfterToughHits, 0, 10, 0}};
    const std::vector<Step> armoured = {
        {ArmouredBrick, ArmouredBrickHit, 0, 1},
        {ArmouredTwoLeft, ArmouredTwoLeftHit, 0, 1},
        {55, 55, 0, 1},
        {ArmouredOneLeft, ArmouredOneLeftHit, 0, 1},
        {BrickAfterToughHits, 0, 10, 0},
    };
    for (const auto& steps : {tough, armoured}) {
        Reset();
        BricksLeft = 1;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.Set);
            Brick(5, 6) = step.Set;
            Ball ball = {112.0f, 62.0f, 0.0f, -2.0f, 0, 0};
            Hit(ball);
            EXPECT_EQ(ball.VY, 2.0f);
            EXPECT_EQ(Brick(5, 6), step.After);
            EXPECT_EQ(GameState.Score, step.Score);
            EXPECT_EQ(BricksLeft, step.Left);
        }
    }
}

// Up and to the right onto the brick at (5, 6), the side cells (5, 5) and (6, 6) empty;
// or down and to the right.
TEST_F(BrickCollision, BrickMetOnlyAtItsCorner) {
    struct Case {
        int32_t Code;
        int PowerBall;
        bool Down;
        bool TurnsX, TurnsY;
        int32_t After;
    };
    const Case cases[] = {
        {4, 0, false, true, true, 0},
        {4, 1, false, false, false, 0},
        {SolidBrick, 1, false, true, true, SolidBrickHit},
        {OneWayDownBrick, 0, false, false, false, OneWayDownBrick}, // passes upward
        {OneWayDownBrick, 0, true, false, true, OneWayDownBrick},
        {OneWayUpBrick, 0, false, false, true, OneWayUpBrick},
        {OneWayUpBrick, 1, true, false, false, OneWayUpBrick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code << " power " << c.PowerBall
                                        << (c.Down ? " down" : " up"));
        Reset();
        GameState.PowerBall = c.PowerBall;
        Brick(5, 6) = c.Code;
        Ball ball =
            c.Down ? Ball{107.0f, 50.5f, 2.0f, 2.0f, 0, 0} : Ball{107.0f, 62.0f, 2.0f, -2.0f, 0, 0};
        const Ball before = ball;
        const HitList hits = Hit(ball);
        EXPECT_EQ(Entries(hits), (std::vector<Entry>{{c.Code, 6, 5}}));
        EXPECT_EQ(ball.VX, c.TurnsX ? -before.VX : before.VX);
        EXPECT_EQ(ball.VY, c.TurnsY ? -before.VY : before.VY);
        EXPECT_EQ(ball.X, before.X); // the position is never corrected at a corner
        EXPECT_EQ(ball.Y, before.Y);
        EXPECT_EQ(Brick(5, 6), c.After);
    }
}

TEST_F(BrickCollision, TwoBricksStruckInOneUpdateInTestOrder) {
    // Vertical cell (5, 5) holds a tough brick, horizontal cell (6, 6) a plain one. The
    // steeper ball tests vertically first, the flatter one horizontally first.
    struct Case {
        float VX;
        std::vector<Entry> Order;
        Strings Sounds;
    };
    const Case cases[] = {
        {2.0f, {{ToughBrick, 5, 5}, {4, 6, 6}}, {"brick1.wav", "brick2.wav"}},
        {3.0f, {{4, 6, 6}, {ToughBrick, 5, 5}}, {"brick2.wav", "brick1.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.VX);
        Reset();
        Brick(5, 5) = ToughBrick;
        Brick(6, 6) = 4;
        Brick(5, 6) = 7; // the corner cell is not tested when a side cell held a brick
        Ball ball = {107.0f, 62.0f, c.VX, -2.0f, 0, 0};
        EXPECT_EQ(Entries(Hit(ball)), c.Order);
        EXPECT_EQ(ball.X, 106.0f); // probe on the left column of (6, 6)
        EXPECT_EQ(ball.VX, -c.VX);
        EXPECT_EQ(ball.Y, 63.0f); // probe just below (5, 5)
        EXPECT_EQ(ball.VY, 2.0f);
        EXPECT_EQ(Brick(5, 5), ToughBrickHit);
        EXPECT_EQ(Brick(6, 6), 0);
        EXPECT_EQ(Brick(5, 6), 7);
        EXPECT_EQ(GameState.Score, 10);
        EXPECT_EQ(Effects(), c.Sounds);
    }
}

// A ball whose probe stays inside one cell finds that cell by both tests.
TEST_F(BrickCollision, SameCellListedTwice) {
    struct Case {
        int32_t Code;
        int32_t After;
        int Score;
        const char* Sound;
        bool Deflects;
    };
    const Case cases[] = {
        {5, 0, 10, "brick2.wav", true}, // broken once; the second entry finds it empty
        {ToughBrick, ToughBrickHit, 0, "brick1.wav", true},
        {OneWayDownBrick, OneWayDownBrick, 0, "brick1.wav", false}, // passing through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Reset();
        Brick(5, 6) = c.Code;
        Ball ball = {114.0f, 58.0f, 2.0f, -2.0f, 0, 0};
        EXPECT_EQ(Entries(Hit(ball)), (std::vector<Entry>{{c.Code, 6, 5}, {c.Code, 6, 5}}));
        EXPECT_EQ(Brick(5, 6), c.After);
        EXPECT_EQ(GameState.Score, c.Score);
        EXPECT_EQ(BricksLeft, c.Score > 0 ? 9 : 10);
        EXPECT_EQ(Effects(), Strings(2, c.Sound));
        EXPECT_EQ(ball.X, c.Deflects ? 106.0f : 114.0f);
        EXPECT_EQ(ball.Y, c.Deflects ? 63.0f : 58.0f);
    }
}

TEST_F(BrickCollision, WhileThePaddleExplodesBricksDeflectSilently) {
    GameState.PaddleExplosion = 5;
    Brick(5, 6) = 3;
    Ball ball = {112.0f, 62.0f, 0.0f, -2.0f, 0, 0};
    Hit(ball);
    EXPECT_EQ(ball.VY, 2.0f);
    EXPECT_EQ(ball.Y, 63.0f);
    EXPECT_EQ(Brick(5, 6), 3);
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_EQ(GameState.ScoreChanged, 0);
    EXPECT_EQ(BricksLeft, 10);

    Brick(5, 6) = ToughBrick;
    ball = {112.0f, 62.0f, 0.0f, -2.0f, 0, 0};
    Hit(ball);
    EXPECT_EQ(Brick(5, 6), ToughBrickHit);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(BrickCollision, DriftedFieldAndTheLeftWall) {
    // Offset 63: a ball at the left wall maps to column -3 and has no brick test at all.
    FieldOffsetX = 63;
    for (int cell = 0; cell < 21 * GridColumns; cell++) {
        BrickGrid[cell] = SolidBrick;
    }
    Ball ball = {16.0f, 62.0f, -2.0f, -2.0f, 0, 0};
    EXPECT_EQ(Hit(ball).Count, 0);
    EXPECT_EQ(ball.X, 16.0f);
    EXPECT_EQ(ball.VX, -2.0f);
    EXPECT_EQ(ball.VY, -2.0f);

    // Offset 10: X - 16 - 10 + 1 = -9 still gives column 0 (truncation toward zero).
    ClearBrickGrid();
    FieldOffsetX = 10;
    Brick(6, 0) = 1;
    ball = {16.0f, 62.0f, -2.0f, -2.0f, 0, 0};
    EXPECT_EQ(Entries(Hit(ball)), (std::vector<Entry>{{1, 0, 6}}));
    EXPECT_EQ(ball.X, 41.0f); // 16 + 10 + 0 - 1 + 16
    EXPECT_EQ(ball.VX, 2.0f);
    EXPECT_EQ(Brick(6, 0), 0);
}

// Positions far outside the grid, or not numbers at all, are never turned into a cell.
TEST_F(BrickCollision, PositionsOutsideTheGridAreNotTested) {
    for (int cell = 0; cell < GridCells; cell++) {
        BrickGrid[cell] = SolidBrick;
    }
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Ball balls[] = {
        {100.0f, 100.0f, 3e30f, 1.0f, 0, 0}, // the stall nudge lets VX grow without limit
        {100.0f, 100.0f, -inf, 1.0f, 0, 0},  {nan, 100.0f, 1.0f, 1.0f, 0, 0},
        {100.0f, 3e9f, 1.0f, 1.0f, 0, 0},    {100.0f, -20.0f, 1.0f, 1.0f, 0, 0},
        {221.5f, 100.0f, -2.0f, 1.0f, 0, 0}, // column 13 one frame back
    };
    for (Ball ball : balls) {
        SCOPED_TRACE(testing::Message() << ball.X << "," << ball.Y << " " << ball.VX);
        EXPECT_EQ(Hit(ball).Count, 0);
    }
    // Bounce zones from any position stay in the tables.
    for (float x : {-3e38f, 3e38f, inf, -inf, nan}) {
        Ball ball = {x, 212.0f, 0.0f, 1.0f, 0, 0};
        BounceVelocity(ball);
        EXPECT_FLOAT_EQ(std::fabs(ball.VX), 1.5f * 0.991f);
        EXPECT_EQ(ball.VY, -1.0f);
    }
}

TEST_F(BrickCollision, BallLoopTestsEachBallAgainstTheBricksLeftByTheOneBefore) {
    // Two balls rise into the same plain brick: the first breaks it and turns; the
    // second finds it gone and rises on.
    Brick(5, 6) = 2;
    AddBall(112.0f, 64.0f, 0.0f, -2.0f);
    AddBall(113.0f, 64.0f, 0.0f, -2.0f);
    UpdateBalls();
    EXPECT_EQ(Brick(5, 6), 0);
    EXPECT_EQ(BallAt(0).VY, 2.0f);
    EXPECT_EQ(BallAt(1).VY, -2.0f);
    EXPECT_EQ(GameState.Score, 10);

    // The power ball destroys a column of bricks one cell at a time without turning.
    Reset();
    GameState.PowerBall = 1;
    for (int row = 2; row <= 6; row++) {
        Brick(row, 6) = 1 + row;
    }
    AddBall(112.0f, 100.0f, 0.0f, -2.0f);
    int previousLeft = BricksLeft;
    for (int frame = 0; frame < 100 && BallAt(0).VY < 0.0f; frame++) {
        UpdateBalls();
        EXPECT_GE(BricksLeft, previousLeft - 1);
        previousLeft = BricksLeft;
    }
    EXPECT_EQ(BricksLeft, 5);
    EXPECT_EQ(GameState.Score, 50);
    EXPECT_LT(BallAt(0).Y, 20.0f); // turned by the ceiling, not by a brick
    Strings sounds(5, "brick2.wav");
    sounds.push_back("wall.wav");
    EXPECT_EQ(Effects(), sounds);
}

// A ball found inside a brick at the edge of the field (after a power ball, a wall bounce
// that makes its previous cell its current one, or the drifting field) is turned off it
// but not placed beyond the limits where the walls and the ceiling turn it.
TEST_F(BrickCollision, BallInsideAnEdgeBrickIsNotPushedIntoTheWall) {
    struct Case {
        int Row, Column;
        Ball Start;
        float X, Y; // the free placement would be 10, 223 and Y 10
    };
    const Case cases[] = {
        {7, 0, {18.0f, 74.0f, 1.0f, -1.0f, 0, 0}, 16.0f, 79.0f},
        {7, 12, {210.0f, 74.0f, -1.0f, -1.0f, 0, 0}, 216.0f, 79.0f},
        {0, 6, {112.0f, 12.0f, 0.0f, 1.0f, 0, 0}, 108.0f, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Row << "," << c.Column);
        Reset();
        Brick(c.Row, c.Column) = SolidBrick;
        Ball ball = c.Start;
        EXPECT_EQ(Hit(ball).Count, 2); // the same cell by both tests
        EXPECT_EQ(ball.X, c.X);
        EXPECT_EQ(ball.Y, c.Y);
        EXPECT_EQ(ball.VX, -c.Start.VX);
        EXPECT_EQ(ball.VY, -c.Start.VY);
    }
}
