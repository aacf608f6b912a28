// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/support/autoplayer.h"

#include "game/bricks.h"
#include "game/field_motion.h"
#include "game/game_start.h"
#include "game/game_state.h"
#include "gfx/text.h"
#include "harness/invariants.h"
#include "harness/script.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "platform/input.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "shell/end_of_game.h"
#include "shell/front_end.h"
#include "shell/level_choice.h"
#include "shell/play_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

constexpr float BandTop = 210.0f;    // a falling ball meets the paddle below this...
constexpr float BandBottom = 224.0f; // ...and above this
constexpr float HeldBallY = 210.0f;
constexpr int TraceFrames = 1500;
constexpr int LastLevel = 24;
constexpr int ZoneKeys = 25; // bounce zones -12..12, the sign giving the side
constexpr int NoAim = -1;
constexpr int BrickRows = 19; // no layout has bricks below row 18

// Weights of what a choice of paddle position gains.
constexpr float BallSaved = 10.0f;
constexpr float LastBallSaved = 1000.0f;
constexpr float BombCaught = -2000.0f;
constexpr float HazardRammed = 0.3f;
constexpr float ShotAimed = 0.5f;

uint32_t Seed = 1;
int LaunchAim = NoAim;    // pointer x chosen for this launch wait
bool LaunchReady = false; // the paddle has stood at LaunchAim for a frame

// The autoplayer's own random numbers (the game's generator is never drawn from).
float Noise() {
    Seed = Seed * 1664525u + 1013904223u;
    return static_cast<float>(Seed >> 8) * (1.0f / 16777216.0f);
}

struct Motion {
    float X, Y, VX, VY;
};

Motion MotionOf(const Ball& ball) {
    return {ball.X, ball.Y, ball.VX, ball.VY};
}

// One frame of a free ball's flight before its brick test: the step, the side walls and
// the ceiling, as the ball step does them.
Motion Fly(Motion m) {
    float factor = SpeedFactor;
    if (m.VY * factor > 8.0f) {
        factor = 8.0f / m.VY;
    }
    m.X += m.VX * factor;
    m.Y += m.VY * factor;
    if (m.X > 216.0f || m.X < 16.0f) {
        m.VX = -m.VX;
        m.X += m.VX * factor;
    }
    if (m.Y < 16.0f) {
        m.VY = -m.VY;
        m.Y += m.VY * factor;
    }
    return m;
}

bool IsFlashing(int32_t code) {
    return (code > ToughBrick && code <= ToughBrickHit) ||
           (code > ArmouredBrick && code < ArmouredTwoLeft) ||
           (code > ArmouredTwoLeft && code <= ArmouredBrickHit);
}

// What a hit on this code, f frames from now, does toward clearing the level: 1 for a
// brick it breaks, a little less for one it wears down, nothing for what only deflects.
// A flashing brick ignores hits, but settles within ten frames.
float Worth(int32_t code, int frames) {
    if (IsBreakable(code)) {
        return 1.0f;
    }
    if (code == ToughBrick || code == ArmouredBrick || code == ArmouredTwoLeft ||
        code == ArmouredOneLeft) {
        return 0.9f;
    }
    if (IsFlashing(code) && frames > 10) {
        return 0.9f;
    }
    return 0.0f;
}

// For each cell from the top of the field down to the paddle: the steps through open
// cells (empty or one-way) to the nearest brick that still needs hits; Unreached if none.
constexpr int MapRows = 28;
constexpr int Unreached = 1 << 20;
int Distance[MapRows * GridColumns];

