// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The frame's size and place for each window size.
#include "shell/window_sizing.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QStyle>

#include "core/game_commands.h"
#include "platform/game_window.h"
#include "platform/sync.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "shell/client_widget.h"
#include "shell/full_screen.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/window_run.h"
#include "sound/settings.h"

FrameDecorations measureFrameDecorations(const MainFrame& frame) {
  FrameDecorations decorations{};
  decorations.menuHeight = frame.menuBar()->sizeHint().height();
  if (frame.isVisible()) {
    QRect outer = frame.frameGeometry();
    QRect inner = frame.geometry();
    decorations.borderWidth = inner.left() - outer.left();
    decorations.borderHeight = outer.bottom() - inner.bottom();
    decorations.titleBarHeight = inner.top() - outer.top() - decorations.borderHeight;
  } else {
    QStyle* style = frame.style();
    decorations.titleBarHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    decorations.borderWidth = decorations.borderHeight =
        style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
  }
  return decorations;
}

void chooseDefaultWindowSize(MainFrame& frame, GameCommands& game, WindowRun& run) {
  FrameDecorations d = measureFrameDecorations(frame);
  applyWindowSize(frame, game, run,
                  defaultWindowSize(frame.screenHeight(), d.titleBarHeight, d.menuHeight, d.borderHeight));
}

void applyWindowSize(MainFrame& frame, GameCommands& game, WindowRun& run, int windowSize) {
  Settings& settings = run.settings();
  const bool fullScreenChosen = run.fullScreenChosen();
  // Stored even when the game cannot be had: the menu marks it and the exit saves it. The game
  // thread never reads it; its view follows the surface, which changes only under the mutex.
  settings.windowSize = clampWindowSize(windowSize);
  const GameLock lock = game.freezeForResize();
  if (!lock) return;
  if (fullScreenChosen) {
    // Full screen at start: the window, when it comes back, stands where a window size puts it.
    if (!frame.showsFullScreenField()) rememberWindowedPosition(frame, availableScreenArea().topLeft());
    frame.showFullScreenField();
  } else {
    // The two rows above the square lie beyond world y = 1000.
    frame.showWindowed(100 * settings.windowSize);
    frame.move(availableScreenArea().topLeft());
    frame.show();
  }
  frame.raise();
  frame.activateWindow();
  frame.client()->layOutField(settings.windowSize, fullScreenChosen);
  resetViewTransform(frame.client()->surface());
  updateFullScreenMenu(frame);
}

void relayOutField(MainFrame& frame, GameCommands& game) {
  if (!frame.client()->fieldNeedsNewLayout()) return;
  const GameLock lock = game.freezeForResize();
  if (!lock) return;
  frame.client()->layOutField(playfieldWindowSize(frame.client()->surface()), frame.showsFullScreenField());
  frame.client()->surface().window().invalidate();
}

void updateWindowSizeMenu(MainFrame& frame, int windowSize) {
  for (int n = smallestWindowSize; n <= largestWindowSize; ++n) {
    if (QAction* item = frame.menuItem(windowSizeItem(n))) item->setChecked(n == windowSize);
  }
}
