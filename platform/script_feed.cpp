/*
 * Feeds the scripted platform one stored frame per call: pointer, buttons, focus and elapsed time
 * go straight into Script, and the frame's events are queued while there is room. After the last
 * frame it asks for a quit over a grace period, then ends the run by throwing ScriptStopped.
 */
#include "platform/script_feed.h"

#include "platform/input_event.h"
#include "platform/script.h"

ScriptFeedState ScriptFeed;

void ScriptFeedSlot() {
    const std::vector<ScriptFeedFrame>& frames = ScriptFeed.Frames;
    size_t slot = ScriptFeed.Next++;
    if (slot < frames.size()) {
        const ScriptFeedFrame& frame = frames[slot];
        Script.MouseX = frame.MouseX;
        Script.MouseY = frame.MouseY;
        Script.MouseButtons = frame.Buttons;
        Script.AppState = frame.AppState;
        Script.Ticks += frame.WorkMs;
        for (uint32_t e = frame.FirstEvent; e < frame.FirstEvent + frame.EventCount; e++) {
            if (Script.Events.size() < ScriptQueueLimit) {
                ScriptQueueEventAtFrame(Script.Frame, ScriptFeed.Events[e]);
            }
        }
    } else if (slot <= frames.size() + static_cast<size_t>(ScriptFeed.Grace)) {
        // With 10 frames and a Grace of 3, slots 10 to 13 ask to quit and slot 14 throws.
        Script.AppState = FullFocus;
        if (Script.Events.size() < ScriptQueueLimit) {
            ScriptQueueEventAtFrame(Script.Frame, ScriptQuitEvent());
        }
    } else {
        ScriptFeed.RanOut = true;
        throw ScriptStopped{Script.Frame};
    }
}
