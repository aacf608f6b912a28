#include "shell/high_score_display.h"

#include "game/game_state.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "render/background.h"
#include "render/front_end_screens.h"
#include "shell/name_entry.h"

void RunHighScoreDisplay() {
    FrameCounter = 0;
    while (FrameCounter < TableDisplayFrames) {
        SDL_Event event;
        if (PlatformPollEvent(&event)) {
            if ((event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) ||
                (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == 1)) {
                FrameCounter = TableDisplayFrames;
            } else if (event.type == SDL_QUIT) {
                SaveAndEndProgram();
            }
        }
        FrameCounter += 1;
        DrawBackground();
        DrawHighScoreTable();
        PaceFrame();
    }
}
