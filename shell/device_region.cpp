// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Device pixels of the top-level window and the logical pixels a widget repaints in.
#include "shell/device_region.h"

#include <cmath>

QRect wholePixelsAround(const QRectF& r) {
  return QRect(
      QPoint(static_cast<int>(std::floor(r.left())), static_cast<int>(std::floor(r.top()))),
      QPoint(static_cast<int>(std::ceil(r.right())) - 1, static_cast<int>(std::ceil(r.bottom())) - 1));
}

namespace {

int rounded(qreal v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

QRect clippedOnDevice(const QRect& logical, qreal ratio) {
  return QRect(
      QPoint(rounded(logical.left() * ratio), rounded(logical.top() * ratio)),
      QPoint(rounded((logical.right() + 1) * ratio) - 1, rounded((logical.bottom() + 1) * ratio) - 1));
}

QRect flushedOnDevice(const QRect& logical, qreal ratio, QPoint offset) {
  const QRect local = logical.translated(-offset);
  const QPoint corner(rounded(offset.x() * ratio), rounded(offset.y() * ratio));
  return QRect(QPoint(rounded(local.x() * ratio), rounded(local.y() * ratio)) + corner,
               QSize(rounded(local.width() * ratio), rounded(local.height() * ratio)));
}

QRect logicalRepaintRect(const QRect& device, qreal ratio, QPoint offset, QSize size) {
  const QRectF logical(QPointF(device.topLeft()) / ratio - QPointF(offset), QSizeF(device.size()) / ratio);
  QRect r = wholePixelsAround(logical);
  // At a whole ratio every logical edge falls on a device edge: nothing to spare.
  if (ratio == std::floor(ratio)) return r;
  r = r.adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), size);
  auto reaches = [&](const QRect& local) {
    const QRect window = local.translated(offset);
    // Flushed in the window's coordinates, or in those of the widget's own window.
    for (const QPoint origin : {QPoint(0, 0), offset}) {
      const QRect flushed = flushedOnDevice(window, ratio, origin);
      if (flushed.right() < device.right() || flushed.bottom() < device.bottom()) return false;
    }
    const QRect clipped = clippedOnDevice(window, ratio);
    return clipped.right() >= device.right() && clipped.bottom() >= device.bottom();
  };
  while (!reaches(r) && (r.left() > 0 || r.top() > 0)) {
    if (r.left() > 0) r.setLeft(r.left() - 1);
    if (r.top() > 0) r.setTop(r.top() - 1);
  }
  return r;
}
