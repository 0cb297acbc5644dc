// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The playfield widget.
#include "shell/client_widget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "render/surface.h"
#include "render/view_transform.h"
#include "shell/device_region.h"

namespace {

// The largest rectangle of whole pixels inside `r`.
QRect wholePixelsInside(const QRectF& r) {
  return QRect(
      QPoint(static_cast<int>(std::ceil(r.left())), static_cast<int>(std::ceil(r.top()))),
      QPoint(static_cast<int>(std::floor(r.right())) - 1, static_cast<int>(std::floor(r.bottom())) - 1));
}

// Device pixels of the top-level window and this widget's logical pixels, `offset` being the
// widget's corner on the window in logical pixels.
QRectF deviceToLogical(const QRectF& device, qreal ratio, QPointF offset) {
  return QRectF(device.topLeft() / ratio - offset, device.size() / ratio);
}
QRectF logicalToDevice(const QRectF& logical, qreal ratio, QPointF offset) {
  return QRectF((logical.topLeft() + offset) * ratio, (logical.bottomRight() + offset) * ratio);
}

}  // namespace

ClientWidget::ClientWidget(Surface& surface, BufferScaling bufferScaling, QWidget* parent)
    : QWidget(parent), surface_(surface), bufferScaling_(std::move(bufferScaling)) {
  // The surface covers every pixel: nothing is to be erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // A window of its own, so the desktop (and a test driving it) sees its exact geometry. Not under
  // Wayland: there it would be a subsurface, and Qt's shared-memory backing store reports the
  // damage of a flush in the child's coordinates to the top-level surface, so the compositor
  // would take the changed pixels from the wrong place.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    setAttribute(Qt::WA_NativeWindow);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) xPainter_ = XFieldPainter::forScreen();
  if (xPainter_) setAttribute(Qt::WA_PaintOnScreen);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void ClientWidget::layOutField(int windowSize, bool fullScreen) {
  fullScreen_ = fullScreen;
  layoutRatio_ = devicePixelRatioF();
  if (fullScreen) {
    // The size the window has, not the screen's: the desktop may apply full screen later, or
    // not at all (no window manager); each new size lays the field out again.
    layoutSize_ = deviceSize();
    layout_ = fullScreenField(windowSize, layoutSize_.width(), layoutSize_.height());
  } else {
    // Qt rounds the frame's size and the client's place and size each on its own: the last row of
    // the client may lie past the frame's last device row, where it would never be seen. A device
    // row only partly inside the frame's logical height is shown or not as each of Qt's roundings
    // of a repaint goes, so the field ends on the last row wholly inside it.
    const int top = surfaceOrigin().y();
    const int frameRows = static_cast<int>(std::floor(window()->height() * layoutRatio_ + 1e-6));
    layout_ = windowedField(windowSize, layoutRatio_, frameRows - top);
  }
  // A compositor that shows the window below its buffer scale drops pixel rows and columns.
  layout_.strokeWidth = strokeWidthFor(bufferScaling_ ? bufferScaling_(screen()) : 0);
  layOutPlayfield(surface_, layout_);
  surface_.takeChangedRegion();
  update();
}

bool ClientWidget::fieldNeedsNewLayout() const {
  return devicePixelRatioF() != layoutRatio_ || (fullScreen_ && deviceSize() != layoutSize_);
}

QSize ClientWidget::deviceSize() const {
  const qreal ratio = devicePixelRatioF();
  return {static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio))};
}

QPointF ClientWidget::offsetInWindow() const { return mapTo(window(), QPointF(0, 0)); }

QPoint ClientWidget::surfaceOrigin() const {
  if (fullScreen_) return {layout_.left, layout_.top};
  // Qt puts a widget at its logical place times the ratio; the field starts on the device pixel
  // nearest to that, so that it is drawn one to one, never between pixels.
  const QPointF device = offsetInWindow() * devicePixelRatioF();
  return {static_cast<int>(std::lround(device.x())), static_cast<int>(std::lround(device.y()))};
}

void ClientWidget::showChanges() {
  const std::vector<PixelRect> changed = surface_.takeChangedRegion();
  if (changed.empty()) return;
  if (xPainter_ && putChangesOnWindow(changed)) return;
  const qreal ratio = devicePixelRatioF();
  const QPointF offset = offsetInWindow();
  const QPoint origin = surfaceOrigin();
  QRegion region;
  for (const PixelRect& r : changed)
    region += logicalRepaintRect(QRect(origin.x() + r.x, origin.y() + r.y, r.width, r.height), ratio,
                                 offset.toPoint(), size());
  // The own X window is painted at once: a repaint left for the next turn of the event loop would
  // cost that turn as well, and nothing else is painted with it. Through Qt the repaints of a turn
  // go to the backing store together.
  if (xPainter_)
    repaint(region);
  else
    update(region);
}

bool ClientWidget::putChangesOnWindow(const std::vector<PixelRect>& changed) {
  // A hidden window has nothing to show them on: its exposure paints all of it.
  if (!isVisible()) return true;
  const WId own = winId();
  if (!xPainter_->canPaint(own)) return false;
  // The changed pixels lie within the surface and so within the field: nothing black beside them,
  // and no paint event to go through Qt's repaint bookkeeping for what is put as it is.
  const QPoint origin = surfaceOrigin();
  const QPoint place =
      xPainter_->placeOn(own, window()->winId(), (offsetInWindow() * devicePixelRatioF()).toPoint());
  surface_.withFrontBuffer([&](const uint32_t* pixels, int width, int height) {
    const QRect bounds(0, 0, width, height);
    for (const PixelRect& r : changed) {
      const QRect source = QRect(r.x, r.y, r.width, r.height) & bounds;
      if (!source.isEmpty())
        xPainter_->put(own, pixels, width, height, source, source.topLeft() + origin - place);
    }
  });
  xPainter_->flush();
  return true;
}

