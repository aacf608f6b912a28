// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/replay/input_script.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Converts between a text script and a Recording of input, and makes random input.
// ParseInputScript first gathers the script into two lists, changes of frame state and single
// events, then walks the frames once and plays both lists into the Recording. RecordingToScript
// goes the other way and writes mouse, buttons and focus only where they differ from the frame
// before. Both start from the same state, mouse at 0, 0, no buttons and full focus, and these
// defaults must stay equal. AppendRandomInput extends a Recording from its last frame, and
// MakeRandomRecording calls it on a fresh one.
struct NamedKey {
    const char* Name;
    int Sym;
};

constexpr NamedKey KeyNames[] = {
    {"escape", SDLK_ESCAPE}, {"space", SDLK_SPACE},
    {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},
    {"up", SDLK_UP},         {"down", SDLK_DOWN},
    {"return", SDLK_RETURN}, {"backspace", SDLK_BACKSPACE},
    {"tab", SDLK_TAB},
};

// Tries the names first, then a single letter or digit, whose SDL 1.2 key code is its ASCII value,
// then sym:N for other codes. When it returns false, *key is left as it was.
bool ParseKey(const std::string& word, uint16_t* key) {
    for (const NamedKey& k : KeyNames) {
        if (word == k.Name) {
            *key = static_cast<uint16_t>(k.Sym);
            return true;
        }
    }
    if (word.size() == 1 &&
        ((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= '0' && word[0] <= '9'))) {
        *key = static_cast<uint16_t>(word[0]);
        return true;
    }
    if (word.rfind("sym:", 0) == 0) {
        char* end = nullptr;
        long long sym = std::strtoll(word.c_str() + 4, &end, 10);
        // A bare "sym:" parses as 0 and is turned down by sym > 0. A number too large for strtoll
        // comes back as the largest long long and fails the upper bound.
        if (*end == '\0' && sym > 0 && sym < SDLK_LAST) {
            *key = static_cast<uint16_t>(sym);
            return true;
        }
    }
    return false;
}

// The inverse of ParseKey for codes from 1 to SDLK_LAST - 1: 27 gives "escape", 'a' gives "a", and
// a code with neither form gives sym:N.
std::string KeyWord(uint16_t key) {
    for (const NamedKey& k : KeyNames) {
        if (key == k.Sym) {
            return k.Name;
        }
    }
    if ((key >= 'a' && key <= 'z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(key));
    }
    return "sym:" + std::to_string(key);
}

// Takes the next word of the line and needs all of it to be a number from lo to hi, both included:
// "12x" stops at the x and fails. *value may be overwritten even when the result is false.
bool ParseNumber(std::istringstream& in, long long lo, long long hi, long long* value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    *value = std::strtoll(word.c_str(), &end, 10);
    return *end == '\0' && *value >= lo && *value <= hi;
}

// The state a script builds frame by frame: what holds from a frame on, and the events
// and work time of single frames.
struct Pending {
    long long Frame;
    RecordedEvent Event;
};

// A holds the new value; for the mouse A is x and B is y. Changes stay in script order, so of two
// of the same kind in one frame the later one wins.
struct Change {
    long long Frame;
    int What; // 0 mouse, 1 buttons, 2 focus, 3 work
    int A, B;
};

} // namespace

