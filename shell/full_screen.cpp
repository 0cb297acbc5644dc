// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Going full screen and back.
#include "shell/full_screen.h"

#include <QAction>
#include <QWindow>

#include "core/game_commands.h"
#include "platform/game_window.h"
#include "platform/sync.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "shell/client_widget.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/window_run.h"

namespace {

// Back where the frame was. In full screen the frame has no decorations, so Qt would take a
// frame position for the client area's own and the decorations would come back above and left
// of it: the client area's place goes to the window system instead, the frame around it.
void moveFrameBack(MainFrame& frame) {
  const MainFrame::WindowedPlace& place = frame.windowedPlace();
  if (!place.positionKnown) return;
  if (place.clientOffsetKnown && frame.windowHandle())
    frame.windowHandle()->setPosition(place.position + place.clientOffset);
  else
    frame.move(place.position);
}

}  // namespace

void rememberWindowedPosition(MainFrame& frame, QPoint position) {
  frame.windowedPlace().position = position;
  frame.windowedPlace().positionKnown = true;
}

QPoint windowedFramePosition(const MainFrame& frame) {
  if (!frame.showsFullScreenField()) return frame.pos();
  return frame.windowedPlace().position;
}

void setFullScreen(MainFrame& frame, GameCommands& game, WindowRun& run, bool on) {
  if (frame.showsFullScreenField() == on) return;
  // The game thread draws into the surface that is about to change its size.
  GameLock lock = game.freezeForResize();
  if (!lock) return;
  run.fullScreenChosen() = on;
  // The field keeps the size it has: full screen shows it larger, never as another size.
  const int windowSize = playfieldWindowSize(frame.client()->surface());
  if (on) {
    rememberWindowedPosition(frame, frame.pos());
    frame.windowedPlace().clientOffset = frame.geometry().topLeft() - frame.pos();
    frame.windowedPlace().clientOffsetKnown = frame.isVisible();
    frame.showFullScreenField();
  } else {
    frame.showWindowed(100 * windowSize);
    moveFrameBack(frame);
  }
  frame.client()->layOutField(windowSize, on);
  frame.client()->surface().window().invalidate();
  lock.reset();
  updateFullScreenMenu(frame);
}

void toggleFullScreen(MainFrame& frame, GameCommands& game, WindowRun& run) {
  setFullScreen(frame, game, run, !frame.showsFullScreenField());
}

void updateFullScreenMenu(MainFrame& frame) {
  if (QAction* item = frame.menuItem(MenuItem::FullScreen)) item->setChecked(frame.showsFullScreenField());
}