// Through Qt (on Wayland, and on X where the window cannot take the pixels as they are): the front
// buffer holds 0x00RRGGBB, as the game draws, and Qt's RGB32 wants an opaque top byte (a Wayland
// surface would show the rest as transparent), so the pixels go through a band of a few rows.
void ClientWidget::drawFront(QPainter& painter, const uint32_t* pixels, int width, QRect device, qreal ratio,
                             QPointF offset, QPoint origin) {
  const QRect source = device.translated(-origin);
  constexpr int bandPixels = 16384;
  const int bandRows = std::max(1, bandPixels / width);
  if (band_.width() < width || band_.height() < bandRows)
    band_ = QImage(width, bandRows, QImage::Format_RGB32);
  for (int top = source.top(); top <= source.bottom(); top += bandRows) {
    const int rows = std::min(bandRows, source.bottom() + 1 - top);
    for (int row = 0; row < rows; ++row) {
      const uint32_t* from = pixels + static_cast<size_t>(top + row) * width + source.left();
      auto* to = reinterpret_cast<uint32_t*>(band_.scanLine(row));
      for (int x = 0; x < source.width(); ++x) to[x] = from[x] | 0xFF000000u;
    }
    const QRect band(device.left(), top + origin.y(), device.width(), rows);
    painter.drawImage(deviceToLogical(band, ratio, offset), band_, QRectF(0, 0, device.width(), rows));
  }
}

bool ClientWidget::putOnWindow(const QRegion& region, qreal ratio, QPointF offset, QPoint origin) {
  const WId own = winId();
  if (!xPainter_->canPaint(own)) {
    xPainter_.reset();
    setAttribute(Qt::WA_PaintOnScreen, false);
    update();
    return false;
  }
  // The window's device pixels on the top level, where the field's origin is counted from.
  const QPoint place = xPainter_->placeOn(own, window()->winId(), (offset * ratio).toPoint());
  surface_.withFrontBuffer([&](const uint32_t* pixels, int width, int height) {
    const QRect field(origin, QSize(width, height));
    for (const QRect& r : region) {
      const QRect device = wholePixelsAround(logicalToDevice(r, ratio, offset));
      const QRect shown = device & field;
      // Around the field (full screen, or a surface not yet laid out) the window is black.
      for (const QRect& black : QRegion(device) - QRegion(shown))
        xPainter_->fillBlack(own, black.translated(-place));
      if (!shown.isEmpty())
        xPainter_->put(own, pixels, width, height, shown.translated(-origin), shown.topLeft() - place);
    }
  });
  xPainter_->flush();
  return true;
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  const QPointF offset = offsetInWindow();
  const QPoint origin = surfaceOrigin();
  if (xPainter_) {
    // A window that cannot take the pixels is painted again, through Qt's backing store.
    if (putOnWindow(event->region(), ratio, offset, origin)) afterPaint();
    return;
  }
  QPainter painter(this);
  surface_.withFrontBuffer([&](const uint32_t* pixels, int width, int height) {
    const QRect field(origin, QSize(width, height));
    // Around the field (full screen, or a surface not yet laid out) the window is black.
    const QRegion black = event->region() - QRegion(wholePixelsInside(deviceToLogical(field, ratio, offset)));
    for (const QRect& r : black) painter.fillRect(r, Qt::black);
    if (width == 0 || height == 0) return;
    for (const QRect& r : event->region()) {
      // The device pixels of the logical rectangle, within the field; drawn one to one.
      const QRect device = wholePixelsAround(logicalToDevice(r, ratio, offset)) & field;
      if (!device.isEmpty()) drawFront(painter, pixels, width, device, ratio, offset, origin);
    }
  });
  painter.end();
  afterPaint();
}

void ClientWidget::afterPaint() {
  // Queued, so that the frame is on the screen first.
  if (afterFirstPaint_)
    QMetaObject::invokeMethod(this, std::exchange(afterFirstPaint_, nullptr), Qt::QueuedConnection);
}

std::optional<Point> ClientWidget::windowPixelAt(QPointF position) const {
  if (layout_.fieldSide <= 0) return std::nullopt;  // not laid out yet: no field to click on
  const qreal ratio = devicePixelRatioF();
  // In a window the field starts at this widget's corner; in full screen it lies on the screen.
  const QPointF device = (fullScreen_ ? position + offsetInWindow() : position) * ratio;
  // Qt reports the corner of the device pixel under the pointer, in logical pixels.
  const int x = static_cast<int>(std::floor(device.x() + 1e-4));
  const int y = static_cast<int>(std::floor(device.y() + 1e-4));
  const Point pixel = ::windowPixelAt(layout_, x, y);
  if (fullScreen_ &&
      (pixel.x < 0 || pixel.y < 0 || pixel.x >= layout_.windowSide || pixel.y >= layout_.windowRows))
    return std::nullopt;
  return pixel;
}

// The presses belong to the playfield: they must not travel on to the frame.
void ClientWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ClientWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
