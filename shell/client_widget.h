// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The client window: shows the drawing surface's front buffer on whole device pixels, repaints only
// what the surface says changed; the game window's event handler watches its events.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "render/field_layout.h"
#include "render/matrix.h"
#include "shell/x_field_painter.h"

class QScreen;
struct PixelRect;

// What the desktop scales a window's buffer on a screen by (0: unknown, or not at all).
class Surface;

using BufferScaling = std::function<double(const QScreen*)>;

class ClientWidget final : public QWidget {
 public:
  // Shows `surface`, the one the game is drawn on, which outlives the widget.
  ClientWidget(Surface& surface, BufferScaling bufferScaling, QWidget* parent = nullptr);
  Surface& surface() const { return surface_; }

  // Lays the field out for window size N, the device pixel ratio and full screen or not, and
  // gives the surface that size and device scale (black). The caller holds the game.
  void layOutField(int windowSize, bool fullScreen);
  const FieldLayout& fieldLayout() const { return layout_; }
  bool fieldNeedsNewLayout() const;

  // Repaints what the surface presented since the last call.
  void showChanges();

  // Runs `then` from the event loop once the widget has painted for the first time.
  void callAfterFirstPaint(std::function<void()> then) { afterFirstPaint_ = std::move(then); }

  // The window pixel (from the field's bottom-left, y up) under a position of this widget; none
  // outside the field in full screen (the black around it is not the playfield).
  std::optional<Point> windowPixelAt(QPointF position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // On X the widget paints its own window (no backing store, so no engine); elsewhere Qt's
  // backing store gives the painter its device and never asks the widget.
  QPaintEngine* paintEngine() const override { return nullptr; }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Surface& surface_;
  // Puts the paint's region onto the widget's X window; false when the window cannot take the
  // front buffer's pixels, and the widget paints through Qt from then on.
  bool putOnWindow(const QRegion& region, qreal ratio, QPointF offset, QPoint origin);
  // Puts the surface's changed rectangles onto the widget's X window at once; false when the
  // window cannot take them, and they go through a repaint.
  bool putChangesOnWindow(const std::vector<PixelRect>& changed);
  void afterPaint();
  // Draws the window's device pixels `device`, which lie within the field, from the front buffer.
  void drawFront(QPainter& painter, const uint32_t* pixels, int width, QRect device, qreal ratio,
                 QPointF offset, QPoint origin);
  // Where the surface's top-left pixel lies on the device pixels of the top-level window.
  QPoint surfaceOrigin() const;
  // This widget's top-left corner on the top-level window, in logical pixels.
  QPointF offsetInWindow() const;
  // This widget's size in device pixels.
  QSize deviceSize() const;

  FieldLayout layout_;
  qreal layoutRatio_ = 1;
  QSize layoutSize_;  // in full screen, the device size the field was laid out for
  bool fullScreen_ = false;
  BufferScaling bufferScaling_;
  std::function<void()> afterFirstPaint_;
  // A few rows of the front buffer at a time, made opaque for Qt.
  QImage band_;
  // On X: what puts the front buffer's pixels on the window.
  std::unique_ptr<XFieldPainter> xPainter_;
};
