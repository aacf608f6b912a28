#include "game/hazards.h"

void CollideBallWithHazards(int) {}
bool ShotTouchesHazard(int, int, int) {
    return false;
}
void DestroyHazard(int) {}
void CollidePaddleWithHazards() {}
void UpdateHazardGate() {}
void MoveHazards() {}