void MapDistances() {
    int queue[MapRows * GridColumns];
    int head = 0, tail = 0;
    for (int cell = 0; cell < MapRows * GridColumns; cell++) {
        Distance[cell] = Unreached;
        if (Worth(BrickGrid[cell], 20) > 0.0f) {
            Distance[cell] = 0;
            queue[tail++] = cell;
        }
    }
    while (head < tail) {
        const int cell = queue[head++];
        const int row = cell / GridColumns, column = cell % GridColumns;
        const int next[4][2] = {
            {row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& [r, c] : next) {
            if (r < 0 || r >= MapRows || c < 0 || c >= GridColumns) {
                continue;
            }
            const int to = r * GridColumns + c;
            const int32_t code = BrickGrid[to];
            const bool open = code == EmptyCell || code == OneWayDownBrick || code == OneWayUpBrick;
            if (open && Distance[to] == Unreached) {
                Distance[to] = Distance[cell] + 1;
                queue[tail++] = to;
            }
        }
    }
}

// How near the ball's middle is to a brick that needs hits, by the open way there: 1 on
// such a brick, falling with every step, 0 off the map or with none in reach.
float Closeness(const Motion& m) {
    const float x = m.X + 4.0f - 16.0f - static_cast<float>(FieldOffsetX);
    const float y = m.Y + 4.0f - 16.0f - static_cast<float>(FieldOffsetY);
    if (x < 0.0f || y < 0.0f) {
        return 0.0f;
    }
    const int column = static_cast<int>(x) / 16, row = static_cast<int>(y) / 8;
    if (column >= GridColumns || row >= MapRows ||
        Distance[row * GridColumns + column] == Unreached) {
        return 0.0f;
    }
    return 1.0f / static_cast<float>(1 + Distance[row * GridColumns + column]);
}

// A traced path that reaches a brick worth hitting is worth more than this; one that
// does not is worth up to NearMiss by how near it comes to one.
constexpr float InSight = 0.01f;
constexpr float NearMiss = 0.005f;

// Follows a ball from its state after a bounce, frame by frame through the walls and the
// game's own brick test, until it first touches a brick worth hitting (the sooner and the
// fewer deflections on the way, the better), comes back down to the paddle, or the time
// runs out. On the last level the field drifts as it will; it is put back afterwards.
float Trace(Motion m) {
    const int32_t offsetX = FieldOffsetX, offsetY = FieldOffsetY;
    const int32_t stepX = FieldStepX, stepY = FieldStepY;
    float weight = 1.0f;
    float value = 0.0f;
    float nearest = 0.0f;
    for (int f = 1; f <= TraceFrames && value == 0.0f; f++) {
        if (LevelIndex == LastLevel) {
            MoveBrickField();
        }
        m = Fly(m);
        if (m.VY > 0.0f && m.Y > BandTop - 10.0f) {
            break;
        }
        Ball ball = {m.X, m.Y, m.VX, m.VY, 0, 0};
        HitList hits;
        CollideBallWithBricks(ball, hits);
        m = MotionOf(ball);
        nearest = std::max(nearest, Closeness(m));
        for (int i = 0; i < hits.Count && value == 0.0f; i++) {
            const float worth = Worth(hits.Hits[i].Code, f);
            if (worth > 0.0f) {
                value =
                    InSight + weight * worth * (1.0f - 0.5f * static_cast<float>(f) / TraceFrames);
            } else {
                weight *= 0.9f;
            }
        }
    }
    FieldOffsetX = offsetX;
    FieldOffsetY = offsetY;
    FieldStepX = stepX;
    FieldStepY = stepY;
    return value > 0.0f ? value : NearMiss * nearest;
}

// The bounce zone key (-12..12, negative to the left) a ball at x gets from a paddle at
// paddleX, by the paddle-bounce rule.
int ZoneKey(float x, int paddleX) {
    const int half = GameState.PaddleWidth / 2;
    const float h = static_cast<float>(half);
    const float t = ((x + 4.0f) - static_cast<float>(paddleX) - h) / h * 12.0f;
    if (t > -13.0f && t < 13.0f) {
        return std::clamp(static_cast<int>(t), -12, 12);
    }
    return t < 0.0f ? -12 : 12;
}

// The ball's state after the paddle sends it off from zone key k; fromContact also
// applies the contact's lift to at most one step below the paddle's top.
Motion Bounce(Motion m, int key, bool fromContact) {
    const int zone = std::abs(key);
    const float dir = key < 0 ? -1.0f : 1.0f;
    const float speed = GameState.BallSpeed;
    m.VX = dir * speed * BounceSin[zone];
    m.VY = -speed * BounceCos[zone];
    if (m.VY >= -0.5f) {
        m.VY = -1.0f;
    }
    const float highest = static_cast<float>(GameState.PaddleY) - m.VY;
    if (fromContact && m.Y >= highest) {
        m.Y = highest;
    }
    return m;
}

// Trace results by starting state, kept while the bricks and the field stay as they are.
struct TraceKey {
    uint32_t Bits[4];
    bool operator==(const TraceKey& other) const {
        return std::memcmp(Bits, other.Bits, sizeof Bits) == 0;
    }
};
struct TraceKeyHash {
    size_t operator()(const TraceKey& key) const {
        size_t hash = 0;
        for (uint32_t bits : key.Bits) {
            hash = hash * 1000003u ^ bits;
        }
        return hash;
    }
};
std::unordered_map<TraceKey, float, TraceKeyHash> TraceCache;
uint64_t CachedField = 0;

uint64_t FieldFingerprint() {
    uint64_t hash = 1469598103934665603ull;
    for (int cell = 0; cell < BrickRows * GridColumns; cell++) {
        hash = (hash ^ static_cast<uint32_t>(BrickGrid[cell])) * 1099511628211ull;
    }
    for (int32_t value :
         {FieldOffsetX, FieldOffsetY, FieldStepX, FieldStepY, GameState.PowerBall}) {
        hash = (hash ^ static_cast<uint32_t>(value)) * 1099511628211ull;
    }
    return hash;
}

float CachedTrace(Motion m) {
    TraceKey key;
    std::memcpy(key.Bits, &m, sizeof key.Bits);
    const auto found = TraceCache.find(key);
    if (found != TraceCache.end()) {
        return found->second;
    }
    const float value = Trace(m);
    TraceCache.emplace(key, value);
    return value;
}

// What each zone's bounce is worth for a ball met at m; returns the best.
float ValueZones(Motion m, bool fromContact, float values[ZoneKeys]) {
    float best = 0.0f;
    for (int key = -12; key <= 12; key++) {
        values[key + 12] = CachedTrace(Bounce(m, key, fromContact));
        best = std::max(best, values[key + 12]);
    }
    return best;
}

// A little noise breaks ties; with no brick in sight it weighs as much as the near
// misses, so that the ball tries other ways toward the bricks.
void AddNoise(float values[ZoneKeys], float best) {
    const float spread = best > InSight ? 0.02f : NearMiss;
    for (int key = 0; key < ZoneKeys; key++) {
        values[key] += spread * Noise();
    }
}

bool InBand(const Motion& m) {
    return m.VY > 0.0f && m.Y > BandTop && m.Y < BandBottom;
}

float CapsuleValue(int kind) {
    switch (kind) {
    case 1: // wider paddle
        return 0.5f;
    case 3: // sticky paddle
    case 8: // exit door: not taken, the bricks are what is being proved
        return -0.2f;
    case 4: // narrower paddle
        return -1.0f;
    case 5: // more balls
    case 6: // power ball
    case 9: // gun
        return 3.0f;
    case 7: // extra life
        return 5.0f;
    default:
        return 0.0f;
    }
}

bool CanFire() {
    const GameStateRecord& g = GameState;
    return g.ShotCount <= MaxShots - 1 && (g.ShotCount == 0 || g.Shots[g.ShotCount - 1].Y <= 191);
}

// What a shot fired from a paddle at paddleX would first reach in its column.
float ShotValue(int paddleX) {
    const int x = paddleX + 10 + FrameCounter % 4;
    const int column = (x - (FieldOffsetX + 16) + 4) / 16;
    if (column < 0 || column >= GridColumns) {
        return 0.0f;
    }
    for (int row = GridRows - 1; row >= 0; row--) {
        const int32_t code = BrickGrid[row * GridColumns + column];
        if (code != EmptyCell) {
            return Worth(code, 20);
        }
    }
    return 0.0f;
}

// What the paddle at paddleX meets this frame besides balls: a bomb piece in reach (to
// avoid at almost any price), the capsule, hazards, and what the gun would hit.
float ObjectsValue(int paddleX, bool firing) {
    const GameStateRecord& g = GameState;
    const int w = g.PaddleWidth;
    const float paddleY = static_cast<float>(g.PaddleY);
    float value = 0.0f;
    if (g.PaddleExplosion != 0) {
        return value;
    }
    for (int i = 0; i < g.DebrisCount; i++) {
        const DebrisPiece& piece = g.Debris[i];
        if (piece.Kind == DebrisKind::BombPiece && paddleY + 16.0f > piece.Y &&
            paddleY < piece.Y + 8.0f && paddleX + w > piece.X && paddleX < piece.X + 16) {
            value += BombCaught;
        }
    }
    if (g.CapsuleKind != 0) {
        const float y = g.CapsuleY + SpeedFactor;
        if (y > paddleY - 8.0f && y < paddleY + 8.0f && g.CapsuleX > paddleX - 16 &&
            g.CapsuleX < paddleX + w) {
            value += CapsuleValue(g.CapsuleKind);
        }
    }
    for (int i = 0; i < g.HazardCount; i++) {
        const Hazard& hazard = g.Hazards[i];
        if (paddleX + w > hazard.X && paddleX < hazard.X + 16 && g.PaddleY + 16 > hazard.Y &&
            g.PaddleY < hazard.Y + 16) {
            value += HazardRammed;
        }
    }
    if (firing && g.Gun != 0 && !g.StickyPaddle && CanFire()) {
        value += ShotAimed * ShotValue(paddleX);
    }
    return value;
}

// The x where the paddle would idle: under the lowest ball coming down.
int IdleAim() {
    const GameStateRecord& g = GameState;
    int aim = g.PaddleX;
    float lowest = -1.0f;
    for (int i = 0; i < g.BallCount; i++) {
        const Ball& ball = g.Balls[i];
        if (ball.VY > 0.0f && ball.Y > lowest) {
            lowest = ball.Y;
            aim = static_cast<int>(ball.X) - g.PaddleWidth / 2 + 4;
        }
    }
    return aim;
}

// The launch: the paddle position whose straight-off launch reaches a brick soonest.
int ChooseLaunchAim(int lo, int hi) {
    const Ball& ball = GameState.Balls[0];
    int best = lo;
    float bestValue = -1e9f;
    for (int p = lo; p <= hi; p++) {
        const Motion m = {static_cast<float>(p + ball.HoldOffset), HeldBallY, ball.VX, ball.VY};
        const float value = CachedTrace(m) + 0.02f * Noise() + ObjectsValue(p, false);
        if (value > bestValue) {
            bestValue = value;
            best = p;
        }
    }
    return best;
}

} // namespace

