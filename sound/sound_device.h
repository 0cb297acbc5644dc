// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Playback of the seven sound effects: the audio output opened from the settings, the sounds
// from the resources on the audio card, and the speaker's beeps. All of it is asked for on the GUI
// thread; the output opens and closes on a sound thread of its own, so nothing there waits for it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/sound_id.h"
#include "sound/sound_output.h"
#include "sound/sound_routing.h"

// Non-zero while the audio output is open; 0 when none is.
uint16_t soundDeviceId();

// Closes the output, then opens it again as `settings` now say: for the card sounds at
// `settings.volume`, for the speaker's beeps, or not at all with sound off; in 16 bits at 48 kHz
// or the device's own rate, the stored sounds converted once as they are loaded. Returns true
// once it is done; an output that cannot be opened stays silent, and only the first failure of
// a run is said, in one line on standard error.
bool openSoundDevice();
// The same without waiting: the sound thread opens the output while the caller goes on. A sound
// asked for meanwhile is played once the output is open, from where it would be by then had the
// output been open at the request; one that would have ended by then is not played.
void startSoundDevice();
// Stops what is playing and closes the output; returns once it is closed.
void closeSoundDevice();
// The same, waiting `limit` at most: false when the sound thread is still at it by then, held
// inside the sound library by a server that does not answer. That thread cannot be stopped; it
// is left running, and the process may only end around it, releasing nothing it may still use.
bool closeSoundDevice(std::chrono::milliseconds limit);
// Returns once the sound thread has done all that was asked of it.
void waitForSoundDevice();

// A stored sound on the card; mixed with the sounds still playing, up to eight at once, the
// oldest giving way to a ninth.
void playCardSound(SoundId id);
// The sound's beeps; returns at once, the beeps being mixed like the other sounds.
void playSpeakerSound(SoundId id);
// A played sound: routed by `settings.soundFlags` (see routeSound).
void playSound(SoundId id);

// The window's sound: playSound, and startSoundDevice for a restart.
SoundOutput& soundDevice();

// The mixer's level (0 to 128) for a volume in per cent.
int mixerVolume(int percent);

// The voices playing now; 0 with the output closed.
int soundVoicesPlaying();
// Whether the output waits for a sound: its device's thread sleeping, or, after a second of
// quiet, the device closed until the next sound opens it again. It does whenever none plays.
bool soundOutputWaiting();
// Called on the sound thread before each opening of the output, before SDL is loaded: a test
// holds the opening with it.
void setSoundOpeningHook(std::function<void()> hook);
