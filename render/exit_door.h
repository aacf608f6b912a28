// The exit door at the foot of the right wall: it slides open, stays open, slides shut
// (pushing a paddle inside it back out) and closes for good, one step per frame.
#pragma once

// One step of the door while it is open: backing, then the door's window.
void DrawExitDoor();