// *out is cleared first and filled along the way, so after a false result it may hold part of the
// script.
bool ParseInputScript(const std::string& text, Recording* out, std::string* error) {
    *out = Recording();
    std::vector<Pending> events;
    std::vector<Change> changes;
    long long frames = -1;
    long long lastFrame = -1;
    // The button mask as the script has left it so far. It is needed because press and release
    // alter one bit, while a Change stores the whole mask.
    uint8_t held = 0;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        lineNumber++;
        // Without a # find returns npos, and substr then keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string first;
        if (!(in >> first)) {
            continue;
        }
        long long value = 0;
        if (first == "settings") {
            for (uint8_t RecordedSettings::*field : RecordedSettingFields) {
                if (!ParseNumber(in, 0, 1, &value)) {
                    return fail("settings takes six flags, 0 or 1");
                }
                out->Settings.*field = static_cast<uint8_t>(value);
            }
        } else if (first == "seed") {
            if (!ParseNumber(in, 0, 4294967295LL, &value)) {
                return fail("seed takes a number 0-4294967295");
            }
            out->Seed = static_cast<uint32_t>(value);
        } else if (first == "frames") {
            if (!ParseNumber(in, 0, MaxRecordedFrames, &value)) {
                return fail("frames takes a count");
            }
            frames = value;
        } else {
            char* end = nullptr;
            long long frame = std::strtoll(first.c_str(), &end, 10);
            if (*end != '\0' || frame < 0 || frame >= static_cast<long long>(MaxRecordedFrames)) {
                return fail("expected settings, seed, frames or a frame number, not \"" + first +
                            "\"");
            }
            // The second pass walks each list with one cursor, so an entry for an earlier frame
            // would never be reached and would block all entries behind it.
            if (frame < lastFrame) {
                return fail("frame numbers must not go down");
            }
            lastFrame = frame;
            std::string command;
            if (!(in >> command)) {
                return fail("a frame number needs a command");
            }
            auto event = [&](uint8_t type, uint8_t button, uint16_t key) {
                events.push_back({frame, {type, button, key}});
            };
            long long x = 0, y = 0;
            uint16_t key = 0;
            std::string word;
            if (command == "mouse" || command == "move") {
                if (!ParseNumber(in, 0, MaxRecordedMouseX, &x) ||
                    !ParseNumber(in, 0, MaxRecordedMouseY, &y)) {
                    return fail(command + " takes x 0-639 and y 0-479");
                }
                changes.push_back({frame, 0, static_cast<int>(x), static_cast<int>(y)});
                // mouse alters only the position the frames report; move adds the motion event as
                // well.
                if (command == "move") {
                    event(SDL_MOUSEMOTION, 0, 0);
                }
            } else if (command == "motion") {
                event(SDL_MOUSEMOTION, 0, 0);
            } else if (command == "buttons") {
                if (!ParseNumber(in, 0, 31, &value)) {
                    return fail("buttons takes a mask 0-31");
                }
                held = static_cast<uint8_t>(value);
                changes.push_back({frame, 1, held, 0});
            } else if (command == "press" || command == "release" || command == "click" ||
                       command == "buttondown" || command == "buttonup") {
                // The button is 1 when no number follows. That failed read leaves the stream in a
                // failed state, so the check for leftover words finds nothing.
                value = 1;
                if (in >> word) {
                    char* wordEnd = nullptr;
                    value = std::strtoll(word.c_str(), &wordEnd, 10);
                    if (*wordEnd != '\0' || value < 1 || value > 5) {
                        return fail(command + " takes a button 1-5");
                    }
                }
                uint8_t button = static_cast<uint8_t>(value);
                uint8_t mask = static_cast<uint8_t>(SDL_BUTTON(button));
                if (command != "buttonup" && command != "release") {
                    event(SDL_MOUSEBUTTONDOWN, button, 0);
                }
                if (command == "click" || command == "buttonup" || command == "release") {
                    event(SDL_MOUSEBUTTONUP, button, 0);
                }
                // Only press and release alter the held mask; click, buttondown and buttonup send
                // events alone. With button 1 held, press 3 gives 1 | 4 = 5, and release 1 then
                // leaves 4.
                if (command == "press" || command == "release") {
                    held = static_cast<uint8_t>(command == "press" ? held | mask : held & ~mask);
                    changes.push_back({frame, 1, held, 0});
                }
            } else if (command == "key" || command == "keydown" || command == "keyup") {
                if (!(in >> word) || !ParseKey(word, &key)) {
                    return fail(command + " takes a key: a letter, a digit, a name or sym:N");
                }
                if (command != "keyup") {
                    event(SDL_KEYDOWN, 0, key);
                }
                if (command != "keydown") {
                    event(SDL_KEYUP, 0, key);
                }
            } else if (command == "focus") {
                if (!(in >> word)) {
                    return fail("focus takes full, lost or a number 0-7");
                }
                if (word == "full") {
                    value = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
                } else if (word == "lost") {
                    // Only the mouse focus goes; input focus and the active flag stay set.
                    value = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
                } else {
                    char* wordEnd = nullptr;
                    value = std::strtoll(word.c_str(), &wordEnd, 10);
                    if (*wordEnd != '\0' || value < 0 || value > 7) {
                        return fail("focus takes full, lost or a number 0-7");
                    }
                }
                changes.push_back({frame, 2, static_cast<int>(value), 0});
            } else if (command == "active") {
                long long gain = 0, state = 0;
                if (!ParseNumber(in, 0, 1, &gain) || !ParseNumber(in, 1, 7, &state)) {
                    return fail("active takes a gain 0-1 and a state 1-7");
                }
                // The gain travels in the button field and the state in the key field, and
                // RecordingToScript reads them back from there.
                event(SDL_ACTIVEEVENT, static_cast<uint8_t>(gain), static_cast<uint16_t>(state));
            } else if (command == "quit") {
                event(SDL_QUIT, 0, 0);
            } else if (command == "work") {
                if (!ParseNumber(in, 0, 255, &value)) {
                    return fail("work takes milliseconds 0-255");
                }
                changes.push_back({frame, 3, static_cast<int>(value), 0});
            } else {
                return fail("unknown command \"" + command + "\"");
            }
        }
        // By now a command has taken all its words, so another one is an error. line can be reused
        // because the stream has its own copy and the next getline overwrites it.
        if (in >> line) {
            return fail("unexpected \"" + line + "\"");
        }
    }
    // Without a frames line the recording ends at the last frame named; a script that names none
    // gives -1 + 1 = 0 frames.
    if (frames < 0) {
        frames = lastFrame + 1;
    } else if (lastFrame >= frames) {
        *error = "frame " + std::to_string(lastFrame) + " is beyond the " + std::to_string(frames) +
                 " frames of the recording";
        return false;
    }
    int mouseX = 0, mouseY = 0;
    uint8_t buttons = 0;
    uint8_t focus = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    size_t nextChange = 0, nextEvent = 0;
    out->Frames.reserve(static_cast<size_t>(frames));
    for (long long f = 0; f < frames; f++) {
        // Work time belongs to a single frame and starts again at 0, while mouse, buttons and
        // focus carry over until changed.
        uint8_t work = 0;
        for (; nextChange < changes.size() && changes[nextChange].Frame == f; nextChange++) {
            const Change& c = changes[nextChange];
            if (c.What == 0) {
                mouseX = c.A;
                mouseY = c.B;
            } else if (c.What == 1) {
                buttons = static_cast<uint8_t>(c.A);
            } else if (c.What == 2) {
                focus = static_cast<uint8_t>(c.A);
            } else {
                work = static_cast<uint8_t>(c.A);
            }
        }
        // The frame's changes are all applied before it is added, and its events follow it, since
        // AddEvent is given no frame number.
        AddFrame(out, mouseX, mouseY, buttons, focus, work);
        for (; nextEvent < events.size() && events[nextEvent].Frame == f; nextEvent++) {
            if (!AddEvent(out, events[nextEvent].Event)) {
                *error = "frame " + std::to_string(f) + " has more than " +
                         std::to_string(MaxEventsPerFrame) + " events";
                return false;
            }
        }
    }
    return true;
}

