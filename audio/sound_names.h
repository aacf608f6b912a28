// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Where the game finds its music and its eleven sound effects: each effect's identifier
// beside its file, in the order they are loaded. Plain constants, shared by the game's
// audio code and the content generators and checks in tools/audio; the build reads the
// paths from this file to make and install them, so the names are written only here.
#pragma once

#include <iterator>

enum SoundId {
    SoundBase,
    SoundBrick1,
    SoundBrick2,
    SoundBrick3,
    SoundExplode1,
    SoundBonus,
    SoundExplode2,
    SoundFire,
    SoundWall,
    SoundPickup,
    SoundWarp,
    SoundCount
};

struct SoundFile {
    SoundId Id;
    const char* Path;
};

inline constexpr SoundFile SoundFiles[] = {
    {SoundBase, "data/sounds/base.wav"},         // a ball bounces off the paddle
    {SoundBrick1, "data/sounds/brick1.wav"},     // a brick survives a hit; a shot hits
    {SoundBrick2, "data/sounds/brick2.wav"},     // a ball breaks a brick
    {SoundBrick3, "data/sounds/brick3.wav"},     // loaded, never played
    {SoundExplode1, "data/sounds/explode1.wav"}, // a hazard is destroyed
    {SoundBonus, "data/sounds/bonus.wav"},       // a capsule is caught
    {SoundExplode2, "data/sounds/explode2.wav"}, // the paddle explodes
    {SoundFire, "data/sounds/fire.wav"},         // the gun fires
    {SoundWall, "data/sounds/wall.wav"},         // a wall bounce, a sticky catch, effects on
    {SoundPickup, "data/sounds/pickup.wav"},     // a falling piece is caught
    {SoundWarp, "data/sounds/warp.wav"},         // the paddle leaves through the door
};

// Every effect has exactly one file.
constexpr bool EverySoundOnce() {
    for (int id = 0; id < SoundCount; id++) {
        int rows = 0;
        for (const SoundFile& file : SoundFiles) {
            rows += file.Id == id ? 1 : 0;
        }
        if (rows != 1) {
            return false;
        }
    }
    return true;
}
static_assert(std::size(SoundFiles) == SoundCount && EverySoundOnce(),
              "one file for every SoundId");

// The file of an effect.
constexpr const char* SoundPath(SoundId id) {
    for (const SoundFile& file : SoundFiles) {
        if (file.Id == id) {
            return file.Path;
        }
    }
    return "";
}

inline constexpr const char* MusicFileName = "data/tune.mod";
