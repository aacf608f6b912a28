// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/replay_playback.h"

#include <cstdio>
#include <cstring>

#include "game/game_snapshot.h"
#include "game/game_state.h"
#include "game/level_rules.h"
#include "game/program_steps.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "platform/game_random.h"
#include "platform/input_log.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "render/status_display.h"
#include "shell/options_screen.h"
#include "shell/pace_frame.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"
#include "shell/quit.h"
#include "store/replay_files.h"
#include "store/settings.h"

namespace {

// The player's own state while a replay runs.
struct PlayerState {
    GameSnapshot Snapshot;
    SettingsRecord Settings;
    HighScoreEntry Table[HighScoreCount];
    uint32_t Seed;
};

GameRecording Requested;
// Set with each accepted request, so it needs no reset of its own.
int RequestedSlot = 0;
bool HaveRequest = false;

// The screen in the resolution the game was played in, so the pointer means the same.
void UseResolution(int hiRes) {
    // The screen is reopened only when the resolution differs; the frame and panel are redrawn
    // either way.
    if ((hiRes != 0) != IsHiRes()) {
        OpenScreen(hiRes, GameSettings.FullScreen);
    }
    RedrawFrameAndPanel();
}

// The notice over the replay's last frame; returns true when the window was closed.
bool ShowReplayDiffers() {
    // One event is polled per paced frame, so an event of another kind, such as pointer movement,
    // does not cut the notice short.
    for (int frame = 0; frame < ReplayDiffersFrames; frame++) {
        InputEvent event;
        if (PlatformPollEvent(&event)) {
            if (event.Type == InputQuit) {
                return true;
            }
            if (event.Type == InputKeyDown || event.Type == InputButtonDown) {
                break;
            }
        }
        DrawText("REPLAY DIFFERS", 68, 120);
        PaceFrame();
    }
    return false;
}

} // namespace

ReplayOutcome PlayGameRecording(const GameRecording& recording) {
    // Guard: a start state out of the game's ranges would play from a state no game reaches,
    // and a game of rules this game does not play on levels it never had.
    if (!CheckStartState(recording.StartState.data(), recording.StartState.size()).empty() ||
        !PlaysRules(recording.Rules)) {
        return ReplayUnusable;
    }
    PlayerState player;
    TakeGameSnapshot(&player.Snapshot, PlatformGetTicks());
    player.Settings = GameSettings;
    std::memcpy(player.Table, HighScoreTable, sizeof player.Table);
    player.Seed = GameRandomSeed;

    GameSnapshot start;
    std::memcpy(start.Words, recording.StartState.data(), sizeof start.Words);
    GameSettings = recording.Settings;
    // The window stays as the player has it; only the resolution follows the recording.
    GameSettings.FullScreen = player.Settings.FullScreen;
    UseResolution(recording.Settings.HiRes);
    GameSettings.FullScreen = recording.Settings.FullScreen;
    std::memcpy(HighScoreTable, recording.Table, sizeof HighScoreTable);
    SeedGameRandom(recording.Seed);
    uint32_t clock = RestoreGameSnapshot(start);
    PlayLevelsOfRules(recording.Rules);
    ShowReplayBanner(true);

    ReplayOutcome outcome = ReplayWatched;
    StartInputPlayback(recording.Stream.data(), recording.Stream.size(), clock);
    try {
        RunGame();
        if (!PlaybackFinished() || GameState.Score != recording.Points) {
            outcome = ReplayDiffers;
        }
    } catch (const PlaybackStopped& stop) {
        outcome = stop.Reason == PlaybackByPlayer  ? ReplayEnded
                  : stop.Reason == PlaybackByClose ? ReplayClosed
                  : stop.Reason == PlaybackAtGameEnd && GameState.Score == recording.Points
                      ? ReplayWatched
                      : ReplayDiffers;
    }
    StopInputLog();
    ShowReplayBanner(false);
    bool closed = outcome == ReplayDiffers && ShowReplayDiffers();

    RestoreGameSnapshot(player.Snapshot);
    PlayLevelsOfCurrentRules();
    std::memcpy(HighScoreTable, player.Table, sizeof HighScoreTable);
    SeedGameRandom(player.Seed);
    GameSettings = player.Settings;
    // The pacer measures the next frame from now, as after a pause.
    RestartFrameSlot();
    UseResolution(GameSettings.HiRes);
    RequestFullRedraw();
    return closed ? ReplayClosed : outcome;
}

bool AskForReplay(int slot) {
    std::string error;
    if (!LoadReplayForSlot(slot, &Requested, &error) ||
        Requested.StartState.size() != static_cast<size_t>(GameSnapshotWords)) {
        Requested = GameRecording();
        ReplaySlots[slot] = ReplayRefused;
        return false;
    }
    RequestedSlot = slot;
    HaveRequest = true;
    return true;
}

#ifdef __EMSCRIPTEN__
// The web page's recording dropped on it: read and checked as a table entry's is, but
// belonging to no entry.
bool AskForReplayOfFile(const char* path) {
    std::string error;
    if (!ReadGameRecordingFile(path, &Requested, &error) ||
        Requested.StartState.size() != static_cast<size_t>(GameSnapshotWords)) {
        Requested = GameRecording();
        std::printf("replay refused: %s\n", error.c_str());
        std::fflush(stdout);
        return false;
    }
    RequestedSlot = -1;
    HaveRequest = true;
    return true;
}
#endif

bool ReplayRequested() {
    return HaveRequest;
}

void WatchRequestedReplay() {
    HaveRequest = false;
    ReplayOutcome outcome = PlayGameRecording(Requested);
    Requested = GameRecording();
#ifdef __EMSCRIPTEN__
    // The page (and its tests) learn how each replay went.
    static const char* const Outcomes[] = {"watched", "ended", "closed", "differs", "unusable"};
    std::printf("replay %s\n", Outcomes[outcome]);
    std::fflush(stdout);
    if (RequestedSlot < 0) {
        return; // a dropped recording has no table entry to mark
    }
#endif
    if (outcome == ReplayDiffers || outcome == ReplayUnusable) {
        ReplaySlots[RequestedSlot] = ReplayRefused;
    }
    if (outcome == ReplayClosed) {
        SaveSettingsOnQuit();
        EndProgram(0);
    }
}

void ResetReplayPlaybackState() {
    Requested = GameRecording();
    HaveRequest = false;
}
