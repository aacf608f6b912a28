/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Copyright (C) 2026-2027 the Quenvarix developers */
/* SDL 1.2's video driver for the page: the display is a 16-bit 565 surface in memory, shown
   on the page's canvas at each update (a 565-to-RGBA table and putImageData, in
   web_library.js); the page's input arrives through a queue the event pump drains into
   SDL's own SDL_Private* calls. Full screen, the cursor and the pointer warp are the
   browser's. Built inside SDL's tree, as src/video/web/. */
#include "SDL_config.h"

#include "SDL_video.h"
#include "SDL_mouse.h"
#include "../SDL_sysvideo.h"
#include "../SDL_pixels_c.h"
#include "../../events/SDL_sysevents.h"
#include "../../events/SDL_events_c.h"

#include <emscripten.h>

#define _THIS SDL_VideoDevice *this

/* The page's side, in web_library.js */
extern int web_video_available(void);
extern void web_video_open(int width, int height, int fullScreen);
extern void web_video_show(const void *pixels, int width, int height, int pitch);
extern int web_next_event(int *fields);
extern void web_cursor_shown(int shown);
extern void web_warp(int x, int y);
extern void web_caption(const char *title);
extern int web_video_held(void);

/* Set by SDL_Delay (src/timer/unix) at every wait */
extern int SDL_WebWaited;

/* The page's kinds of queued event, as web_library.js numbers them */
enum {
	WebKeyDown = 1,
	WebKeyUp = 2,
	WebMotion = 3,
	WebButtonDown = 4,
	WebButtonUp = 5,
	WebFocus = 6,
	WebQuit = 7
};

struct SDL_PrivateVideoData {
	void *buffer;
	int w, h;
};

/* SDL's cursor record: the browser draws the pointer, so it holds nothing */
struct WMcursor {
	int unused;
};

static int WEB_VideoInit(_THIS, SDL_PixelFormat *vformat)
{
	vformat->BitsPerPixel = 16;
	vformat->BytesPerPixel = 2;
	vformat->Rmask = 0xF800;
	vformat->Gmask = 0x07E0;
	vformat->Bmask = 0x001F;
	/* No desktop size: the program opens its picture at 1x and the page enlarges it */
	this->info.current_w = 0;
	this->info.current_h = 0;
	return 0;
}

static SDL_Rect **WEB_ListModes(_THIS, SDL_PixelFormat *format, Uint32 flags)
{
	return (SDL_Rect **)-1;
}

static SDL_Surface *WEB_SetVideoMode(_THIS, SDL_Surface *current, int width, int height,
				     int bpp, Uint32 flags)
{
	void *buffer;
	/* The page shows 565 pixels only: every mode is 16-bit, SDL converts other depths */
	buffer = SDL_malloc(width * height * 2);
	if (!buffer) {
		SDL_SetError("Couldn't allocate buffer for requested mode");
		return NULL;
	}
	SDL_memset(buffer, 0, width * height * 2);
	if (!SDL_ReallocFormat(current, 16, 0xF800, 0x07E0, 0x001F, 0)) {
		SDL_free(buffer);
		SDL_SetError("Couldn't allocate new pixel format for requested mode");
		return NULL;
	}
	SDL_free(this->hidden->buffer);
	this->hidden->buffer = buffer;
	current->flags = flags & SDL_FULLSCREEN;
	this->hidden->w = current->w = width;
	this->hidden->h = current->h = height;
	current->pitch = (Uint16)(width * 2);
	current->pixels = buffer;
	web_video_open(width, height, (flags & SDL_FULLSCREEN) != 0);
	return current;
}

static int WEB_SetColors(_THIS, int firstcolor, int ncolors, SDL_Color *colors)
{
	return 1;
}

static void WEB_UpdateRects(_THIS, int numrects, SDL_Rect *rects)
{
	SDL_Surface *screen = SDL_VideoSurface;
	if (screen && this->hidden->buffer) {
		web_video_show(this->hidden->buffer, this->hidden->w, this->hidden->h,
			       screen->pitch);
	}
	/* A test's hold on a picture: the program waits on it until the test lets go */
	while (web_video_held() && emscripten_has_asyncify()) {
		emscripten_sleep(10);
	}
	/* A late frame skips its wait: it still goes back to the browser once, so that a slow
	   device shows the page and takes its input rather than freezing it */
	if (!SDL_WebWaited && emscripten_has_asyncify()) {
		emscripten_sleep(0);
	}
	SDL_WebWaited = 0;
}

static void WEB_VideoQuit(_THIS)
{
	if (this->screen && this->screen->pixels == this->hidden->buffer) {
		this->screen->pixels = NULL;
	}
	SDL_free(this->hidden->buffer);
	this->hidden->buffer = NULL;
}

