// Moving things: ball spin and power frames, paddle strip, gun mount, shot, capsule bodies
// and rolling labels, and the pictured shadows of ball, paddle and capsule.
#pragma once

void DrawBall();
void DrawPaddle();
void DrawGun();
void DrawCapsules();
