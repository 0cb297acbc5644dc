// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Playback of the seven sound effects: the audio output opened from the settings, the sounds
// from the resources on the audio card, and the speaker's beeps. All of it is asked for on the GUI
// thread; only the start-up's opening runs on a thread of its own.
#pragma once

#include <cstdint>

#include "platform/sound_id.h"
#include "sound/sound_output.h"
#include "sound/sound_routing.h"

// Non-zero while the audio output is open; 0 when none is.
extern uint16_t soundDeviceId;

// Closes the output, then opens it again as `settings` now say: for the card sounds at
// `settings.volume`, for the speaker's beeps, or not at all with sound off; at 48 kHz in 16 bits,
// the stored sounds converted as they are loaded. Returns true; an output that cannot be opened
// stays silent, and only the first failure of a run is said, in one line on standard error.
bool openSoundDevice();
// Start-up: the same as openSoundDevice, but on a thread of its own, so that finding and opening
// the audio device keeps no window waiting; the first sound played, the next opening or the
// closing waits for it to finish.
void startSoundDevice();
// Stops what is playing and closes the output.
void closeSoundDevice();

// A stored sound on the card; mixed with any sound still playing.
void playCardSound(SoundId id);
// The sound's beeps; returns at once, the beeps being mixed like the other sounds.
void playSpeakerSound(SoundId id);
// WM_PLAYSOUND: routed by `settings.soundFlags` (see routeSound).
void playSound(SoundId id);

// The window's sound: playSound, and openSoundDevice for a restart.
SoundOutput& soundDevice();

// The mixer's channel volume (0 to 128) for a volume in per cent.
int mixerVolume(int percent);
