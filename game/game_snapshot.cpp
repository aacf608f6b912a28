// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_snapshot.h"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "game/capsule.h"
#include "game/debris.h"
#include "game/exit_door.h"
#include "game/game_state.h"
#include "game/hazards.h"
#include "game/level_setup.h"
#include "game/lives.h"
#include "game/paddle.h"
#include "game/scroll.h"
#include "levels/level_data.h"
#include "platform/input.h"
#include "platform/pacer.h"

namespace {

// Where a field of the layout lives: its first element and the bytes from one element to
// the next; a null address stands for the seam's clock, which is no global.
struct Binding {
    std::string_view Name;
    // The functions below test this for null to tell the clock's row from the rows that have
    // memory to copy.
    void* First;
    // Stays 0 for a lone field, whose element index is never above 0. For a table it is the size
    // of the whole record, not of the field.
    size_t StrideBytes;
    // Compared with the layout's kind at compile time only; the copying loops move four bytes
    // whatever the kind.
    StartWordKind Kind;
};

// Derives the kind from the global's own type, so changing a global from int32_t to float changes
// its row's kind and the comparison with the layout stops the build until both agree.
template <typename T> constexpr StartWordKind KindOf() {
    // The copies move exactly 4 bytes per element, so a wider type would lose its upper half and a
    // narrower one would be overrun.
    static_assert(sizeof(T) == 4, "every start state field is one 32-bit word");
    if constexpr (std::is_same_v<T, float>) {
        return StartWordKind::Float;
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return StartWordKind::Word;
    } else {
        // Enums such as DebrisKind travel as plain integers. A 4-byte type that is none of these
        // is refused here instead of being filed under Int.
        static_assert(std::is_enum_v<T> || std::is_same_v<T, int32_t>);
        return StartWordKind::Int;
    }
}

template <typename T> constexpr Binding One(std::string_view name, T* value) {
    return {name, value, 0, KindOf<T>()};
}

// Field `member` of each record of a table.
template <typename Record, typename T, size_t N>
constexpr Binding Each(std::string_view name, Record (&table)[N], T Record::*member) {
    // Points at the member inside record 0; adding sizeof(Record) reaches the same member of the
    // next record. A Ball is 24 bytes with VY at offset 12, so Balls[2].VY lies at 12 + 2 * 24 =
    // 60 bytes into the table.
    return {name, &(table[0].*member), sizeof(Record), KindOf<T>()};
}

// The record has static storage, so its address is a constant expression; that lets the table
// below be constexpr and be checked by static_assert.
constexpr GameStateRecord& G = GameState;

// Row order matters: taking and restoring pair row f here with row f of StartStateLayout by index
// alone, with no lookup by name at run time. A new row must go in at the same position in both
// tables.
constexpr Binding Bindings[] = {
    One("Score", &G.Score),
    One("Lives", &G.Lives),
    One("LapCount", &G.LapCount),
    One("DemoMode", &G.DemoMode),
    One("QuitRequested", &G.QuitRequested),
    One("WarpCheat", &G.WarpCheat),
    One("SavedScore", &G.SavedScore),
    One("SavedLevel", &G.SavedLevel),
    One("BonusLifeGiven", &G.BonusLifeGiven),
    One("ScoreChanged", &G.ScoreChanged),
    One("LivesChanged", &G.LivesChanged),
    One("LevelIntroTimer", &G.LevelIntroTimer),
    One("LaunchTimer", &G.LaunchTimer),
    One("GameOverTimer", &G.GameOverTimer),
    One("StallCounter", &G.StallCounter),
    One("PaddleX", &G.PaddleX),
    One("PaddleY", &G.PaddleY),
    One("PaddleWidth", &G.PaddleWidth),
    One("PaddleTargetWidth", &G.PaddleTargetWidth),
    One("StickyPaddle", &G.StickyPaddle),
    One("Gun", &G.Gun),
    One("ExitDoor", &G.ExitDoor),
    One("PaddleExplosion", &G.PaddleExplosion),
    One("PaddleDip", &G.PaddleDip),
    One("DemoAimOffset", &G.DemoAimOffset),
    One("BallSpeed", &G.BallSpeed),
    One("BallCount", &G.BallCount),
    Each("Ball.X", G.Balls, &Ball::X),
    Each("Ball.Y", G.Balls, &Ball::Y),
    Each("Ball.VX", G.Balls, &Ball::VX),
    Each("Ball.VY", G.Balls, &Ball::VY),
    Each("Ball.Held", G.Balls, &Ball::Held),
    Each("Ball.HoldOffset", G.Balls, &Ball::HoldOffset),
    One("PowerBall", &G.PowerBall),
    One("PowerBallTimer", &G.PowerBallTimer),
    One("CapsuleKind", &G.CapsuleKind),
    One("CapsuleX", &G.CapsuleX),
    One("CapsuleY", &G.CapsuleY),
    One("ShotCount", &G.ShotCount),
    Each("Shot.X", G.Shots, &Shot::X),
    Each("Shot.Y", G.Shots, &Shot::Y),
    One("HazardCount", &G.HazardCount),
    One("HazardTimer", &G.HazardTimer),
    One("GateFrame", &G.GateFrame),
    Each("Hazard.X", G.Hazards, &Hazard::X),
    Each("Hazard.Y", G.Hazards, &Hazard::Y),
    Each("Hazard.DX", G.Hazards, &Hazard::DX),
    Each("Hazard.DY", G.Hazards, &Hazard::DY),
    Each("Hazard.Step", G.Hazards, &Hazard::Step),
    Each("Hazard.ExplodeTimer", G.Hazards, &Hazard::ExplodeTimer),
    One("DebrisCount", &G.DebrisCount),
    Each("Debris.X", G.Debris, &DebrisPiece::X),
    Each("Debris.Y", G.Debris, &DebrisPiece::Y),
    Each("Debris.VY", G.Debris, &DebrisPiece::VY),
    Each("Debris.Kind", G.Debris, &DebrisPiece::Kind),
    Each("Debris.Colour", G.Debris, &DebrisPiece::Colour),
    Each("Debris.Combo", G.Debris, &DebrisPiece::Combo),
    Each("Debris.MarkerStep", G.Debris, &DebrisPiece::MarkerStep),
    One("CatchCombo", &G.CatchCombo),
    One("LevelIndex", &LevelIndex),
    One("BricksLeft", &BricksLeft),
    One("FrameCounter", &FrameCounter),
    One("FieldOffsetX", &FieldOffsetX),
    One("FieldOffsetY", &FieldOffsetY),
    One("FieldStepX", &FieldStepX),
    One("FieldStepY", &FieldStepY),
    One("FullRedraw", &FullRedraw),
    One("StatsDisplay", &StatsDisplay),
    One("ScrollX", &ScrollX),
    One("ScrollY", &ScrollY),
    One("ScrollStepX", &ScrollStepX),
    One("ScrollStepY", &ScrollStepY),
    One("SpeedFactor", &SpeedFactor),
    One("LastFrameTick", &LastFrameTick),
    One("MouseX", &MouseX),
    One("MouseY", &MouseY),
    One("MouseButtons", &MouseButtons),
    Binding{"Clock", nullptr, 0, StartWordKind::Word},
};
constexpr int BindingCount = sizeof Bindings / sizeof Bindings[0];
// Both copying loops run to StartStateFieldCount and index Bindings with it, so a shorter table
// would be read past its end.
static_assert(BindingCount == StartStateFieldCount, "one binding per field of the layout");

constexpr const StartStateField& Field(std::string_view name) {
    for (const StartStateField& field : StartStateLayout) {
        if (name == field.Name) {
            return field;
        }
    }
    // Reaching a throw ends constant evaluation, so a misspelt name in one of the static_asserts
    // below stops the build.
    throw "no such field"; // a compile-time error
}

// Each binding names the field of the same row, with the layout's kind and stride.
constexpr bool BindingsMatchLayout() {
    for (int f = 0; f < StartStateFieldCount; f++) {
        const StartStateField& field = StartStateLayout[f];
        const Binding& b = Bindings[f];
        // The stride is compared only for tables, since a lone field has stride 0 here and never
        // uses it. The layout counts in words and the binding in bytes: a Ball's 24 bytes must
        // match a layout stride of 6.
        if (b.Name != field.Name || b.Kind != field.Kind ||
            (field.Count > 1 && b.StrideBytes != 4u * field.Stride)) {
            return false;
        }
    }
    return true;
}
static_assert(BindingsMatchLayout(), "the bindings follow the layout row for row");

// A field added to the game record needs a place in a new layout of the start state.
static_assert(sizeof(GameStateRecord) == 300 * 4, "give the new field its words in the layout");

// The layout's tables are the game's, and its ranges the game's own limits.
static_assert(Field("Ball.X").Count == MaxBalls && Field("Shot.X").Count == MaxShots &&
              Field("Hazard.X").Count == MaxHazards && Field("Debris.X").Count == MaxDebris);
// A count may equal the table's size, meaning full: BallCount may be 12 while the last ball's
// index is 11.
static_assert(Field("BallCount").Max == MaxBalls && Field("ShotCount").Max == MaxShots &&
              Field("HazardCount").Max == MaxHazards && Field("DebrisCount").Max == MaxDebris);
static_assert(Field("PaddleWidth").Min == NarrowestPaddle &&
              Field("PaddleWidth").Max == WidestPaddle &&
              Field("PaddleTargetWidth").Min == NarrowestPaddle &&
              Field("PaddleTargetWidth").Max == WidestPaddle &&
              Field("PaddleY").Min == PaddleHeightY && Field("Gun").Max == GunMountedStep &&
              Field("ExitDoor").Max == ExitDoorShutStep &&
              Field("PaddleExplosion").Max == PaddleExplosionFrames &&
              Field("PaddleDip").Max == DeepestDip);
static_assert(Field("LevelIntroTimer").Max == LevelIntroFrames &&
              Field("LaunchTimer").Max == LaunchWaitFrames &&
              Field("PowerBallTimer").Max == PowerBallFrames &&
              Field("CapsuleKind").Max == CapsuleGun && Field("CatchCombo").Max == LongestCombo &&
              Field("Debris.Combo").Max == LongestCombo &&
              Field("Debris.MarkerStep").Max == MarkerSteps &&
              Field("Hazard.ExplodeTimer").Max == HazardExplosionFrames &&
              Field("GateFrame").Max == GateOpen);
// LevelIndex and SavedLevel are indexes and stop one short of LevelCount, whereas BricksLeft is a
// count and may reach GridCells itself.
static_assert(Field("LevelIndex").Max == LevelCount - 1 &&
              Field("SavedLevel").Max == LevelCount - 1 && Field("BricksLeft").Max == GridCells &&
              Field("ScrollX").Max == TileSize - 1 && Field("ScrollY").Max == TileSize - 1);

} // namespace

