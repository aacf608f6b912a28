// Hazards: the gate in the top wall, waves of up to three, their movement, and the
// contacts with balls, shots and the paddle that destroy them.
#pragma once

#include <cstdint>

constexpr int32_t HazardExplosionFrames = 24;
constexpr int32_t GateX = 112; // hazards drop in here, at the middle of the top wall
constexpr int32_t GateOpen = 16;

struct HazardTurn {
    int32_t DX, DY;
};
// The direction a blocked hazard takes next, by its Step.
extern const HazardTurn HazardTurns[8];

// Frames from level start to the gate's first wave countdown, and between waves.
int32_t FirstWaveTimer(int32_t levelIndex);
int32_t NextWaveTimer(int32_t levelIndex);

// Ball i against every live hazard: a touch rebounds the ball (unless PowerBall) and
// destroys the hazard.
void CollideBallWithHazards(int ball);

// True when the 8 x 8 box of a shot at (x, y) touches the hazard in slot i.
bool ShotTouchesHazard(int x, int y, int slot);

// Removes the hazard in slot i: explosion, sound, 50 points, maybe the next countdown.
void DestroyHazard(int slot);

void CollidePaddleWithHazards();
void UpdateHazardGate();
void MoveHazards();
