// The icon and pointer images.
#include "shell/game_images.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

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

QCursor makeGamePointer() {
  constexpr int side = 31;
  constexpr int centre = side / 2;
  QPixmap image(side, side);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // A dark outline under the light strokes keeps the pointer visible over the white texts.
  for (auto [colour, width] : {std::pair{QColor(Qt::black), 3}, std::pair{QColor(Qt::white), 1}}) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(centre, 1, centre, centre - 4);
    painter.drawLine(centre, centre + 4, centre, side - 2);
    painter.drawLine(1, centre, centre - 4, centre);
    painter.drawLine(centre + 4, centre, side - 2, centre);
  }
  painter.setPen(Qt::white);
  painter.drawPoint(centre, centre);
  painter.end();
  return QCursor(image, centre, centre);
}