// Walks the layout and the bindings side by side, copying each element from its global to its
// word. It only reads the game's state, and the caller supplies the clock because no global holds
// it.
void TakeGameSnapshot(GameSnapshot* out, uint32_t clock) {
    for (int f = 0; f < StartStateFieldCount; f++) {
        const StartStateField& field = StartStateLayout[f];
        const Binding& b = Bindings[f];
        for (int i = 0; i < field.Count; i++) {
            // Both First and Stride are in words. With a stride of 6, element 2 of a ball field
            // lands 12 words after First, so the fields of one table can interleave.
            uint32_t* word = &out->Words[field.First + i * field.Stride];
            if (b.First == nullptr) {
                *word = clock;
            } else {
                // Copies the bits, not the number: a BallSpeed of 1.5 keeps its exact float
                // pattern, where an assignment to the word would convert it to 1.
                std::memcpy(word, static_cast<const char*>(b.First) + i * b.StrideBytes, 4);
            }
        }
    }
}

// The same walk in the other direction, overwriting the globals in place. No range is tested here,
// which is why the words must have passed CheckStartState: a HazardCount above 3, for example,
// would send MoveHazards past the end of its table. ReplayShown has no row and keeps its value.
uint32_t RestoreGameSnapshot(const GameSnapshot& snapshot) {
    uint32_t clock = 0;
    for (int f = 0; f < StartStateFieldCount; f++) {
        const StartStateField& field = StartStateLayout[f];
        const Binding& b = Bindings[f];
        for (int i = 0; i < field.Count; i++) {
            const uint32_t* word = &snapshot.Words[field.First + i * field.Stride];
            if (b.First == nullptr) {
                // The clock has no global to go to, so it is held back for the return value; the
                // caller has to hand it on.
                clock = *word;
            } else {
                std::memcpy(static_cast<char*>(b.First) + i * b.StrideBytes, word, 4);
            }
        }
    }
    return clock;
}
