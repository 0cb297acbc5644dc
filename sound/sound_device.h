// Playback of the seven sound effects: the audio output opened from the settings, the sounds
// from the resources on the audio card, and the speaker's beeps. All of it on the GUI thread.
#pragma once

#include <cstdint>

// The bits of `settings.soundFlags`.
inline constexpr uint32_t soundOffFlag = 1;
inline constexpr uint32_t speakerFlag = 2;

// Non-zero while the audio output is open; 0 when none is.
extern uint16_t soundDeviceId;

// Closes the output, then opens it again as `settings` now say: for the card sounds at
// `settings.volume`, for the speaker's beeps, or not at all with sound off. Returns true; an
// output that cannot be opened stays silent and is not reported.
bool openSoundDevice();
// Stops what is playing and closes the output.
void closeSoundDevice();

// A stored sound on the card; mixed with any sound still playing.
void playCardSound(int soundId);
// The sound's beeps; returns at once, the beeps being mixed like the other sounds.
void playSpeakerSound(int soundId);
// WM_PLAYSOUND: nothing with sound off, else the speaker or the card as `settings.soundFlags` say.
void playSound(int soundId);

// The mixer's channel volume (0 to 128) for a volume in per cent.
int mixerVolume(int percent);