void ResetAutoplayer(uint32_t seed) {
    Seed = seed;
    LaunchAim = NoAim;
    LaunchReady = false;
    TraceCache.clear();
    CachedField = 0;
}

AutoplayInput ChooseAutoplayInput() {
    const GameStateRecord& g = GameState;
    const int w = g.PaddleWidth;
    const int lo = PlayLeft;
    const int hi = PlayRight - w; // never past the wall, so never out through the door
    AutoplayInput input = {std::clamp(g.PaddleX, lo, hi), 0, false};
    if (g.GameOverTimer > 0) {
        return input;
    }
    const uint64_t field = FieldFingerprint();
    if (field != CachedField) {
        TraceCache.clear();
        CachedField = field;
        MapDistances();
    }

    // Waiting to launch: stand at the chosen place for a frame, then click.
    if (g.LaunchTimer > 0) {
        if (LaunchAim == NoAim) {
            LaunchAim = ChooseLaunchAim(lo, hi);
            LaunchReady = false;
        }
        input.MouseX = LaunchAim;
        input.Click = LaunchReady;
        LaunchReady = true;
        return input;
    }
    LaunchAim = NoAim;

    // Balls held on the sticky paddle are let go at once; with the gun the button fires.
    bool held = false;
    for (int i = 0; i < g.BallCount; i++) {
        held = held || (g.StickyPaddle && g.Balls[i].Held);
    }
    const bool firing = g.Gun != 0 && !g.StickyPaddle && g.PaddleExplosion == 0;
    input.Buttons = held || firing ? 1 : 0;

    // Each ball in the paddle's band in this frame, and each held ball to be let go, gets
    // its zones valued; a falling ball may also be let by and met in a later frame of its
    // way through the band, from another x, if that promises more.
    struct Meeting {
        float X;
        bool Contact; // a falling ball: the paddle must be under it
        float Values[ZoneKeys];
        float Later; // the best of meeting it in a later frame, or -1 if this is its last
    };
    Meeting meetings[MaxBalls];
    int count = 0;
    if (g.PaddleExplosion == 0) {
        for (int i = 0; i < g.BallCount; i++) {
            const Ball& ball = g.Balls[i];
            Meeting& meeting = meetings[count];
            if (g.StickyPaddle && ball.Held) {
                meeting.X = ball.X;
                meeting.Contact = false;
                meeting.Later = -1.0f;
                AddNoise(meeting.Values,
                         ValueZones({ball.X, HeldBallY, 0.0f, 0.0f}, false, meeting.Values));
                count++;
                continue;
            }
            Motion next = Fly(MotionOf(ball));
            if (!InBand(next)) {
                continue;
            }
            meeting.X = next.X;
            meeting.Contact = true;
            meeting.Later = -1.0f;
            if (g.StickyPaddle) {
                std::fill(meeting.Values, meeting.Values + ZoneKeys, 0.0f);
                count++;
                continue;
            }
            float best = ValueZones(next, true, meeting.Values);
            float later[ZoneKeys];
            for (Motion after = Fly(next); InBand(after); after = Fly(after)) {
                const float value = ValueZones(after, true, later);
                meeting.Later = std::max(meeting.Later, value);
                best = std::max(best, value);
            }
            AddNoise(meeting.Values, best);
            if (meeting.Later >= 0.0f) {
                meeting.Later += (best > InSight ? 0.02f : NearMiss) * Noise() - 0.001f;
            }
            count++;
        }
    }

    const int idle = IdleAim();
    float bestValue = -1e9f;
    for (int p = lo; p <= hi; p++) {
        float value = ObjectsValue(p, firing) - 0.001f * static_cast<float>(std::abs(p - idle));
        for (int m = 0; m < count; m++) {
            const Meeting& meeting = meetings[m];
            const bool under =
                meeting.X > static_cast<float>(p - 8) && meeting.X < static_cast<float>(p + w);
            if (meeting.Contact && !under) {
                if (meeting.Later >= 0.0f) {
                    value += (g.BallCount == 1 ? LastBallSaved : BallSaved) + meeting.Later;
                }
                continue;
            }
            if (meeting.Contact) {
                value += g.BallCount == 1 ? LastBallSaved : BallSaved;
            }
            value += meeting.Values[ZoneKey(meeting.X, p) + 12];
        }
        if (value > bestValue) {
            bestValue = value;
            input.MouseX = p;
        }
    }
    return input;
}

