// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the game window asks of the sound: play a posted sound, and start again on new settings.
#pragma once

#include "platform/sound_id.h"

// The game window's event handler reaches the sound through this alone; the device implements it, and a
// test hands the window a fake. Every call comes on the user-interface thread.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // A sound that game code asked the window to play, heard as the settings say (or not at all).
  virtual void play(SoundId id) = 0;
  // After the sound dialog: the output opened again as the settings now say.
  virtual void restart() = 0;
};
