// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Playback of the seven sound effects: the audio output opened from the settings, the sounds
// from the resources on the audio card, and the speaker's beeps. All of it is asked for on the GUI
// thread; the output opens and closes on a sound thread of its own, so nothing there waits for it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sound_id.h"
#include "sound/settings.h"
#include "sound/sound_output.h"
#include "sound/sound_routing.h"

// The program's audio output: one object, made by the program and handed to the window as its
// SoundOutput, playing as the run's `settings` say. Its sound thread and SDL's device thread
// work on it until it is closed; destroying it closes it first.
class SoundDevice final : public SoundOutput {
 public:
  explicit SoundDevice(const Settings& settings);
  ~SoundDevice() override;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Non-zero while the audio output is open; 0 when none is.
  uint16_t id() const;

  // Closes the output, then opens it again as `settings` now say: for the card sounds at
  // `settings.volume`, for the speaker's beeps, or not at all with sound off; in 16 bits at 48 kHz
  // or the device's own rate, the stored sounds converted once as they are loaded. Returns true
  // once it is done; an output that cannot be opened stays silent, and only its first failure is
  // said, in one line on standard error.
  bool open();
  // The same without waiting: the sound thread opens the output while the caller goes on. A
  // sound asked for meanwhile is played once the output is open, from where it would be by then
  // had the output been open at the request; one that would have ended by then is not played.
  void start();
  // Stops what is playing and closes the output; returns once it is closed.
  void close();
  // The same, waiting `limit` at most: false when the sound thread is still at it by then, held
  // inside the sound library by a server that does not answer. That thread cannot be stopped; it
  // is left running, and the process may only end around it, releasing nothing it may still use
  // (this object among them).
  bool close(std::chrono::milliseconds limit);
  // Returns once the sound thread has done all that was asked of it.
  void waitUntilDone();

  // A stored sound on the card; mixed with the sounds still playing, up to eight at once, the
  // oldest giving way to a ninth.
  void playCard(SoundId id);
  // The sound's beeps; returns at once, the beeps being mixed like the other sounds.
  void playSpeaker(SoundId id);
  // A played sound: routed by `settings.soundFlags` (see routeSound).
  void play(SoundId id) override;
  // The sound dialog's new settings: the window goes on while the output opens again.
  void restart() override { start(); }

  // The voices playing now; 0 with the output closed.
  int voicesPlaying() const;
  // Whether the output waits for a sound: its device's thread sleeping, or, after a second of
  // quiet, the device closed until the next sound opens it again. It does whenever none plays.
  bool waiting() const;
  // Called on the sound thread before each opening of the output, before SDL is loaded: a test
  // holds the opening with it.
  void setOpeningHook(std::function<void()> hook);

  struct State;

 private:
  const Settings& settings_;
  std::unique_ptr<State> output_;
};

// The mixer's level (0 to 128) for a volume in per cent.
int mixerVolume(int percent);