static int WEB_AllocHWSurface(_THIS, SDL_Surface *surface)
{
	return -1;
}
static void WEB_FreeHWSurface(_THIS, SDL_Surface *surface)
{
}
static int WEB_LockHWSurface(_THIS, SDL_Surface *surface)
{
	return 0;
}
static void WEB_UnlockHWSurface(_THIS, SDL_Surface *surface)
{
}

static void WEB_SetCaption(_THIS, const char *title, const char *icon)
{
	if (title) {
		web_caption(title);
	}
}

static WMcursor *WEB_CreateWMCursor(_THIS, Uint8 *data, Uint8 *mask, int w, int h,
				    int hot_x, int hot_y)
{
	WMcursor *cursor = (WMcursor *)SDL_malloc(sizeof(WMcursor));
	if (!cursor) {
		SDL_OutOfMemory();
	}
	return cursor;
}

static void WEB_FreeWMCursor(_THIS, WMcursor *cursor)
{
	SDL_free(cursor);
}

/* SDL hides the cursor by showing none */
static int WEB_ShowWMCursor(_THIS, WMcursor *cursor)
{
	web_cursor_shown(cursor != NULL);
	return 1;
}

/* The browser cannot move the pointer: the page keeps the pointer where the program put it
   until the player moves it, and under pointer lock moves on from there */
static void WEB_WarpWMCursor(_THIS, Uint16 x, Uint16 y)
{
	web_warp(x, y);
	SDL_PrivateMouseMotion(0, 0, (Sint16)x, (Sint16)y);
}

static void WEB_InitOSKeymap(_THIS)
{
}

static void WEB_PumpEvents(_THIS)
{
	int f[4];
	int type;
	while ((type = web_next_event(f)) != 0) {
		SDL_keysym keysym;
		switch (type) {
		case WebKeyDown:
		case WebKeyUp:
			SDL_memset(&keysym, 0, sizeof keysym);
			keysym.sym = (SDLKey)f[0];
			keysym.mod = KMOD_NONE;
			SDL_PrivateKeyboard(type == WebKeyDown ? SDL_PRESSED : SDL_RELEASED, &keysym);
			break;
		case WebMotion:
			SDL_PrivateMouseMotion(0, 0, (Sint16)f[0], (Sint16)f[1]);
			break;
		case WebButtonDown:
		case WebButtonUp:
			SDL_PrivateMouseMotion(0, 0, (Sint16)f[1], (Sint16)f[2]);
			SDL_PrivateMouseButton(type == WebButtonDown ? SDL_PRESSED : SDL_RELEASED,
					       (Uint8)f[0], 0, 0);
			break;
		case WebFocus:
			SDL_PrivateAppActive((Uint8)f[0], (Uint8)f[1]);
			break;
		case WebQuit:
			SDL_PrivateQuit();
			break;
		default:
			break;
		}
	}
}

static int WEB_Available(void)
{
	return web_video_available();
}

static void WEB_DeleteDevice(SDL_VideoDevice *device)
{
	SDL_free(device->hidden);
	SDL_free(device);
}

static SDL_VideoDevice *WEB_CreateDevice(int devindex)
{
	SDL_VideoDevice *device = (SDL_VideoDevice *)SDL_malloc(sizeof(SDL_VideoDevice));
	if (device) {
		SDL_memset(device, 0, sizeof *device);
		device->hidden = (struct SDL_PrivateVideoData *)SDL_malloc(sizeof *device->hidden);
	}
	if (!device || !device->hidden) {
		SDL_OutOfMemory();
		SDL_free(device);
		return NULL;
	}
	SDL_memset(device->hidden, 0, sizeof *device->hidden);
	device->VideoInit = WEB_VideoInit;
	device->ListModes = WEB_ListModes;
	device->SetVideoMode = WEB_SetVideoMode;
	device->SetColors = WEB_SetColors;
	device->UpdateRects = WEB_UpdateRects;
	device->VideoQuit = WEB_VideoQuit;
	device->AllocHWSurface = WEB_AllocHWSurface;
	device->LockHWSurface = WEB_LockHWSurface;
	device->UnlockHWSurface = WEB_UnlockHWSurface;
	device->FreeHWSurface = WEB_FreeHWSurface;
	device->SetCaption = WEB_SetCaption;
	device->CreateWMCursor = WEB_CreateWMCursor;
	device->FreeWMCursor = WEB_FreeWMCursor;
	device->ShowWMCursor = WEB_ShowWMCursor;
	device->WarpWMCursor = WEB_WarpWMCursor;
	device->InitOSKeymap = WEB_InitOSKeymap;
	device->PumpEvents = WEB_PumpEvents;
	device->free = WEB_DeleteDevice;
	return device;
}

VideoBootStrap WEB_bootstrap = {
	"web", "The page's canvas", WEB_Available, WEB_CreateDevice
};
