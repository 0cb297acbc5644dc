// The client window: shows the drawing surface's front buffer one to one and hands every event
// to the game window's procedure.
#pragma once

#include <QImage>
#include <QWidget>

class ClientWidget final : public QWidget {
 public:
  explicit ClientWidget(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage shown_;  // the last front buffer, made opaque for Qt
};
