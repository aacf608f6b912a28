// Hazards: the gate in the top wall, waves of up to three, their movement, and the
// contacts with balls, shots and the paddle that destroy them.
#pragma once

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
