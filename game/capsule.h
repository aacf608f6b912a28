// Capsules: release from a broken brick, the fall, the catch and the nine bonuses.
#pragma once

// A ball's hit on a code 1-9 brick may release a capsule (at most one falls at a time).
void TryReleaseCapsule(int row, int column);

// The falling capsule: fall, catch (50 points and its bonus) or loss at the bottom.
void UpdateCapsule();

// The bonus of a caught capsule of kind 1-9.
void ApplyCapsule(int kind);
