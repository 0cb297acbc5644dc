// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A headless game window for the tools and benchmarks: it answers an invalidation as the window's
// paint does (the next tick repaints everything) and prints error boxes instead of showing them.
#pragma once

#include <cstdio>
#include <string>

#include "platform/game_window.h"
#include "render/surface.h"

class PaintingWindow final : public GameWindow {
 public:
  // The window `surface` is shown in, for as long as this lives.
  explicit PaintingWindow(Surface& surface) : shownOn_(surface) { surface.showIn(this); }
  ~PaintingWindow() override { shownOn_.showIn(nullptr); }
  PaintingWindow(const PaintingWindow&) = delete;
  PaintingWindow& operator=(const PaintingWindow&) = delete;
  void playSound(SoundId) override {}
  void askHighScoreName() override {}
  void showHelp() override {}
  void enablePause(bool) override {}
  void invalidate() override { invalidated = true; }
  void showError(const std::string& text) override { std::fprintf(stderr, "error box: %s\n", text.c_str()); }
  bool invalidated = false;

 private:
  Surface& shownOn_;
};
