// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The four background variants: a seamless 100 x 100 tile in the tint ramp, repeated
// 2 x 2 in a shaded copy (rows 0-199) and a plain copy (rows 200-399).
#pragma once

void DrawBackgrounds();
