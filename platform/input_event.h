// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The game's own input records: the seam turns every window-system event into one of
// these before the game sees it, so nothing above platform/ reads SDL's event types.
#pragma once

#include <cstdint>

enum InputType : uint8_t {
    InputKeyDown,
    InputKeyUp,
    InputButtonDown,
    InputButtonUp,
    InputMotion,
    InputFocus,
    InputQuit,
    InputOther, // an event the game has no use for; it still takes a frame's poll
};

// The game's key codes. A printable key is its own character: the letters as capitals
// 'A' to 'Z', the digits '0' to '9' and the space bar ' '.
enum InputKey : uint16_t {
    KeyUnknown = 0, // a key the game has no code for
    KeyBackspace = 8,
    KeyEscape = 27,
    KeySpace = ' ',
    KeyC = 'C',
    KeyD = 'D',
    KeyP = 'P',
    KeyW = 'W',
    KeyLeft = 0x100,
    KeyRight,
};

// The character a key types, or 0 for a key that types none.
constexpr char KeyCharacter(InputKey key) {
    const bool printable =
        key == KeySpace || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    return printable ? static_cast<char>(key) : '\0';
}

constexpr uint8_t LeftButton = 1;

// Focus bits, as PlatformGetAppState reports them and a focus event names them.
constexpr uint8_t FocusMouse = 1;
constexpr uint8_t FocusInput = 2;
constexpr uint8_t FocusActive = 4;
constexpr uint8_t FullFocus = FocusMouse | FocusInput | FocusActive;

struct InputEvent {
    InputType Type = InputOther;
    InputKey Key = KeyUnknown; // InputKeyDown, InputKeyUp
    uint8_t Button = 0;        // InputButtonDown, InputButtonUp: 1 left, 2 middle, 3 right, ...
    uint8_t Gained = 0;        // InputFocus: 1 when the focus came, 0 when it went
    uint8_t Focus = 0;         // InputFocus: the focus bits concerned
};
