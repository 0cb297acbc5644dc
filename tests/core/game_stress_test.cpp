// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The real game thread and 50 ms timer against a scripted user-interface thread that fires,
// pauses, holds, resizes, starts, restarts and abandons games and clicks on the world, in random
// order and as fast as it can, answering the name requests as the window would. Run under the
// thread sanitizer it shows every unsynchronised access between the two threads; here it checks
// that the game thread always ends by itself and the world stays whole.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "core/game_control.h"
#include "core/game_thread.h"
#include "core/restart_game.h"
#include "hostiles/hostile.h"
#include "platform/game_window.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/high_scores.h"
#include "screens/restart_code.h"
#include "screens/wave_flow.h"
#include "tests/support/game_fixture.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/kept_objects.h"
#include "world/shield.h"

namespace {

// The window size as the window-size command stores it for the profile: the one setting of the
// process, as the game's own is.
int storedWindowSize = 5;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

using Clock = std::chrono::steady_clock;

// The window as the user-interface thread sees it: requests wait in a queue until that
// thread takes them, as in the real event loop.
class QueueWindow final : public GameWindow {
 public:
  explicit QueueWindow(Surface& surface) : shownOn_(surface) { surface.showIn(this); }
  ~QueueWindow() override { shownOn_.showIn(nullptr); }
  QueueWindow(const QueueWindow&) = delete;
  QueueWindow& operator=(const QueueWindow&) = delete;

  enum Request { None, Sound, HighScoreName, Help, Paint };

  void playSound(SoundId) override { queue(Sound); }
  void askHighScoreName() override { queue(HighScoreName); }
  void showHelp() override { queue(Help); }
  void enablePause(bool) override {}
  void invalidate() override { queue(Paint); }
  void showError(const std::string&) override {
    std::lock_guard guard(lock_);
    ++errors_;
  }
  void framePresented() override {
    std::lock_guard guard(lock_);
    ++frames_;
  }

  // Takes the next request, or None.
  Request take() {
    std::lock_guard guard(lock_);
    if (queue_.empty()) return None;
    const Request message = queue_.front();
    queue_.pop_front();
    return message;
  }
  int frames() const {
    std::lock_guard guard(lock_);
    return frames_;
  }

 private:
  Surface& shownOn_;
  void queue(Request request) {
    std::lock_guard guard(lock_);
    queue_.push_back(request);
  }

  mutable std::mutex lock_;
  std::deque<Request> queue_;
  int frames_ = 0;
  int errors_ = 0;
};

// The scripted player and the window's message handling, all on this (the user-interface) thread.
class ScriptedInterface {
 public:
  ScriptedInterface(World& w, QueueWindow& window) : world_(w), window_(window), random_(0x5EED) {}

  // One thing a player might do during play, with a short pause before it. Holds and pauses
  // end soon after they begin.
  void step() {
    handleMessages();
    std::this_thread::sleep_for(std::chrono::microseconds(pick(3000)));
    if (world_.paused && pick(10) == 0) togglePause(world_);
    if (minimiseHold_ && pick(5) == 0) toggleHold(minimiseHold_);
    if (deactivatedHold_ && pick(5) == 0) toggleHold(deactivatedHold_);
    const uint32_t roll = pick(1000);
    if (roll < 200) {
      fireAtAHostile();
    } else if (roll < 100) {
      fireBlast(world_, randomPixel());
    } else if (roll < 900) {
      clickOnWorld(world_, {50 * storedWindowSize, 50 * storedWindowSize});
    } else if (roll < 930) {
      togglePause(world_);
    } else if (roll < 950) {
      toggleHold(minimiseHold_);
    } else if (roll < 970) {
      toggleHold(deactivatedHold_);
    } else {
      resize(4 + static_cast<int>(pick(6)));
    }
  }

  // New, a screen from the menu and Restart in quick succession, against the running game; it
  // ends in a late wave with no shield, so that the game ends soon and asks for a name.
  void commandBurst() {
    handleMessages();
    if (!stopGame(world_)) ++refusals;
    startGame(world_, 0, 100);
    const GameState screens[] = {GameState::Title, GameState::HighScores, GameState::Intro};
    abandonGame(world_, screens[pick(3)]);
    restartLate();
  }

  // A code for a late wave with no shield, so that games end soon and names are asked for.
  void restartLate() {
    const uint32_t wave = 40 + pick(9);
    if (restartGameFrom(world_, (restartCheckValue << 16) | (wave << 8) | pick(3))) ++refusals;
  }

  void releaseHolds() {
    if (world_.paused) endPause(world_);
    if (minimiseHold_) releaseGame(world_);
    if (deactivatedHold_) releaseGame(world_);
    minimiseHold_ = deactivatedHold_ = false;
  }

  void handleMessages() {
    while (QueueWindow::Request message = window_.take()) {
      if (message == QueueWindow::HighScoreName) {
        setEnteredName(world_, "stress");
        world_.dialogDoneEvent.post();
        ++namesGiven;
      } else if (message == QueueWindow::Paint) {
        // The paint: a held game cannot draw for itself.
        if (world_.holdCount > 0) {
          world_.surface().fillBlack();
          drawAllObjects(world_);
          world_.surface().present();
        }
        world_.repaintPending = true;
      }
    }
  }

  int namesGiven = 0;
  int refusals = 0;

 private:
  uint32_t pick(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(random_); }

  Point randomPixel() {
    const int side = 100 * storedWindowSize;
    return {static_cast<int32_t>(pick(side)), static_cast<int32_t>(pick(side))};
  }

