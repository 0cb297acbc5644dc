// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The recording game window.
#include "tests/support/recording_window.h"

// Turns each request the game makes into a stored record instead of acting on it, so a test can
// read afterwards what was asked. Sounds, name requests and help share one list, which keeps their
// relative order; pause changes, errors and the invalidation count are kept apart. One mutex
// guards them all, and readers get copies taken under it.
void RecordingWindow::playSound(SoundId id) {
  std::lock_guard guard(lock_);
  calls_.push_back({PlaySound, soundOf(id)});
}

void RecordingWindow::askHighScoreName() {
  std::lock_guard guard(lock_);
  calls_.push_back({AskHighScoreName});
}

void RecordingWindow::showHelp() {
  std::lock_guard guard(lock_);
  calls_.push_back({ShowHelp});
}

void RecordingWindow::enablePause(bool enabled) {
  std::lock_guard guard(lock_);
  pauseChanges_.push_back(enabled);
}

void RecordingWindow::invalidate() {
  std::lock_guard guard(lock_);
  ++invalidations_;
}

void RecordingWindow::showError(const std::string& text) {
  std::lock_guard guard(lock_);
  errors_.push_back(text);
}

std::vector<RecordingWindow::Call> RecordingWindow::calls() const {
  std::lock_guard guard(lock_);
  return calls_;
}

std::vector<bool> RecordingWindow::pauseChanges() const {
  std::lock_guard guard(lock_);
  return pauseChanges_;
}

std::vector<std::string> RecordingWindow::errors() const {
  std::lock_guard guard(lock_);
  return errors_;
}

int RecordingWindow::invalidations() const {
  std::lock_guard guard(lock_);
  return invalidations_;
}

// Empties all four records under one lock, so no request can land between the steps.
void RecordingWindow::clear() {
  std::lock_guard guard(lock_);
  calls_.clear();
  pauseChanges_.clear();
  errors_.clear();
  invalidations_ = 0;
}
