// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The icon and pointer images.
#include "shell/game_images.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

QPixmap iconImage(int side) {
  QPixmap image(side, side);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = side / 32.0;
  painter.scale(unit, unit);
  painter.setPen(QPen(QColor(0x00, 0xC0, 0x00), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(16, 16), 11, 11);  // the shield
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x30, 0x70, 0xFF));
  painter.drawEllipse(QPointF(16, 16), 6.5, 6.5);  // the planet
  painter.setPen(QPen(QColor(0xFF, 0x20, 0x20), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(26, 6), 3.5, 3.5);  // a blast
  return image;
}

}  // namespace

QIcon makeGameIcon() {
  QIcon icon;
  for (int side : {16, 32, 48, 64}) icon.addPixmap(iconImage(side));
  return icon;
}

QCursor makeGamePointer(qreal ratio) {
  // A desktop shows pointers of a few hundred pixels at most; any larger ratio draws the largest,
  // and one that is no number at all the plain one, so no size below can overflow.
  const double drawn = std::isfinite(ratio) && ratio > 0 ? std::min(static_cast<double>(ratio), 8.0) : 1.0;
  auto scaled = [drawn](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * drawn))); };
  // An odd side keeps the hot spot on a pixel in the middle.
  const int centre = scaled(15);
  const int side = 2 * centre + 1;
  const int gap = scaled(4);
  const int inner = scaled(1);
  const int outline = inner + 2 * scaled(1);
  QPixmap image(side, side);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // A dark outline under the light strokes keeps the pointer visible over the white texts.
  for (auto [colour, width] : {std::pair{QColor(Qt::black), outline}, std::pair{QColor(Qt::white), inner}}) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    const int end = outline / 2;
    painter.drawLine(centre, end, centre, centre - gap);
    painter.drawLine(centre, centre + gap, centre, side - 1 - end);
    painter.drawLine(end, centre, centre - gap, centre);
    painter.drawLine(centre + gap, centre, side - 1 - end, centre);
  }
  painter.setPen(Qt::white);
  painter.drawPoint(centre, centre);
  painter.end();
  // The pixmap keeps ratio 1, so that the desktop takes its pixels as they are, hot spot included.
  return QCursor(image, centre, centre);
}
