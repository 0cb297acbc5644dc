// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window as game code sees it, realised on Qt: posted events, menu items, error boxes.
#pragma once

#include <atomic>

#include "platform/game_window.h"

class MainFrame;
class QWidget;
class Surface;
class WindowRun;

class QtGameWindow final : public GameWindow {
 public:
  // The frame's client receives the posted events; it lives on the user-interface thread. `run`
  // shows the error boxes; `surface` is the one the game presents its frames on.
  QtGameWindow(MainFrame& frame, WindowRun& run, const Surface& surface);

  void playSound(SoundId id) override;
  void askHighScoreName() override;
  void showHelp() override;
  void enablePause(bool enabled) override;
  void invalidate() override;
  void showError(const std::string& text) override;
  void framePresented() override;

  // The event handler has taken the queued paint or frame notice: the next one is posted again.
  void paintTaken() { paintQueued_ = false; }
  void frameTaken() { frameQueued_ = false; }

 private:
  MainFrame& frame_;
  QWidget* client_;
  WindowRun& run_;
  const Surface& surface_;
  // Invalidations and frames between two visits of the event loop collapse into one event each,
  // as a window system merges update regions into one paint.
  std::atomic<bool> paintQueued_{false};
  std::atomic<bool> frameQueued_{false};
};
