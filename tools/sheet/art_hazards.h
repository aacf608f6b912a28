// The flying hazards: seven animation frames in each of three looks, and their shadows.
#pragma once

void DrawHazards();
