// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shell tests' shared pieces.
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>
#include <mutex>
#include <thread>

#include "core/game_thread.h"
#include "shell/full_screen.h"
#include "sound/settings.h"

// Each test starts from fresh settings at size 5, the title state and a profile in a temporary
// directory, all ready before create() builds the window on them. The helpers below work around
// that window: they probe or hold the game mutex from another thread, answer message boxes and
// count draws.
void ShellTest::SetUp() {
  settings = Settings{};
  settings.windowSize = 5;
  enterState(world(), GameState::Title);
  profile.formPath(profileDirectory.path().toStdString());
  windows.loadGamePointer();
  windows.create(testGame, sound, run, [this] {
    const QPoint position = windowedFramePosition(*windows.frame());
    profile.save(position.x(), position.y());
  });
}

// Posted events are delivered while the window still exists. The objects go last, and the loop
// ends only because each deletion takes its object off objectList.
void ShellTest::TearDown() {
  QCoreApplication::sendPostedEvents();
  windows.releaseAllHolds(commands());
  windows.destroy();
  while (world().objectList) delete world().objectList;
}

bool gameCouldTick(World& w) {
  // Tried on another thread without waiting, so a hold of the caller's own counts too.
  return std::async(std::launch::async,
                    [&w] { return static_cast<bool>(GameLock(w.gameMutex, std::chrono::milliseconds(0))); })
      .get();
}

ForeignHold::ForeignHold(World& w) {
  std::promise<void> taken;
  auto takenFuture = taken.get_future();
  finished_ = std::async(std::launch::async, [this, &w, taken = std::move(taken)]() mutable {
    GameLock lock(w.gameMutex);
    taken.set_value();
    done_.get_future().wait();
  });
  // Without this wait the test could run on before the mutex is taken.
  takenFuture.wait();
}

ForeignHold::~ForeignHold() { release(); }

void ForeignHold::release() {
  // A second set_value() would throw, and the destructor calls this again after an explicit
  // release().
  if (released_) return;
  released_ = true;
  done_.set_value();
  finished_.wait();
}

struct AnsweringRunner::State {
  std::mutex lock;
  std::vector<SeenBox> seen;
};

AnsweringRunner::AnsweringRunner(WindowRun& run, QMessageBox::StandardButton answer)
    : run_(run), state_(std::make_shared<State>()) {
  // The lambda shares ownership of the state, so it does not depend on the AnsweringRunner's
  // lifetime.
  run_.setMessageBoxRunner([state = state_, answer](QMessageBox& box) {
    SeenBox seen{box.windowTitle().toStdString(),
                 box.text().toStdString(),
                 box.icon(),
                 box.standardButtons(),
                 box.standardButton(box.defaultButton()),
                 QThread::currentThread() == qApp->thread()};
    std::lock_guard guard(state->lock);
    state->seen.push_back(seen);
    return answer;
  });
}

AnsweringRunner::~AnsweringRunner() { run_.setMessageBoxRunner({}); }

std::vector<SeenBox> AnsweringRunner::seen() const {
  std::lock_guard guard(state_->lock);
  return state_->seen;
}

ProbeObject::ProbeObject(World& w) : GameObject(w, 1, 0, 0, 10, 1, 0) {}

ProbeObject::~ProbeObject() { unlinkObject(this); }

void ProbeObject::draw() {
  ++draws;
  drawn = !drawn;
}
