// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The title logo "QUENVARIX": chrome letters drawn from strokes at 336 x 148 and 168 x 74.
#pragma once

void DrawLogo();
