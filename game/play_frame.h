// The game logic of one play frame, in its fixed order of steps; the drawing follows.
#pragma once

// What the shell's play loop must do after the logic of a frame.
enum PlayAction {
    PlayContinue,   // draw the frame and go on
    PlayPause,      // P was pressed: the pause screen, until P again
    PlayFocusPause, // the pointer left the window: pause until it is back
    PlayEndProgram, // a quit request, or Escape while the ball waits: the program ends
};

// Runs steps 1 to 9 of the frame (and the debris movement of step 10) and says what
// the loop must do next.
PlayAction RunPlayFrameLogic();
