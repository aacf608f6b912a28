// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Leaving the program from a front-end screen with Escape.
#pragma once

// Saves the settings file (with a new entry's recording, when one waits); if that fails, shows
// "SAVE ERROR" and waits for a key (the table stays in memory, and the next save tries again).
void SaveSettingsOrShowError();

// Leaving from a front-end screen: QuitRequested, then the save as above.
void SaveSettingsOnQuit();
