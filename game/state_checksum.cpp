// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/state_checksum.h"

#include "game/game_state.h"
#include "game/scroll.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "platform/fnv1a.h"
#include "platform/game_random.h"
#include "platform/input.h"
#include "store/settings.h"

namespace {

// Every field below is hashed by name; a field added to the record changes its size and
// stops the build here until it is hashed too.
static_assert(sizeof(Ball) == 6 * 4 && sizeof(Shot) == 2 * 4 && sizeof(Hazard) == 6 * 4 &&
                  sizeof(DebrisPiece) == 7 * 4,
              "hash the new field in StateChecksum");
// The terms follow the groups hashed in HashGameState: 11 progress fields, 4 timers, 10 paddle
// fields and so on, 38 four-byte fields besides the arrays. Only the size is checked, so replacing
// one field by another of equal size passes unnoticed.
static_assert(sizeof(GameStateRecord) == (11 + 4 + 10 + 2 + 2 + 3 + 1 + 3 + 1 + 1) * 4 +
                                             sizeof(Ball) * MaxBalls + sizeof(Shot) * MaxShots +
                                             sizeof(Hazard) * MaxHazards +
                                             sizeof(DebrisPiece) * MaxDebris,
              "hash the new field in StateChecksum");
static_assert(sizeof(SettingsRecord) == 6 * 4 && sizeof(HighScoreEntry) == 8,
              "hash the new field in StateChecksum");

// A piece as one code, as the kept recordings' figures hash it: its colour 1-8, the bomb
// brick's code for a bomb piece, and 10 + n for a score marker, n = 10 * (Combo - 1) +
// MarkerStep (0 once expired).
constexpr int32_t MarkerCodeBase = 10;

int32_t DebrisCode(const DebrisPiece& d) {
    switch (d.Kind) {
    case DebrisKind::BrickPiece:
        return d.Colour;
    case DebrisKind::BombPiece:
        return BombBrick;
    case DebrisKind::ScoreMarker:
        // Combo 2 at MarkerStep 3 gives 10 + 10 + 3 = 23; an expired marker gives 10 whatever its
        // Combo.
        return MarkerCodeBase + (d.MarkerStep == 0 ? 0 : 10 * (d.Combo - 1) + d.MarkerStep);
    }
    // Reached only when Kind holds none of the listed values. Without a default case, a compiler
    // can warn about a new kind left out of the switch.
    return -1;
}

// The order of the calls is part of the result: FNV-1a folds each value into the running hash, so
// moving a line changes the checksum for the same state and breaks comparison with earlier
// figures.
void HashGameState(Fnv1a& h, const GameStateRecord& s) {
    h.Int(s.Score);
    h.Int(s.Lives);
    h.Int(s.LapCount);
    h.Int(s.DemoMode);
    h.Int(s.QuitRequested);
    h.Int(s.WarpCheat);
    h.Int(s.SavedScore);
    h.Int(s.SavedLevel);
    h.Int(s.BonusLifeGiven);
    h.Int(s.ScoreChanged);
    h.Int(s.LivesChanged);

    h.Int(s.LevelIntroTimer);
    h.Int(s.LaunchTimer);
    h.Int(s.GameOverTimer);
    h.Int(s.StallCounter);

    h.Int(s.PaddleX);
    h.Int(s.PaddleY);
    h.Int(s.PaddleWidth);
    h.Int(s.PaddleTargetWidth);
    h.Int(s.StickyPaddle);
    h.Int(s.Gun);
    h.Int(s.ExitDoor);
    h.Int(s.PaddleExplosion);
    h.Int(s.PaddleDip);
    h.Int(s.DemoAimOffset);

    h.Float(s.BallSpeed);
    h.Int(s.BallCount);
    for (const Ball& b : s.Balls) {
        // Hashing exact bits means that 0.0 and -0.0 differ here although they compare equal.
        h.Float(b.X);
        h.Float(b.Y);
        h.Float(b.VX);
        h.Float(b.VY);
        h.Int(b.Held);
        h.Int(b.HoldOffset);
    }
    h.Int(s.PowerBall);
    h.Int(s.PowerBallTimer);

    h.Int(s.CapsuleKind);
    h.Int(s.CapsuleX);
    h.Float(s.CapsuleY);

    h.Int(s.ShotCount);
    // Every slot counts, also those past ShotCount. Removing shot 0 of 3 shifts two down and
    // leaves the old values in slot 2, which still enter the hash, so clearing unused slots would
    // change the checksum.
    for (const Shot& shot : s.Shots) {
        h.Int(shot.X);
        h.Int(shot.Y);
    }

    h.Int(s.HazardCount);
    h.Int(s.HazardTimer);
    h.Int(s.GateFrame);
    for (const Hazard& z : s.Hazards) {
        h.Int(z.X);
        h.Int(z.Y);
        h.Int(z.DX);
        h.Int(z.DY);
        h.Int(z.Step);
        h.Int(z.ExplodeTimer);
    }

    h.Int(s.DebrisCount);
    for (const DebrisPiece& d : s.Debris) {
        h.Int(d.X);
        h.Float(d.Y);
        h.Float(d.VY);
        // Kind, Colour, Combo and MarkerStep enter folded into this one code, so a brick piece's
        // Combo, for example, has no effect.
        h.Int(DebrisCode(d));
    }
    h.Int(s.CatchCombo);
}

} // namespace

// Starts a new hash on each call and changes no state, so the result depends on the present state
// alone and not on how often it was taken.
uint64_t StateChecksum() {
    Fnv1a h;
    HashGameState(h, GameState);
    for (int32_t code : BrickGrid) {
        h.Int(code);
    }
    h.Int(LevelIndex);
    h.Int(BricksLeft);
    h.Int(FrameCounter);
    h.Int(FieldOffsetX);
    h.Int(FieldOffsetY);
    h.Int(FieldStepX);
    h.Int(FieldStepY);
    h.Int(FullRedraw);
    h.Int(StatsDisplay);
    h.Int(ScrollX);
    h.Int(ScrollY);
    h.Int(ScrollStepX);
    h.Int(ScrollStepY);
    h.Float(SpeedFactor);
    h.Word(GameRandomSeed);
    h.Int(MouseX);
    h.Int(MouseY);
    h.Int(MouseButtons);
    // The options count too: two runs with the same play but a different Music setting disagree.
    h.Int(GameSettings.FullScreen);
    h.Int(GameSettings.HiRes);
    h.Int(GameSettings.SoundFx);
    h.Int(GameSettings.Music);
    h.Int(GameSettings.Scrolling);
    h.Int(GameSettings.AnimBall);
    for (const HighScoreEntry& entry : HighScoreTable) {
        for (char c : entry.Name) {
            // The cast gives the same byte whether char is signed or not: -23 and 233 both enter
            // as 233.
            h.Byte(static_cast<uint8_t>(c));
        }
        h.Int(entry.Points);
    }
    return h.Value;
}
