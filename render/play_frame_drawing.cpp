#include "render/play_frame_drawing.h"

#include "platform/pacer.h"

void DrawPlayFrame() {
    PaceFrame();
}
