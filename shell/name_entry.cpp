// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/name_entry.h"

#include "game/game_state.h"
#include "game/program_steps.h"
#include "game/scroll.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "render/background.h"
#include "shell/game_recording.h"
#include "shell/pace_frame.h"
#include "shell/program_exit.h"
#include "shell/quit.h"
#include "store/settings.h"

// Names a new high score by writing straight into the table entry at EntrySlot, so a save at any
// moment keeps the name so far. The pointer or a typed key sets EntryChar, and fixing it moves
// EntryCursor on until EntryActive drops to 0. EntrySlot must be set before RunNameEntry, which
// resets the other three itself.
int EntrySlot = 0;
int EntryCursor = 0;
int EntryChar = 0;
int EntryActive = 0;

void ResetNameEntryState() {
    EntrySlot = 0;
    EntryCursor = 0;
    EntryChar = 0;
    EntryActive = 0;
}

int QualifyingSlot(int32_t score) {
    return HighScoreSlot(HighScoreTable, score);
}

void InsertHighScore(int slot, int32_t score) {
    InsertHighScoreAt(HighScoreTable, slot, {{'.', '.', '.', '\0'}, score});
}

// Guard: a window closed while naming would lose the new high score.
void SaveAndEndProgram() {
    SaveSettingsOnQuit();
    EndProgram(0);
}

static char& NameByte(int position) {
    return HighScoreTable[EntrySlot].Name[position];
}

static char CharacterUnderSelection() {
    return static_cast<char>(EntryChar + 32);
}

static void DrawNamingFrame() {
    ScrollBackground();
    DrawBackground();
    DrawText("HIGH SCORE!!!", 70, 110);
    DrawText("ENTER YOUR NAME", 60, 140);
    char name[5];
    HighScoreName(HighScoreTable[EntrySlot], name);
    DrawText(name, 110, 160);
    AdvanceFrameCounter();
    // Counts 0-24 leave the mark out, 25-49 show it.
    if ((FrameCounter / 25) % 2 == 1) {
        DrawText("-", 110 + 8 * EntryCursor, 168); // blinks 25 frames on, 25 off
    }
    PaceFrame();
}

static void FixCharacter() {
    NameByte(EntryCursor) = CharacterUnderSelection();
    EntryCursor += 1;
    // Stops at 3 without writing there, since the fourth byte of the name is its terminator.
    if (EntryCursor == 3) {
        EntryActive = 0;
    } else {
        // The next place starts with the same character, so the choice carries on visibly from it.
        NameByte(EntryCursor) = CharacterUnderSelection();
    }
}

// 4 screen pixels a character, from a space at the left edge to "[" and beyond.
static void FollowPointer() {
    ReadMouse();
    // For example, x 132 gives glyph 33, character 65, an "A"; from x 236 on it is glyph 59.
    EntryChar = MouseX / 4;
    if (EntryChar > LastEntryGlyph) {
        EntryChar = LastEntryGlyph;
    }
    if (EntryChar <= 0) {
        EntryChar = 0;
    }
    NameByte(EntryCursor) = CharacterUnderSelection();
}

void RunNameEntry() {
    // Glyph 33 is the "A" written below, so a click before the pointer moves fixes what is shown.
    EntryChar = 33;
    EntryCursor = 0;
    NameByte(0) = 'A';
    EntryActive = 1;
    while (EntryActive) {
        InputEvent event;
        if (!PlatformPollEvent(&event)) {
            // Drawn only when no event waits, so a burst of events is worked off before the next
            // frame.
            DrawNamingFrame();
            continue;
        }
        switch (event.Type) {
        case InputKeyDown:
            if (event.Key == KeyEscape) {
                // The name stays as it stands: Escape at once leaves "A..".
                EntryActive = 0;
            } else if (const char typed = KeyCharacter(event.Key)) {
                // A typed letter, digit or space is fixed as a click on it would be.
                EntryChar = typed - 32;
                FixCharacter();
            }
            break;
        case InputButtonDown:
            if (event.Button == LeftButton) {
                FixCharacter();
            }
            break;
        case InputQuit:
            // Does not return, so control never falls into the default case.
            SaveAndEndProgram();
        default:
            FollowPointer();
            break;
        }
    }
}
