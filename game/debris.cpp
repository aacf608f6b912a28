#include "game/debris.h"

void AddDebris(int, float, float, int) {}
void CatchDebris() {}
void MoveDebris() {}
