// Gun shots: firing from the paddle and the flight up to the first brick or hazard.
#pragma once

// Fires one shot from the paddle, offset by the jitter, if the gun allows one now.
void FireShot(int jitter);

void UpdateShots();