void ApplyAutoplayInput(const AutoplayInput& input) {
    Script.MouseX = input.MouseX;
    Script.MouseY = 100;
    Script.MouseButtons = input.Buttons;
    if (input.Click) {
        ScriptQueueEventAtFrame(Script.Frame, ScriptClickEvent(1));
    }
}

namespace {

// A game given up when no brick has given way for this long.
constexpr int StuckFrames = 5000;

// The hits the level's bricks still need, each tough or armoured one counted by its
// armour.
int HitsLeft() {
    int hits = 0;
    for (int cell = 0; cell < BrickRows * GridColumns; cell++) {
        const int32_t code = BrickGrid[cell];
        if (code >= FirstPlainBrick && code <= BombBrick) {
            hits += 1;
        } else if (code == ToughBrick) {
            hits += 2;
        } else if (code > ToughBrick && code <= ToughBrickHit) {
            hits += 1;
        } else if (code == ArmouredBrick) {
            hits += 4;
        } else if (code > ArmouredTwoLeft && code <= ArmouredBrickHit) {
            hits += 3;
        } else if (code > ArmouredOneLeft && code <= ArmouredTwoLeft) {
            hits += 2;
        } else if (code > ArmouredBrick && code <= ArmouredOneLeft) {
            hits += 1;
        }
    }
    return hits;
}

// How long each ball in flight has been away from the paddle, and how long it has gone
// without the paddle and without a hit on a brick that still needs hits, in play frames.
// Balls keep their order in the table; one lost from it is taken to be the lowest, and the
// balls a capsule adds come last and start at 0.
struct BallWatch {
    Ball Before[MaxBalls];
    int BeforeCount = 0;
    int Away[MaxBalls] = {};
    int Idle[MaxBalls] = {};
    int32_t Bricks[BrickRows * GridColumns] = {};
};

BallWatch Watch;

void WatchBeforeFrame() {
    std::copy(GameState.Balls, GameState.Balls + GameState.BallCount, Watch.Before);
    Watch.BeforeCount = GameState.BallCount;
    std::copy(BrickGrid, BrickGrid + BrickRows * GridColumns, Watch.Bricks);
}

// A paddle contact as the state shows it: held, or turned upward inside the paddle's
// band (no brick reaches down there).
bool TouchedPaddle(const Ball& before, const Ball& after) {
    return after.Held || (before.VY > 0.0f && after.VY < 0.0f && after.Y > BandTop);
}

// A brick still needing hits that only a hit changes: plain, bomb, tough and armoured
// bricks at rest (a flashing one ignores hits, and its countdown is the drawing's).
bool RestingBrickToHit(int32_t code) {
    return (code >= FirstPlainBrick && code <= ToughBrick) || code == ArmouredBrick ||
           code == ArmouredTwoLeft || code == ArmouredOneLeft;
}

// Whether the ball, where the frame left it, touches or overlaps a cell whose brick a hit
// changed in this frame. A ball that bounces off a brick is put right against it; a power
// ball is inside it.
bool HitABrick(const Ball& ball) {
    constexpr float Reach = 2.0f;
    for (int cell = 0; cell < BrickRows * GridColumns; cell++) {
        if (!RestingBrickToHit(Watch.Bricks[cell]) || BrickGrid[cell] == Watch.Bricks[cell]) {
            continue;
        }
        const float left = static_cast<float>(16 + FieldOffsetX + 16 * (cell % GridColumns));
        const float top = static_cast<float>(16 + FieldOffsetY + 8 * (cell / GridColumns));
        if (ball.X + 8.0f + Reach > left && ball.X - Reach < left + 16.0f &&
            ball.Y + 8.0f + Reach > top && ball.Y - Reach < top + 8.0f) {
            return true;
        }
    }
    return false;
}

void WatchAfterFrame(LevelRun& run) {
    GameStateRecord& g = GameState;
    int away[MaxBalls] = {};
    int idle[MaxBalls] = {};
    if (g.LaunchTimer == 0 && g.GameOverTimer == 0 && g.PaddleExplosion == 0) {
        // The lost ones: as many as the table shrank by, the lowest first.
        bool lost[MaxBalls] = {};
        for (int n = Watch.BeforeCount - g.BallCount; n > 0; n--) {
            int lowest = -1;
            for (int i = 0; i < Watch.BeforeCount; i++) {
                if (!lost[i] && (lowest < 0 || Watch.Before[i].Y > Watch.Before[lowest].Y)) {
                    lowest = i;
                }
            }
            lost[lowest] = true;
        }
        int next = 0;
        for (int i = 0; i < Watch.BeforeCount && next < g.BallCount; i++) {
            if (lost[i]) {
                continue;
            }
            const bool touched = TouchedPaddle(Watch.Before[i], g.Balls[next]);
            away[next] = touched ? 0 : Watch.Away[i] + 1;
            idle[next] = touched || HitABrick(g.Balls[next]) ? 0 : Watch.Idle[i] + 1;
            next++;
        }
    }
    std::copy(away, away + MaxBalls, Watch.Away);
    std::copy(idle, idle + MaxBalls, Watch.Idle);
    for (int i = 0; i < g.BallCount && BricksLeft > 0; i++) {
        if (away[i] > run.LongestAway) {
            run.LongestAway = away[i];
            run.LongestAwayAt = run.Frames;
        }
        if (idle[i] > run.LongestIdle) {
            run.LongestIdle = idle[i];
            run.LongestIdleAt = run.Frames;
        }
    }
}

// Keeps the first rule of the game's state that a frame left broken, with its frame.
void NoteBrokenRule(const char*& rule, int& at, int frame) {
    if (rule == nullptr) {
        rule = CheckGameInvariants();
        at = frame;
    }
}

bool GameGoesOn() {
    return (GameState.Lives > 0 || GameState.GameOverTimer > 0) && GameState.QuitRequested == 0;
}

// A player's game from the title: the c key arms the level choice and starts the game;
// the cheat screen then takes Left or Right until the level is shown, and Escape to play
// it. The rest is the game's own start, up to the level's set-up.
void StartPlayersGameAt(int levelIndex) {
    ScriptQueueEventAtFrame(Script.Frame, ScriptKeyEvent(SDLK_c));
    RunFrontEnd();
    StartGame();
    DrawNumber(GameState.Score, 256, 120, 5, false);
    DrawNumber(GameState.Lives, 266, 164, 2, false);
    DrawNumber(LevelIndex, 266, 208, 2, false);
    PlatformShowCursor(0);
    const SDLKey key = levelIndex > LevelIndex ? SDLK_RIGHT : SDLK_LEFT;
    for (int i = 0; i < std::abs(levelIndex - LevelIndex); i++) {
        ScriptQueueEventAtFrame(Script.Frame, ScriptKeyEvent(key));
    }
    ScriptQueueEventAtFrame(Script.Frame, ScriptKeyEvent(SDLK_ESCAPE));
    SetUpLevel();
}

} // namespace

