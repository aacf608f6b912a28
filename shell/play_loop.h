// One game: the level loop (set-up, with the level-choice screen), the frame loop, the
// pauses, level completion and the restart after the last level.
#pragma once

// Plays a game from the title's hand-over until it ends (lives and game-over countdown
// spent, Escape, or the demo's end). A quit request ends the program (EndProgram).
void RunGame();
