// The playfield widget.
#include "shell/client_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/surface.h"
#include "shell/window_proc.h"

ClientWidget::ClientWidget(QWidget* parent) : QWidget(parent) {
  // The surface covers every pixel: nothing is to be erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // A window of its own, so the desktop (and a test driving it) sees its exact geometry.
  setAttribute(Qt::WA_NativeWindow);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

bool ClientWidget::event(QEvent* event) {
  switch (event->type()) {
    // Qt tells every widget of a window about its selection and state; the frame's own events
    // are the ones that count.
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::Close:
      break;
    default:
      if (mainWindowProc(event)) return true;
  }
  return QWidget::event(event);
}

void ClientWidget::paintEvent(QPaintEvent*) {
  gameSurface().withFrontBuffer([this](const uint32_t* pixels, int width, int height) {
    if (shown_.width() != width || shown_.height() != height)
      shown_ = QImage(width, height, QImage::Format_RGB32);
    if (width == 0 || height == 0) return;
    auto* out = reinterpret_cast<uint32_t*>(shown_.bits());
    std::transform(pixels, pixels + static_cast<size_t>(width) * height, out,
                   [](uint32_t rgb) { return rgb | 0xFF000000u; });
  });
  QPainter painter(this);
  if (shown_.isNull())
    painter.fillRect(rect(), Qt::black);
  else
    painter.drawImage(QRect(0, 0, shown_.width(), shown_.height()), shown_);
}

// The presses belong to the playfield: they must not travel on to the frame.
void ClientWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ClientWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