LevelRun PlayLevelUntilCleared(int levelIndex, int frameBudget, uint32_t seed) {
    LevelRun run = {levelIndex, false, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0};
    ResetAutoplayer(seed);
    Watch = BallWatch();
    while (run.Frames < frameBudget && !run.Cleared) {
        run.Games++;
        StartPlayersGameAt(levelIndex);
        int lives = GameState.Lives;
        int hitsLeft = HitsLeft();
        int progressAt = run.Frames;
        bool abandoning = false;
        while (BricksLeft > 0 && GameGoesOn() && run.Frames < frameBudget) {
            ApplyAutoplayInput(ChooseAutoplayInput());
            // A game where no brick has given way for a long time (a ball caught for good
            // where the paddle cannot reach it) is given up with Escape, once the ball is
            // in play (Escape while it waits would end the program).
            if (!abandoning && run.Frames - progressAt >= StuckFrames &&
                GameState.LaunchTimer == 0 && GameState.GameOverTimer == 0) {
                ScriptQueueEventAtFrame(Script.Frame, ScriptKeyEvent(SDLK_ESCAPE));
                abandoning = true;
            }
            WatchBeforeFrame();
            RunPlayFrame();
            run.Frames++;
            WatchAfterFrame(run);
            NoteBrokenRule(run.BrokenRule, run.BrokenAt, run.Frames);
            run.LivesLost += std::max(0, lives - GameState.Lives);
            lives = GameState.Lives;
            const int hits = HitsLeft();
            if (hits < hitsLeft) {
                progressAt = run.Frames;
            }
            hitsLeft = hits;
        }
        run.Cleared = BricksLeft == 0;
        if (GameState.QuitRequested) {
            run.Abandoned++;
            // The outer loop's way back to the title after a game ended with Escape; with
            // no score the table's naming, which would wait for a player, is not reached.
            GameState.Score = 0;
            RunEndOfGame();
            DrainEvents();
            GameState.QuitRequested = 0;
        }
    }
    return run;
}

