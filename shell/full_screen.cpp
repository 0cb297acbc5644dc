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
#include "shell/game_windows.h"
#include "shell/main_frame.h"

bool fullScreenChosen = false;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see the header

namespace {

// Where the frame stood while windowed, to go back to. One frame per process, on the
// user-interface thread.
struct WindowedPlace {
  QPoint position;
  bool positionKnown = false;
  // Where the client area stood within the desktop's frame, once the frame was seen windowed.
  QPoint clientOffset;
  bool clientOffsetKnown = false;
};

WindowedPlace& windowed() {
  static WindowedPlace place;
  return place;
}

// Back where the frame was. In full screen the frame has no decorations, so Qt would take a
// frame position for the client area's own and the decorations would come back above and left
// of it: the client area's place goes to the window system instead, the frame around it.
void moveFrameBack(MainFrame& frame) {
  const WindowedPlace& place = windowed();
  if (!place.positionKnown) return;
  if (place.clientOffsetKnown && frame.windowHandle())
    frame.windowHandle()->setPosition(place.position + place.clientOffset);
  else
    frame.move(place.position);
}

}  // namespace

void rememberWindowedPosition(QPoint position) {
  windowed().position = position;
  windowed().positionKnown = true;
}

QPoint windowedFramePosition() {
  MainFrame* frame = mainFrame();
  if (frame && !frame->showsFullScreenField()) return frame->pos();
  return windowed().position;
}

void setFullScreen(GameCommands& game, bool on) {
  MainFrame* frame = mainFrame();
  if (!frame || frame->showsFullScreenField() == on) return;
  // The game thread draws into the surface that is about to change its size.
  GameLock lock = game.freezeForResize();
  if (!lock) return;
  fullScreenChosen = on;
  // The field keeps the size it has: full screen shows it larger, never as another size.
  const int windowSize = playfieldWindowSize(frame->client()->surface());
  if (on) {
    rememberWindowedPosition(frame->pos());
    windowed().clientOffset = frame->geometry().topLeft() - frame->pos();
    windowed().clientOffsetKnown = frame->isVisible();
    frame->showFullScreenField();
  } else {
    frame->showWindowed(100 * windowSize);
    moveFrameBack(*frame);
  }
  frame->client()->layOutField(windowSize, on);
  gameWindow().invalidate();
  lock.reset();
  updateFullScreenMenu();
}

void toggleFullScreen(GameCommands& game) {
  setFullScreen(game, !(mainFrame() && mainFrame()->showsFullScreenField()));
}

void updateFullScreenMenu() {
  if (QAction* item = menuItem(MenuItem::FullScreen))
    item->setChecked(mainFrame() && mainFrame()->showsFullScreenField());
}
