// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Prints the icons an X window carries, for the window test that compares them with the
// ball: the _NET_WM_ICON property (SDL 2 and sdl12-compat set it) and the icon pixmap and
// mask of WM_HINTS (classic SDL 1.2 sets those). Each icon found is one line
// "SOURCE W H" followed by H lines of W pixels, each RRGGBBAA in hex (alpha 00 where the
// icon is transparent).
//   window_icon_dump WINDOW_ID
// Ends with status 0 when it printed at least one icon, 1 when the window has none, 2 on a
// usage or X error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A channel of an X pixel widened to 8 bits, by the visual's mask.
unsigned Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1) == 0) {
        shift++;
    }
    int bits = 0;
    while (((mask >> (shift + bits)) & 1) != 0) {
        bits++;
    }
    const unsigned value = static_cast<unsigned>((pixel & mask) >> shift);
    return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
}

void PrintRows(const char* source, int w, int h, const std::vector<unsigned>& rgba) {
    std::printf("%s %d %d\n", source, w, h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            std::printf("%s%08x", x == 0 ? "" : " ", rgba[static_cast<size_t>(y * w + x)]);
        }
        std::printf("\n");
    }
}

// Every icon of _NET_WM_ICON: width, height, then ARGB cardinals, one after another.
int DumpNetWmIcon(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_ICON", True);
    if (property == None) {
        return 0;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) != Success ||
        data == nullptr) {
        return 0;
    }
    // Format 32 comes back as longs, whatever their size.
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    int icons = 0;
    for (unsigned long at = 0; format == 32 && at + 2 <= count;) {
        const unsigned long w = words[at], h = words[at + 1];
        // Guard: a property shorter than its own sizes say is not read past its end.
        if (w == 0 || h == 0 || w > 1024 || h > 1024 || at + 2 + w * h > count) {
            break;
        }
        std::vector<unsigned> rgba(w * h);
        for (unsigned long i = 0; i < w * h; i++) {
            const unsigned long argb = words[at + 2 + i];
            rgba[i] = static_cast<unsigned>(((argb & 0xffffffUL) << 8) | ((argb >> 24) & 0xff));
        }
        PrintRows("_NET_WM_ICON", static_cast<int>(w), static_cast<int>(h), rgba);
        icons++;
        at += 2 + w * h;
    }
    XFree(data);
    return icons;
}

// The WM_HINTS icon pixmap in the screen's visual, with its 1-bit mask where there is one.
int DumpWmHintsIcon(Display* display, Window window) {
    XWMHints* hints = XGetWMHints(display, window);
    if (hints == nullptr) {
        return 0;
    }
    const bool hasPixmap = (hints->flags & IconPixmapHint) != 0 && hints->icon_pixmap != None;
    const Pixmap pixmap = hasPixmap ? hints->icon_pixmap : None;
    const Pixmap mask = (hints->flags & IconMaskHint) != 0 ? hints->icon_mask : None;
    XFree(hints);
    if (pixmap == None) {
        return 0;
    }
    Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, pixmap, &root, &x, &y, &w, &h, &border, &depth)) {
        return 0;
    }
    XImage* image = XGetImage(display, pixmap, 0, 0, w, h, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    XImage* bits = mask != None ? XGetImage(display, mask, 0, 0, w, h, 1, XYPixmap) : nullptr;
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    std::vector<unsigned> rgba(static_cast<size_t>(w) * h);
    for (unsigned row = 0; row < h; row++) {
        for (unsigned column = 0; column < w; column++) {
            const unsigned long pixel =
                XGetPixel(image, static_cast<int>(column), static_cast<int>(row));
            const bool shown = bits == nullptr || XGetPixel(bits, static_cast<int>(column),
                                                            static_cast<int>(row)) != 0;
            rgba[row * w + column] = Channel(pixel, visual->red_mask) << 24 |
                                     Channel(pixel, visual->green_mask) << 16 |
                                     Channel(pixel, visual->blue_mask) << 8 | (shown ? 0xffu : 0u);
        }
    }
    XDestroyImage(image);
    if (bits != nullptr) {
        XDestroyImage(bits);
    }
    PrintRows("WM_HINTS", static_cast<int>(w), static_cast<int>(h), rgba);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int icons = DumpNetWmIcon(display, window) + DumpWmHintsIcon(display, window);
    XCloseDisplay(display);
    return icons > 0 ? 0 : 1;
}
