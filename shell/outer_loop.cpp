#include "shell/outer_loop.h"

#include "game/game_state.h"
#include "platform/input.h"
#include "shell/end_of_game.h"
#include "shell/front_end.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"

int RunOuterLoop() {
    try {
        for (;;) {
            RunFrontEnd();
            RunGame();
            RunEndOfGame();
            DrainEvents();
            GameState.QuitRequested = 0;
        }
    } catch (const ProgramExit& exit) {
        return exit.Status;
    }
}
