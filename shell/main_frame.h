// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The frame window: title, icon, menu bar kept inside the window, and the client as its centre;
// as a window of fixed size, or covering the screen with the menu bar out of the way.
#pragma once

#include <QMainWindow>
#include <optional>

#include "shell/client_widget.h"
#include "shell/game_menu.h"

// The height a window may take on the primary screen now, and the area it may take; the frame
// reads the height once, as it is made.
int availableScreenHeight();
QRect availableScreenArea();

class QAction;
class QKeyEvent;

class MainFrame final : public QMainWindow {
 public:
  // `bufferScaling` tells the client how the desktop shows its pixels.
  // The client shows `surface`.
  MainFrame(Surface& surface, BufferScaling bufferScaling);
  ClientWidget* client() const { return client_; }
  // The menu bar's item; null when the bar is gone.
  QAction* menuItem(MenuItem id) const { return menu_->item(id); }
  // Esc's way out of full screen, enabled while the frame covers the screen.
  QAction* leaveFullScreenItem() const { return leaveFullScreen_; }
  // The height the frame may take on the primary screen, read once as the frame was made.
  int screenHeight() const { return screenHeight_; }

  // A window of fixed size around a client of `side` by `side` + 2 pixels, the menu bar above it.
  void showWindowed(int side);
  // Covering the screen, the menu bar hidden until the pointer reaches the top edge; Esc leaves.
  void showFullScreenField();
  bool showsFullScreenField() const { return fullScreenField_; }
  // In full screen the bar shows when the pointer reaches the top edge of the screen and goes
  // again once the pointer is back over the field with no menu open.
  void pointerMovedOverClient(QPointF position);

  // In full screen, with the bar hidden: Alt, F10 and the bar's mnemonics bring the bar down with
  // the menu open (or run the command on the bar itself), as they would in a window. True when
  // the key was taken.
  bool keyForHiddenBar(QKeyEvent* event);

  // Where the frame stood while windowed, to go back to after full screen.
  struct WindowedPlace {
    QPoint position;
    bool positionKnown = false;
    // Where the client area stood within the desktop's frame, once the frame was seen windowed.
    QPoint clientOffset;
    bool clientOffsetKnown = false;
  };
  WindowedPlace& windowedPlace() { return windowedPlace_; }
  const WindowedPlace& windowedPlace() const { return windowedPlace_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Marks the whole window for this repaint when the window system's buffer behind it has
  // changed its size in device pixels since the last one.
  void repaintWholeOnNewBuffer();

  ClientWidget* client_;  // owned by the frame
  QAction* leaveFullScreen_;
  int screenHeight_;
  std::optional<GameMenu> menu_;  // made once the bar is in the window
  bool fullScreenField_ = false;
  bool altAlone_ = false;  // Alt is down and no other key came since
  QSize paintedBuffer_;    // the buffer's device size at the last repaint
  WindowedPlace windowedPlace_;
};
