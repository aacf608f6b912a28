#include "game/play_frame.h"

PlayAction RunPlayFrameLogic() {
    return PlayContinue;
}
