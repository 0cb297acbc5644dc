// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A game window for tests that records what the game asked of it.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_window.h"

class RecordingWindow final : public GameWindow {
 public:
  RecordingWindow() { setGameWindow(this); }
  ~RecordingWindow() override { setGameWindow(nullptr); }

  void postMessage(int message, intptr_t param) override;
  void enableMenuItem(int id, bool enabled) override;
  void invalidate() override;
  void showError(const std::string& text) override;

  struct Posted {
    int message;
    intptr_t param;
    friend bool operator==(const Posted&, const Posted&) = default;
  };

  std::vector<Posted> posted() const;
  std::vector<std::pair<int, bool>> menuChanges() const;
  std::vector<std::string> errors() const;
  int invalidations() const;
  void clear();

 private:
  mutable std::mutex lock_;
  std::vector<Posted> posted_;
  std::vector<std::pair<int, bool>> menuChanges_;
  std::vector<std::string> errors_;
  int invalidations_ = 0;
};
