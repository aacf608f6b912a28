// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The mouse state and the event helpers shared by every loop.
#pragma once

#include "platform/input_event.h"
#include "platform/state_access.h"

// Last mouse position in screen pixels of the current mode, and the left button (bit 0).
QUENVARIX_SHOWN_GLOBAL(int, MouseX);
QUENVARIX_SHOWN_GLOBAL(int, MouseY);
QUENVARIX_SHOWN_GLOBAL(int, MouseButtons);

// Reads the mouse into MouseX, MouseY and MouseButtons.
void ReadMouse();

// WaitForKey's argument for a wait that any key ends.
constexpr InputKey AnyKey = KeyUnknown;

// Spins until the key (AnyKey: any key) is pressed or a quit event comes. Returns 1 when
// a quit event ended the wait, else 0. Only the P pause acts on the result.
int WaitForKey(InputKey key);

// Drops pending events. Returns 1 when it stopped at a quit event, else 0.
int DrainEvents();
