// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Game-window requests from any thread, carried to the user-interface thread by Qt's event queue.
#include "shell/qt_game_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QWidget>

#include "render/surface.h"
#include "shell/game_events.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/window_run.h"

QtGameWindow::QtGameWindow(MainFrame& frame, WindowRun& run, const Surface& surface)
    : frame_(frame), client_(frame.client()), run_(run), surface_(surface) {}

// The queue owns each event; one queue keeps the requests in the order they were made.
void QtGameWindow::playSound(SoundId id) { QCoreApplication::postEvent(client_, new PlaySoundEvent(id)); }

void QtGameWindow::askHighScoreName() {
  QCoreApplication::postEvent(client_, new QEvent(highScoreNameEventType));
}

void QtGameWindow::showHelp() { QCoreApplication::postEvent(client_, new QEvent(showHelpEventType)); }

void QtGameWindow::enablePause(bool enabled) {
  auto apply = [this, enabled] {
    if (QAction* item = frame_.menuItem(MenuItem::Pause)) item->setEnabled(enabled);
  };
  if (QThread::currentThread() == client_->thread())
    apply();
  else
    QMetaObject::invokeMethod(client_, apply, Qt::QueuedConnection);
}

void QtGameWindow::invalidate() {
  if (!paintQueued_.exchange(true)) QCoreApplication::postEvent(client_, new QEvent(gamePaintEventType));
}

void QtGameWindow::showError(const std::string& text) { run_.showErrorBox(text, &frame_); }

void QtGameWindow::framePresented() {
  // A tick that changed no pixel leaves the window asleep.
  if (!surface_.hasChangedRegion()) return;
  if (!frameQueued_.exchange(true)) QCoreApplication::postEvent(client_, new QEvent(frameReadyEventType));
}