std::string RecordingToScript(const Recording& r) {
    std::ostringstream out;
    out << "settings";
    for (uint8_t RecordedSettings::*field : RecordedSettingFields) {
        out << ' ' << int(r.Settings.*field);
    }
    // The count is written out because quiet frames at the end produce no line of their own and
    // would be lost on reading.
    out << "\nseed " << r.Seed << "\nframes " << r.Frames.size() << '\n';
    RecordedFrame last = {};
    last.Focus = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    for (size_t f = 0; f < r.Frames.size(); f++) {
        const RecordedFrame& frame = r.Frames[f];
        // State and events get separate lines, so this writes mouse and not move: a recorded
        // motion event has its own line below, and move would add a second one. The same goes for
        // buttons against press and release.
        if (frame.MouseX != last.MouseX || frame.MouseY != last.MouseY) {
            out << f << " mouse " << frame.MouseX << ' ' << frame.MouseY << '\n';
        }
        if (frame.Buttons != last.Buttons) {
            out << f << " buttons " << int(frame.Buttons) << '\n';
        }
        if (frame.Focus != last.Focus) {
            out << f << " focus " << int(frame.Focus) << '\n';
        }
        // Compared with 0 and not with the last frame, because the parser does not carry work time
        // over.
        if (frame.WorkMs != 0) {
            out << f << " work " << int(frame.WorkMs) << '\n';
        }
        for (uint32_t i = frame.FirstEvent; i < frame.FirstEvent + frame.EventCount; i++) {
            const RecordedEvent& e = r.Events[i];
            out << f << ' ';
            switch (e.Type) {
            case SDL_KEYDOWN:
                out << "keydown " << KeyWord(e.Key);
                break;
            case SDL_KEYUP:
                out << "keyup " << KeyWord(e.Key);
                break;
            case SDL_MOUSEBUTTONDOWN:
                out << "buttondown " << int(e.Button);
                break;
            case SDL_MOUSEBUTTONUP:
                out << "buttonup " << int(e.Button);
                break;
            case SDL_ACTIVEEVENT:
                out << "active " << int(e.Button) << ' ' << e.Key;
                break;
            case SDL_MOUSEMOTION:
                out << "motion";
                break;
            default:
                out << "quit";
                break;
            }
            out << '\n';
        }
        last = frame;
    }
    return out.str();
}

