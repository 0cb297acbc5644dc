// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A headless game for screen tests: a 500-pixel surface, the shape library, a window that
// records what the game asks of it and answers the name dialog, and a recording profile store.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_thread.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/high_score_table.h"
#include "screens/high_scores.h"
#include "screens/profile_store.h"
#include "tests/support/game_fixture.h"
#include "tests/support/objects_of.h"
#include "tests/support/recording_window.h"
#include "world/game_object.h"
#include "world/kept_objects.h"
#include "world/status_display.h"

// Records like RecordingWindow and plays the user-interface side of the name dialog at once.
class AnsweringWindow final : public GameWindow {
 public:
  explicit AnsweringWindow(World& w) : world_(w) { w.surface().showIn(this); }
  ~AnsweringWindow() override { world_.surface().showIn(nullptr); }

  void playSound(SoundId id) override { recorder.playSound(id); }
  void askHighScoreName() override {
    recorder.askHighScoreName();
    setEnteredName(world_, typedName);
    world_.dialogDoneEvent.post();
  }
  void showHelp() override { recorder.showHelp(); }
  void enablePause(bool enabled) override { recorder.enablePause(enabled); }
  void invalidate() override { recorder.invalidate(); }
  void showError(const std::string& text) override { recorder.showError(text); }

  std::string typedName = "player";
  RecordingWindow recorder;  // keeps what was asked of the window above, which the surface is shown in

 private:
  World& world_;
};

// Stands for a profile that holds what the game loaded, unless a test puts another table there.
class RecordingStore final : public ProfileStore {
 public:
  explicit RecordingStore(World& world) : world_(world) { setProfileStore(world_, this); }
  ~RecordingStore() override { setProfileStore(world_, nullptr); }
  RecordingStore(const RecordingStore&) = delete;
  RecordingStore& operator=(const RecordingStore&) = delete;
  std::optional<HighScoreTable> insertHighScore(const HighScoreEntry& entry) override {
    HighScoreTable table = storedByAnotherCopy ? *storedByAnotherCopy : world_.highScores;
    rankHighScore(table, entry);
    saved.push_back(highScoreRecordOf(table));
    return table;
  }
  std::optional<HighScoreTable> storedByAnotherCopy;
  std::vector<HighScoreRecord> saved;

 private:
  World& world_;
};

class ScreenTest : public GameTest {
 protected:
  void SetUp() override {
    surface().resize(500, 502);
    buildShapeLibrary(surface(), randomOf(world()));
    resetViewTransform(surface());
    testWorld.randomSeed = 0x5EED;
    world().highScores = {};
    window.recorder.clear();
  }

  void TearDown() override { clearWorld(world()); }

  void runTicks(int n) {
    for (int i = 0; i < n; ++i) runGameTick(world());
  }

  template <class T>
  T* objectWithSegment(int32_t segment) {
    for (T* t : objectsOf<T>(world()))
      if (t->segmentId == segment) return t;
    return nullptr;
  }

  std::vector<RecordingWindow::Call> calls() const { return window.recorder.calls(); }
  std::vector<bool> pauseChanges() const { return window.recorder.pauseChanges(); }

  // A fresh world for each test.
  World& testWorld = world();
  AnsweringWindow window{world()};
  RecordingStore store{world()};
};
