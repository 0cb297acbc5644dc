// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Puts the field's pixels straight from the front buffer onto the client's own X window.
#pragma once

#include <qwindowdefs.h>

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

// Qt's backing store would take each repaint through an image of its own and wait for the X
// server to finish reading its shared memory before the next one; the front buffer's words are
// already what a depth-24 window holds (the server ignores the top byte), so the changed pixels
// go to the server as they are, and nothing waits for it. Where the server shares memory with
// the program, they go through a copy of the front buffer that both see, so that the pixels do
// not cross the socket: a put the server serves late reads what the copy holds by then, newer
// pixels that a later put of this painter brings as well, so the window always ends on the
// front buffer as it was last painted.
class XFieldPainter {
 public:
  // A painter on the program's X connection, or none when the program is not on X or the
  // screen's windows do not keep 0x..RRGGBB in 32-bit words in this machine's byte order.
  static std::unique_ptr<XFieldPainter> forScreen();
  ~XFieldPainter();
  XFieldPainter(const XFieldPainter&) = delete;
  XFieldPainter& operator=(const XFieldPainter&) = delete;

  // Whether `window` is a window these pixels can be put on; asks the server once a window.
  bool canPaint(WId window);
  // Where `window` lies on `topLevel`, in device pixels; asks the server when either is new or
  // `qtPlace` (the window's place on the top level as Qt reckons it) moved since.
  QPoint placeOn(WId window, WId topLevel, QPoint qtPlace);
  // Puts `source` of the pixel rows `pixels` (`stride` pixels a row, `rows` rows) onto `window`
  // at `to`.
  void put(WId window, const uint32_t* pixels, int stride, int rows, QRect source, QPoint to);
  void fillBlack(WId window, QRect rect);
  // Hands what was put to the server.
  void flush();

 private:
  XFieldPainter(xcb_connection_t* connection, uint32_t root);
  // The shared copy for a buffer of that size, made (again) when it has another size; false when
  // the server cannot share memory with the program.
  bool shareFor(int stride, int rows);
  void dropShared();

  xcb_connection_t* connection_;
  uint32_t root_;
  uint32_t gc_;
  uint32_t rowsAtOnceBytes_;  // the most pixel bytes one request may carry
  WId checkedWindow_ = 0;
  bool windowUsable_ = false;
  WId placedWindow_ = 0, placedTopLevel_ = 0;
  QPoint placedQt_, placeOnTopLevel_;
  // The copy of the front buffer the server reads from, and its segment; none before the first
  // put, and for good once the server turned it down.
  uint32_t* shared_ = nullptr;
  uint32_t segment_ = 0;
  int sharedStride_ = 0, sharedRows_ = 0;
  bool sharingRefused_ = false;
};
