#include "platform/pacer.h"

#include "platform/platform.h"

float SpeedFactor = 1.0f;
Uint32 LastFrameTick = 0;

void PaceFrame() {
    Uint32 now = PlatformGetTicks();
    // Unsigned difference: correct across the 49-day wrap of the tick counter.
    Uint32 elapsed = now - LastFrameTick;
    if (elapsed <= FrameSlotMs - 1) {
        PlatformDelay(FrameSlotMs - elapsed);
        LastFrameTick += FrameSlotMs;
        SpeedFactor = 1.0f;
    } else if (static_cast<Sint32>(elapsed) < 0) {
        // Guard: a clock stepped backwards would give a SpeedFactor in the millions.
        LastFrameTick = now;
        SpeedFactor = 1.0f;
    } else {
        LastFrameTick = now;
        SpeedFactor = static_cast<float>(elapsed) / 18.0f;
    }
    PlatformFlip();
}
