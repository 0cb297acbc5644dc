// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A game window for tests that records what the game asked of it.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_window.h"
#include "render/surface.h"

class RecordingWindow final : public GameWindow {
 public:
  // Shown in no surface: handed where a window is asked for.
  RecordingWindow() = default;
  // The window `surface` is shown in, for as long as this lives.
  explicit RecordingWindow(Surface& surface) : shownOn_(&surface) { surface.showIn(this); }
  ~RecordingWindow() override {
    if (shownOn_) shownOn_->showIn(nullptr);
  }
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;

  void playSound(SoundId id) override;
  void askHighScoreName() override;
  void showHelp() override;
  void enablePause(bool enabled) override;
  void invalidate() override;
  void showError(const std::string& text) override;

  // The queued requests, in the order made; `sound` is the played sound's id, 0 for the others.
  enum Request { PlaySound, AskHighScoreName, ShowHelp };
  struct Call {
    Request request;
    int sound = 0;
    friend bool operator==(const Call&, const Call&) = default;
  };

  std::vector<Call> calls() const;
  std::vector<bool> pauseChanges() const;
  std::vector<std::string> errors() const;
  int invalidations() const;
  void clear();

 private:
  Surface* shownOn_ = nullptr;
  mutable std::mutex lock_;
  std::vector<Call> calls_;
  std::vector<bool> pauseChanges_;
  std::vector<std::string> errors_;
  int invalidations_ = 0;
};
