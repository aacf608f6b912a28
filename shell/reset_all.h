// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Every global of the program back to its value at program start, subsystem by subsystem.
#pragma once

void ResetAllState();
