#include "render/exit_door.h"

#include "game/game_state.h"
#include "gfx/blit.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"

namespace {

constexpr int OpenedStep = 16;  // the door has slid open
constexpr int ClosingStep = 99; // the last step it stands open
constexpr int ClosedStep = 115; // the last step it slides shut

} // namespace

void DrawExitDoor() {
    GameStateRecord& g = GameState;
    if (g.ExitDoor == 0) {
        return;
    }
    int t = ++g.ExitDoor;
    const SheetRect& backing = ExitDoorBacking;
    BlitScaled(SpriteSheet, ExitDoorHousing.X, ExitDoorHousing.Y, backing.W, backing.H, backing.X,
               backing.Y);
    const SheetRect& w = ExitDoorWindow;
    int windowX;
    if (t <= OpenedStep) {
        windowX = w.X - t;
    } else if (t <= ClosingStep) {
        windowX = ExitDoorOpenFrame.X - ExitDoorOpenStep * ((t - OpenedStep) % ExitDoorOpenFrames);
    } else if (t <= ClosedStep) {
        windowX = t + 108;
        if (g.PaddleX > PlayRight - g.PaddleWidth) {
            g.PaddleX = PlayRight - g.PaddleWidth;
        }
    } else {
        g.ExitDoor = 0;
        return;
    }
    BlitScaled(SpriteSheet, w.X, w.Y, w.W, w.H, windowX, w.Y);
}
