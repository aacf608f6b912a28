// The recipes of the game's eleven sound effects, each returned as mono samples in [-1, 1]
// at EffectRate, peak-normalised.
#pragma once

#include <vector>

constexpr int EffectRate = 22050;

// Short impacts: ball on wall, paddle and bricks, and catching debris.
std::vector<float> MakeWallTick();    // a soft, high tick
std::vector<float> MakePaddleKnock(); // a deeper wooden knock
std::vector<float> MakeBrickClink();  // metallic clink of a brick that survives
std::vector<float> MakeBrickPop();    // pop of a brick that breaks
std::vector<float> MakeGlassClink();  // a glassy double clink, kept in reserve
std::vector<float> MakePickupBlip();  // bright two-note blip

// Events: explosions, capsule, gun and exit door.
std::vector<float> MakeSmallExplosion(); // a hazard bursts
std::vector<float> MakeBigExplosion();   // the paddle blows up
std::vector<float> MakeBonusChime();     // rising four-note chime
std::vector<float> MakeLaserShot();      // falling laser zap
std::vector<float> MakeWarpSweep();      // rising warbling sweep