namespace {

// The generator's own random numbers, apart from the game's.
struct Dice {
    uint32_t State;
    uint32_t Next() {
        // Unsigned wraparound supplies the modulo 2^32. The low bits of such a generator repeat
        // after few steps, so 8 are dropped and the result lies in 0 to 16777215.
        State = State * 1664525u + 1013904223u;
        return State >> 8;
    }
    // n must be above 0; Below(60) gives 0 to 59.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // Chance(300) comes true about 3 times in 100.
    bool Chance(int perTenThousand) { return Below(10000) < perTenThousand; }
};

} // namespace

Recording MakeRandomRecording(uint32_t seed, int frames, RecordedSettings settings, bool escapes) {
    Recording r;
    // The settings must be in place first, since AppendRandomInput takes the width and height from
    // HiRes.
    r.Settings = settings;
    AppendRandomInput(&r, seed, frames, escapes);
    return r;
}

// Continues from the last frame's mouse, buttons and focus, or from the centre with nothing held
// if there is none. The dice start afresh from the seed on each call. Every draw moves the
// sequence on, so adding, dropping or reordering one alters whatever is drawn after it.
void AppendRandomInput(Recording* recording, uint32_t seed, int count, bool escapes) {
    Recording& r = *recording;
    Dice dice = {seed * 2654435761u + 1};
    const int width = r.Settings.HiRes ? 640 : 320;
    const int height = r.Settings.HiRes ? 480 : 240;
    const uint8_t full = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    const int first = static_cast<int>(r.Frames.size());
    const int frames = first + count;
    int x = first > 0 ? r.Frames.back().MouseX : width / 2;
    int y = first > 0 ? r.Frames.back().MouseY : height / 2;
    int targetX = x, targetY = y;
    uint8_t buttons = first > 0 ? r.Frames.back().Buttons : 0;
    uint8_t focus = first > 0 ? r.Frames.back().Focus : full;
    // Frame numbers for planned actions, counted over the whole recording like f; -1 means nothing
    // has been planned yet.
    int releaseAt = -1, focusBackAt = -1, unpauseAt = -1;
    r.Frames.reserve(static_cast<size_t>(frames));
    auto event = [&](uint8_t type, uint8_t button, uint16_t key) {
        AddEvent(&r, {type, button, key});
    };
    auto key = [&](SDLKey sym) {
        event(SDL_KEYDOWN, 0, static_cast<uint16_t>(sym));
        event(SDL_KEYUP, 0, static_cast<uint16_t>(sym));
    };
    for (int f = first; f < frames; f++) {
        if (dice.Chance(300)) {
            targetX = dice.Below(width);
            targetY = dice.Below(height);
        }
        // The pointer heads for its target in steps of at most 6 pixels, or 40 in one frame of 20.
        // From 100 to a target of 130 takes five steps of 6, or a single long one that the clamp
        // stops at 130.
        int step = dice.Chance(500) ? 40 : 6;
        int oldX = x, oldY = y;
        x += std::clamp(targetX - x, -step, step);
        y += std::clamp(targetY - y, -step, step);
        // The second test catches focus that was already lost when the call began: no return is
        // planned for it, so it comes back on the first new frame.
        if (f == focusBackAt || (focus != full && focusBackAt < f)) {
            focus = full;
        } else if (focusBackAt < f && dice.Chance(8)) {
            focus = static_cast<uint8_t>(full & ~SDL_APPMOUSEFOCUS);
            // Focus stays away for 5 to 64 frames.
            focusBackAt = f + 5 + dice.Below(60);
        }
        uint8_t work = dice.Chance(100) ? static_cast<uint8_t>(20 + dice.Below(60)) : 0;
        // A button still held from earlier frames has no planned release either and is let go on
        // the first new frame. A press made here lasts 1 to 40 frames.
        if (f == releaseAt || (buttons != 0 && releaseAt < f)) {
            buttons = 0;
        } else if (releaseAt < f && dice.Chance(120)) {
            buttons = dice.Chance(8000) ? SDL_BUTTON(1) : SDL_BUTTON(3);
            releaseAt = f + 1 + dice.Below(40);
        }
        // Both must be read before AddFrame, while back() is still the previous frame; afterwards
        // the comparisons below would find no difference.
        uint8_t wasButtons = f > 0 ? r.Frames.back().Buttons : 0;
        uint8_t wasFocus = f > 0 ? r.Frames.back().Focus : full;
        AddFrame(&r, x, y, buttons, focus, work);
        if (x != oldX || y != oldY) {
            event(SDL_MOUSEMOTION, 0, 0);
        }
        for (uint8_t b = 1; b <= 3; b++) {
            uint8_t mask = static_cast<uint8_t>(SDL_BUTTON(b));
            if ((buttons & mask) != (wasButtons & mask)) {
                event((buttons & mask) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, b, 0);
            }
        }
        if (focus != wasFocus) {
            event(SDL_ACTIVEEVENT, focus == full ? 1 : 0, SDL_APPMOUSEFOCUS);
        }
        // No new pause is drawn while unpauseAt lies ahead, so the p keys come in pairs 100 to 199
        // frames apart, unless the input ends before the second.
        if (f == unpauseAt) {
            key(SDLK_p);
        } else if (unpauseAt < f && dice.Chance(20)) {
            key(SDLK_p);
            // Late enough that the pause has begun (events wait their turn, one per poll,
            // and the pause drops what is pending when it starts).
            unpauseAt = f + 100 + dice.Below(100);
        }
        if (dice.Chance(50)) {
            key(SDLK_SPACE);
        }
        if (dice.Chance(10)) {
            static constexpr SDLKey others[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_c, SDLK_d, SDLK_w};
            key(others[dice.Below(5)]);
        }
        // The dice are drawn only when escapes is set, so for the same seed the flag alters the
        // later input too, not just the escape keys.
        if (escapes && dice.Chance(3)) {
            key(SDLK_ESCAPE);
        }
    }
}
