// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The small interface through which game code reaches its window; the shell implements it
// with Qt, the tests with a recording fake, and a null version stands in until either is set.
#pragma once

#include <string>

#include "platform/sound_id.h"

class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // The next three are queued: handled later on the user-interface thread, in the order asked.
  virtual void playSound(SoundId id) = 0;
  // Runs the high-score name dialog; when it is done, the window posts `dialogDoneEvent`.
  virtual void askHighScoreName() = 0;
  virtual void showHelp() = 0;
  // Enables or disables the Pause command: its menu item and its keys.
  virtual void enablePause(bool enabled) = 0;
  // Asks for a paint of the whole client area.
  virtual void invalidate() = 0;
  // Shows a modal box titled "ERROR" and returns when it has been dismissed.
  virtual void showError(const std::string& text) = 0;
  // The front buffer holds a new frame; the window shows it when it next can. Any thread.
  virtual void framePresented() {}
};

// A window that shows nothing and asks nothing: where the game's requests go while no window is
// set, and the base of a stand-in that serves only some of them.
class NullGameWindow : public GameWindow {
 public:
  void playSound(SoundId) override {}
  void askHighScoreName() override {}
  void showHelp() override {}
  void enablePause(bool) override {}
  void invalidate() override {}
  void showError(const std::string&) override {}
};