  // As a player would: at something that is there, looked at while holding the game. Only at
  // what is still far out, so that some points are made and the planet still falls.
  void fireAtAHostile() {
    GameLock lock(world_.gameMutex, GameLock::shotLimit);
    if (!lock) return;
    for (const GameObject* target = world_.hostileList; target; target = target->nextInGroup) {
      const int64_t x = target->x;
      const int64_t y = target->y;
      if (x * x + y * y > 500 * 500 && x * x + y * y < 900 * 900 && pick(2) == 0) {
        fireBlast(world_, transformPoint(world_.surface().viewMatrix(), {target->x, target->y}));
        return;
      }
    }
  }

  void toggleHold(bool& held) {
    if (held) {
      releaseGame(world_);
      held = false;
    } else {
      held = holdGame(world_);
    }
  }

  // What the window-size command does, less the frame.
  void resize(int n) {
    storedWindowSize = n;
    GameLock lock(world_.gameMutex, GameLock::holdLimit);
    if (lock) resizePlayfield(world_.surface(), storedWindowSize);
  }

  World& world_;
  QueueWindow& window_;
  std::mt19937 random_;
  bool minimiseHold_ = false;
  bool deactivatedHold_ = false;
};

int stressSeconds() {
  const char* set = std::getenv("TIBBON_STRESS_SECONDS");
  return set ? std::max(1, std::atoi(set)) : 3;
}

// Every object on the lists it belongs to, and the counts kept of them right.
void expectAWholeWorld(World& w) {
  int blasts = 0;
  for (GameObject* obj = w.objectList; obj; obj = obj->nextObject)
    blasts += dynamic_cast<Blast*>(obj) != nullptr;
  EXPECT_EQ(blasts, w.liveBlasts);
  auto onObjectList = [&w](const GameObject* wanted) {
    for (GameObject* obj = w.objectList; obj; obj = obj->nextObject)
      if (obj == wanted) return true;
    return false;
  };
  for (GameObject* obj = w.hostileList; obj; obj = obj->nextInGroup) EXPECT_TRUE(onObjectList(obj));
  for (GameObject* obj = w.defenseList; obj; obj = obj->nextInGroup) EXPECT_TRUE(onObjectList(obj));
  for (GameObject* kept :
       {static_cast<GameObject*>(w.kept.shieldObject), w.kept.pausedText, w.kept.resumeText,
        w.kept.clickPromptText, w.kept.restartCodeText, w.kept.introPlanet, w.kept.introRobotShip})
    if (kept) {
      EXPECT_TRUE(onObjectList(kept));
    }
}

using GameStress = GameTest;

TEST_F(GameStress, TheGameThreadAndTimerAgainstAScriptedPlayerKeepTheWorldWhole) {
  QueueWindow window{surface()};
  storedWindowSize = 5;
  resizePlayfield(surface(), 5);
  buildShapeLibrary(surface(), randomOf(world()));
  world().dialogDoneEvent.reset();
  world().tickEvent.reset();

  ASSERT_TRUE(startGameThread(loop(), world()));
  ASSERT_TRUE(startTickTimer(loop(), world()));
  ScriptedInterface player(world(), window);
  const auto end = Clock::now() + std::chrono::seconds(stressSeconds());
  auto nextBurst = Clock::now();
  long steps = 0;
  while (Clock::now() < end) {
    if (Clock::now() >= nextBurst) {
      player.commandBurst();
      nextBurst += std::chrono::seconds(12);
    }
    player.step();
    ++steps;
  }

  // The shutdown's order: ask the thread to end, give back the holds it would wait behind.
  player.releaseHolds();
  loop().running = false;
  world().tickEvent.post();
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (loop().threadId != 0 && Clock::now() < deadline) player.handleMessages();
  EXPECT_EQ(loop().threadId, 0u) << "the game thread did not end by itself";
  stopTickTimer(loop());
  endGameThread(loop());
  EXPECT_EQ(world().holdCount, 0);
  EXPECT_GT(window.frames(), 0);
  std::printf("%ld scripted steps, %d ticks, %d names asked for\n", steps, window.frames(),
              player.namesGiven);

  expectAWholeWorld(world());
  clearWorld(world());
  EXPECT_EQ(world().objectList, nullptr);
  EXPECT_EQ(world().kept.shieldObject, nullptr);
  EXPECT_EQ(world().kept.introPlanet, nullptr);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): counted by a state function.
std::atomic<int> viewResets{0};

// The window-size command stores the player's choice even when the game cannot be had in time,
// and the game thread resets the view inside its ticks (the introduction does). The view follows
// the surface, which changes only under the mutex, so the stored choice is never read there:
// reading the setting there was a race the thread sanitizer found.
TEST_F(GameStress, AWindowSizeStoredWhileTheGameTicksIsNotWhatTheViewIsMadeFor) {
  QueueWindow window{surface()};
  resizePlayfield(surface(), 5);
  viewResets = 0;
  StateTable states{};
  world().states = &states;
  states[static_cast<int>(GameState::Playing)] = [](World& w) {
    resetViewTransform(w.surface());
    ++viewResets;
  };
  enterState(world(), GameState::Playing);
  world().tickEvent.reset();
  ASSERT_TRUE(startGameThread(loop(), world()));
  for (int i = 0; viewResets < 50; ++i) {
    storedWindowSize = 4 + i % 6;  // as the command stores it, the mutex not had
    world().tickEvent.post();
    std::this_thread::yield();
  }
  loop().running = false;
  world().tickEvent.post();
  while (loop().threadId != 0) std::this_thread::yield();
  endGameThread(loop());
  EXPECT_EQ(surface().viewMatrix(), viewTransformFor(5));
}

}  // namespace