GameRun PlayWholeGame(int frameBudget, uint32_t seed) {
    GameRun run = {};
    ResetAutoplayer(seed);
    StartPlayersGameAt(0);
    int lives = GameState.Lives;
    int levelStart = 0;
    while (GameGoesOn() && run.Frames < frameBudget && GameState.LapCount == 0) {
        ApplyAutoplayInput(ChooseAutoplayInput());
        RunPlayFrame();
        run.Frames++;
        NoteBrokenRule(run.BrokenRule, run.BrokenAt, run.Frames);
        run.LivesLost += std::max(0, lives - GameState.Lives);
        lives = GameState.Lives;
        if (BricksLeft > 0) {
            continue;
        }
        run.LevelFrames[run.LevelsCleared++] = run.Frames - levelStart;
        levelStart = run.Frames;
        if (LevelIndex == LevelCount - 1) {
            // The congratulations screen drops what is pending and waits for a key: the
            // key comes a moment later, while the wait polls.
            const Uint32 ticksPerPoll = Script.TicksPerPoll;
            Script.TicksPerPoll = 1;
            ScriptQueueKey(Script.Ticks + 100, SDLK_SPACE);
            CompleteLevel();
            Script.TicksPerPoll = ticksPerPoll;
        } else {
            CompleteLevel();
        }
        if (GameState.LapCount == 0) {
            SetUpLevel();
        }
    }
    run.Lap = GameState.LapCount;
    run.LevelIndex = LevelIndex;
    return run;
}
