#include "game/capsule.h"

void TryReleaseCapsule(int, int) {}
void UpdateCapsule() {}
void ApplyCapsule(int) {}
