// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "harness/invariants.h"

#include "game/ball.h"
#include "game/capsule.h"
#include "game/debris.h"
#include "game/exit_door.h"
#include "game/game_state.h"
#include "game/hazards.h"
#include "game/level_setup.h"
#include "game/lives.h"
#include "game/paddle.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "platform/pacer.h"

#include <cmath>
#include <cstdio>

namespace {

char Message[200];

const char* Say(const char* format, const char* name, double value, int index = -1) {
    if (index >= 0) {
        std::snprintf(Message, sizeof Message, format, name, index, value);
    } else {
        std::snprintf(Message, sizeof Message, format, name, value);
    }
    return Message;
}

const char* Range(const char* name, int32_t value, int32_t lo, int32_t hi) {
    if (value >= lo && value <= hi) {
        return nullptr;
    }
    std::snprintf(Message, sizeof Message, "%s is %d, outside %d..%d", name, value, lo, hi);
    return Message;
}

const char* InRange(const char* name, int index, float value, double lo, double hi) {
    if (std::isfinite(value) && value >= lo && value <= hi) {
        return nullptr;
    }
    std::snprintf(Message, sizeof Message, "%s %d is %.3f, outside %.3f..%.3f", name, index,
                  static_cast<double>(value), lo, hi);
    return Message;
}

// A brick counted in BricksLeft when its level started keeps counting until it is
// destroyed as a code 1-9 brick: tough bricks 10 -> 19..11 -> 2, armoured bricks
// 40 -> 69..61 -> 60 -> 59..51 -> 50 -> 49..41 -> 2. The layouts start armoured bricks
// at 40 only, so every cell holding one of these codes is still to be destroyed.
bool StillToDestroy(int32_t code) {
    return (code >= 1 && code <= 19) || (code >= ArmouredBrick && code <= ArmouredBrickHit);
}

// What a piece is and shows: a plain brick's colour, or a marker's combo and step.
const char* CheckDebrisKind(const DebrisPiece& d) {
    switch (d.Kind) {
    case DebrisKind::BrickPiece:
        return Range("debris Colour", d.Colour, FirstPlainBrick, LastPlainBrick);
    case DebrisKind::BombPiece:
        return nullptr;
    case DebrisKind::ScoreMarker: {
        const char* fault = Range("debris Combo", d.Combo, 1, LongestCombo);
        return fault ? fault : Range("debris MarkerStep", d.MarkerStep, 0, MarkerSteps);
    }
    }
    return Range("debris Kind", static_cast<int32_t>(d.Kind), 0, 2);
}

// Highest x of a brick cell's left edge: column 12 with the field drifted fully right.
constexpr int FieldRightmostX = PlayLeft + 63 + BrickCellWidth * (GridColumns - 1);

const char* CheckCounts() {
    const GameStateRecord& s = GameState;
    const char* fault = nullptr;
    if ((fault = Range("BallCount", s.BallCount, FrameCounter > 0 ? 1 : 0, MaxBalls)) ||
        (fault = Range("ShotCount", s.ShotCount, 0, MaxShots)) ||
        (fault = Range("HazardCount", s.HazardCount, 0, MaxHazards)) ||
        (fault = Range("DebrisCount", s.DebrisCount, 0, MaxDebris)) ||
        (fault = Range("CapsuleKind", s.CapsuleKind, 0, CapsuleGun)) ||
        (fault = Range("CatchCombo", s.CatchCombo, 0, LongestCombo)) ||
        (fault = Range("Lives", s.Lives, 0, 99)) ||
        (fault = Range("Score", s.Score, 0, INT32_MAX)) ||
        (fault = Range("LapCount", s.LapCount, 0, INT32_MAX)) ||
        (fault =
             Range("LevelIndex", LevelIndex, 0, BricksLeft == 0 ? LevelCount : LevelCount - 1)) ||
        (fault = Range("FieldOffsetX", FieldOffsetX, 0, 63)) ||
        (fault = Range("FieldOffsetY", FieldOffsetY, 0, 47)) ||
        (fault = Range("LevelIntroTimer", s.LevelIntroTimer, 0, LevelIntroFrames)) ||
        (fault = Range("LaunchTimer", s.LaunchTimer, 0, LaunchWaitFrames)) ||
        (fault = Range("GameOverTimer", s.GameOverTimer, 0, GameOverFrames)) ||
        (fault = Range("StallCounter", s.StallCounter, 0, 1000)) ||
        (fault = Range("PaddleY", s.PaddleY, PaddleHeightY, PaddleHeightY)) ||
        (fault = Range("PaddleWidth", s.PaddleWidth, NarrowestPaddle, WidestPaddle)) ||
        (fault = Range("PaddleTargetWidth", s.PaddleTargetWidth, NarrowestPaddle, WidestPaddle)) ||
        (fault = Range("Gun", s.Gun, 0, GunMountedStep)) ||
        (fault = Range("ExitDoor", s.ExitDoor, 0, ExitDoorShutStep)) ||
        (fault = Range("PaddleExplosion", s.PaddleExplosion, 0, PaddleExplosionFrames)) ||
        (fault = Range("PaddleDip", s.PaddleDip, 0, DeepestDip)) ||
        (fault = Range("PowerBallTimer", s.PowerBallTimer, 0, PowerBallFrames)) ||
        (fault = Range("HazardTimer", s.HazardTimer, 0, 25 * 50 + 80)) ||
        (fault = Range("GateFrame", s.GateFrame, 0, GateOpen))) {
        return fault;
    }
    if ((FieldStepX != 1 && FieldStepX != -1) || (FieldStepY != 1 && FieldStepY != -1)) {
        return "FieldStepX or FieldStepY is not +1 or -1";
    }
    if (!std::isfinite(s.BallSpeed) || s.BallSpeed <= 0) {
        return Say("%s is %.3f, not a positive speed", "BallSpeed", s.BallSpeed);
    }
    if (!std::isfinite(SpeedFactor) || SpeedFactor <= 0) {
        return Say("%s is %.3f, not a positive factor", "SpeedFactor", SpeedFactor);
    }
    if (FrameCounter > 0 && (s.PaddleX < PlayLeft || s.PaddleX + s.PaddleWidth > 250)) {
        // The paddle leaving through the exit door stops at 248 - w; it may grow by one
        // 2-pixel step in the same frame.
        return Say("%s is %.0f, outside the playfield and the exit door", "PaddleX", s.PaddleX);
    }
    return nullptr;
}

const char* CheckBalls(float f) {
    const GameStateRecord& s = GameState;
    for (int i = 0; i < s.BallCount; i++) {
        const Ball& b = s.Balls[i];
        if (!std::isfinite(b.VX) || !std::isfinite(b.VY)) {
            return Say("%s %d has a velocity that is not finite", "ball", 0, i);
        }
        // A wall bounce takes the ball back by the step it moved; a ball that starts a
        // frame outside (released from the paddle's right end at 217) ends it there.
        double slackX = std::fabs(b.VX) * f + 1;
        double slackY = std::fabs(b.VY) * f + 1;
        const char* fault =
            InRange("ball X", i, b.X, BallLeftLimit - slackX, BallRightLimit + slackX);
        if (fault) {
            return fault;
        }
        // Only the last ball, falling while the paddle explodes, goes below the bottom.
        bool falling = s.BallCount == 1 && s.PaddleExplosion != 0;
        if ((fault = InRange("ball Y", i, b.Y, BallTopLimit - slackY,
                             falling ? 1e9 : FallenOutBelow))) {
            return fault;
        }
    }
    return nullptr;
}

const char* CheckPieces(float f) {
    const GameStateRecord& s = GameState;
    const char* fault = nullptr;
    for (int i = 0; i < s.ShotCount; i++) {
        if ((fault = InRange("shot X", i, static_cast<float>(s.Shots[i].X), PlayLeft, 248)) ||
            (fault = InRange("shot Y", i, static_cast<float>(s.Shots[i].Y), PlayTop, 208))) {
            return fault;
        }
    }
    for (int i = 0; i < MaxHazards; i++) {
        const Hazard& z = s.Hazards[i];
        if ((fault = Range("hazard ExplodeTimer", z.ExplodeTimer, 0, HazardExplosionFrames))) {
            return fault;
        }
        if (i >= s.HazardCount) {
            continue;
        }
        if ((fault = InRange("hazard X", i, static_cast<float>(z.X), PlayLeft, 208)) ||
            (fault = InRange("hazard Y", i, static_cast<float>(z.Y), 0, 224)) ||
            (fault = Range("hazard DX", z.DX, -1, 1)) ||
            (fault = Range("hazard DY", z.DY, -1, 1)) ||
            (fault = Range("hazard Step", z.Step, 0, 7))) {
            return fault;
        }
    }
    for (int i = 0; i < s.DebrisCount; i++) {
        const DebrisPiece& d = s.Debris[i];
        // A piece starts at a brick's corner and rises at most about 6 pixels (a shot's
        // -1.5 against the gain of at least 0.18 per frame); a score marker rises about
        // 18 pixels from the paddle before it expires.
        if ((fault = CheckDebrisKind(d)) ||
            (fault = InRange("debris X", i, static_cast<float>(d.X), PlayLeft, FieldRightmostX)) ||
            (fault = InRange("debris Y", i, d.Y, PlayTop - 6.0 * f, FallenOutBelow)) ||
            (fault = InRange("debris VY", i, d.VY, -1e6, 1e6))) {
            return fault;
        }
    }
    if (s.CapsuleKind != 0) {
        bool falling = s.PaddleExplosion != 0;
        if ((fault = InRange("capsule X", 0, static_cast<float>(s.CapsuleX), PlayLeft,
                             FieldRightmostX)) ||
            (fault =
                 InRange("capsule Y", 0, s.CapsuleY, PlayTop, falling ? 1e9 : FallenOutBelow))) {
            return fault;
        }
    }
    return nullptr;
}

const char* CheckBricksLeft() {
    if (BricksLeft < 0) {
        return Range("BricksLeft", BricksLeft, 0, GridCells);
    }
    // 0 ends the level after this frame, also with bricks left when the paddle took
    // the exit door.
    if (BricksLeft == 0) {
        return nullptr;
    }
    int32_t count = 0;
    for (int32_t code : BrickGrid) {
        count += StillToDestroy(code) ? 1 : 0;
    }
    if (count != BricksLeft) {
        std::snprintf(Message, sizeof Message,
                      "BricksLeft is %d but %d bricks in the grid are still to destroy", BricksLeft,
                      count);
        return Message;
    }
    return nullptr;
}

} // namespace

const char* CheckGameInvariants(float stepFactor) {
    float f = stepFactor > 1.0f ? stepFactor : 1.0f;
    const char* fault = nullptr;
    if ((fault = CheckCounts()) || (fault = CheckBalls(f)) || (fault = CheckPieces(f)) ||
        (fault = CheckBricksLeft())) {
        return fault;
    }
    return nullptr;
}
