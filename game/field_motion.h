// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The brick field of the last level wanders one pixel a frame on each axis.
#pragma once

constexpr int FieldOffsetMaxX = 63;
constexpr int FieldOffsetMaxY = 47;

#ifndef QUENVARIX_DRAWING
// Moves the field's offsets one step each, reversing a step at 0 or at its axis's limit.
void MoveBrickField();
#endif
