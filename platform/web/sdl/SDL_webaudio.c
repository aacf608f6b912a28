/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Copyright (C) 2026-2027 the Quenvarix developers */
/* SDL 1.2's audio driver for the page: no thread; the page's Web Audio output (an
   AudioWorklet, or a ScriptProcessor where there is none) asks for sound through
   WEB_MixAudio, which runs SDL's callback (the mixer's) into 16-bit samples and hands
   them over as floats. Built inside SDL's tree, as src/audio/web/. */
#include "SDL_config.h"

#include "SDL_audio.h"
#include "../SDL_audio_c.h"
#include "../SDL_audiomem.h"
#include "../SDL_sysaudio.h"

#include <emscripten.h>

#define _THIS SDL_AudioDevice *this

/* The page's side, in web_library.js */
extern int web_audio_available(void);
extern int web_audio_open(int frequency, int channels, int samples);
extern void web_audio_close(void);

struct SDL_PrivateAudioData {
	Uint8 *mixbuf;
};

/* The one open device: the page calls back into it */
static SDL_AudioDevice *OpenDevice = NULL;

static void WEBAUD_WaitAudio(_THIS)
{
}
static void WEBAUD_PlayAudio(_THIS)
{
}
static Uint8 *WEBAUD_GetAudioBuf(_THIS)
{
	return this->hidden->mixbuf;
}

static void WEBAUD_CloseAudio(_THIS)
{
	web_audio_close();
	if (this->hidden->mixbuf) {
		SDL_FreeAudioMem(this->hidden->mixbuf);
		this->hidden->mixbuf = NULL;
	}
	OpenDevice = NULL;
}

static int WEBAUD_OpenAudio(_THIS, SDL_AudioSpec *wanted)
{
	/* Web Audio takes floats at the context's rate: 16-bit samples in the machine's order,
	   and blocks short enough that a sound starts within a frame or two */
	wanted->format = AUDIO_S16SYS;
	if (wanted->channels > 2) {
		wanted->channels = 2;
	}
	if (wanted->samples > 1024) {
		wanted->samples = 1024;
	}
	SDL_CalculateAudioSpec(wanted);
	this->hidden->mixbuf = (Uint8 *)SDL_AllocAudioMem(wanted->size);
	if (!this->hidden->mixbuf) {
		SDL_OutOfMemory();
		return -1;
	}
	SDL_memset(this->hidden->mixbuf, wanted->silence, wanted->size);
	if (!web_audio_open(wanted->freq, wanted->channels, wanted->samples)) {
		SDL_SetError("The page has no Web Audio");
		return -1;
	}
	OpenDevice = this;
	/* 1, not 0: no audio thread, the page pulls the sound */
	return 1;
}

/* Fills out with one block of interleaved floats (one buffer of the device) and returns the
   number of frames, or 0 while no device is open. Silence while SDL has the audio paused. */
EMSCRIPTEN_KEEPALIVE int WEB_MixAudio(float *out)
{
	SDL_AudioDevice *audio = OpenDevice;
	const Sint16 *samples;
	int count, i;
	if (!audio) {
		return 0;
	}
	count = audio->spec.samples * audio->spec.channels;
	SDL_memset(audio->hidden->mixbuf, 0, audio->spec.size);
	if (audio->enabled && !audio->paused) {
		audio->spec.callback(audio->spec.userdata, audio->hidden->mixbuf, audio->spec.size);
	}
	samples = (const Sint16 *)audio->hidden->mixbuf;
	for (i = 0; i < count; i++) {
		out[i] = (float)samples[i] / 32768.0f;
	}
	return audio->spec.samples;
}

static int WEBAUD_Available(void)
{
	return web_audio_available();
}

static void WEBAUD_DeleteDevice(SDL_AudioDevice *device)
{
	SDL_free(device->hidden);
	SDL_free(device);
}

static SDL_AudioDevice *WEBAUD_CreateDevice(int devindex)
{
	SDL_AudioDevice *this = (SDL_AudioDevice *)SDL_malloc(sizeof(SDL_AudioDevice));
	if (this) {
		SDL_memset(this, 0, sizeof *this);
		this->hidden = (struct SDL_PrivateAudioData *)SDL_malloc(sizeof *this->hidden);
	}
	if (!this || !this->hidden) {
		SDL_OutOfMemory();
		SDL_free(this);
		return NULL;
	}
	SDL_memset(this->hidden, 0, sizeof *this->hidden);
	this->OpenAudio = WEBAUD_OpenAudio;
	this->WaitAudio = WEBAUD_WaitAudio;
	this->PlayAudio = WEBAUD_PlayAudio;
	this->GetAudioBuf = WEBAUD_GetAudioBuf;
	this->CloseAudio = WEBAUD_CloseAudio;
	this->free = WEBAUD_DeleteDevice;
	return this;
}

AudioBootStrap WEBAUD_bootstrap = {
	"web", "The page's Web Audio", WEBAUD_Available, WEBAUD_CreateDevice
};
