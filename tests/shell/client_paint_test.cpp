// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The client shows the front buffer one to one and repaints only what was presented since.
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>

#include "platform/game_window.h"
#include "render/surface.h"
#include "shell/client_widget.h"
#include "shell/game_events.h"
#include "shell/game_menu.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/order_writer.h"

namespace {

// Fixture with a 400 by 402 pixel client and one test picture, segment 199, which draw() places on
// the back buffer.
class ClientPaintTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    menuItem(windowSizeItem(4))->trigger();
    // Delivers the events of the size change now, so that they do not run in the middle of a test.
    QCoreApplication::processEvents();
    Surface& s = surface();
    s.openSegment(199);
    s.putData(
        OrderWriter{}.circle({0, 0}, 140).polyline({{-990, -990}, {990, 990}}).dot({-1000, 1000}).bytes);
    s.closeSegment();
  }
  void TearDown() override {
    surface().deleteSegment(199);
    ShellTest::TearDown();
  }

  // Moves the segment by a pure translation. Only the back buffer changes; the client can show the
  // picture after present(). The same call made twice cancels itself out.
  void draw(Point at, uint32_t colour) {
    Matrix m = identityMatrix;
    m.m31 = at.x;
    m.m32 = at.y;
    surface().setModelTransform(m);
    surface().setColor(colour);
    surface().drawSegment(199);
  }

  // What the widget shows now, as Qt paints it.
  QImage shown() { return clientWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QImage front() {
    QImage image;
    surface().withFrontBuffer([&](const uint32_t* pixels, int w, int h) {
      // This QImage only wraps the surface's pixels, w * 4 bytes to a row, so copy() is needed for
      // a picture that outlives the callback and later presents.
      image = QImage(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_RGB32).copy();
    });
    return image;
  }
};

TEST_F(ClientPaintTest, TheWidgetShowsTheFrontBufferPixelForPixel) {
  draw({0, 0}, 0x00FF7F);
  draw({300, -200}, 0xFF00FF);
  surface().present();
  clientWindow()->showChanges();
  const QImage picture = shown();
  ASSERT_EQ(picture.size(), QSize(400, 402));
  EXPECT_EQ(picture, front());
}

// Records the region of every paint the widget receives.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Regions add up over several paints. Returning false lets the widget handle the event as
    // usual, so watching does not stop it from painting.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

TEST_F(ClientPaintTest, OnlyWhatChangedIsRepainted) {
  surface().present();
  clientWindow()->showChanges();
  // Paints still pending from the set-up have to be done before the recorder is installed, or they
  // would count as part of the change.
  QCoreApplication::processEvents();
  PaintRecorder recorder(clientWindow());
  const QImage before = front();
  draw({500, 500}, 0xFFFFFF);
  surface().present();
  clientWindow()->showChanges();
  QCoreApplication::processEvents();
  const QImage after = front();
  int changed = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (after.pixel(x, y) != before.pixel(x, y)) {
        ++changed;
        ASSERT_TRUE(recorder.painted.contains(QPoint(x, y))) << x << "," << y;
      }
  // Shows that the loop above had pixels to check; with an unchanged picture it would pass without
  // testing anything.
  EXPECT_GT(changed, 100);
  int area = 0;
  // The rectangles of a QRegion do not overlap, so their sizes add up to its area. The limit is a
  // quarter of the client, 40200 pixels, which a full repaint would exceed.
  for (const QRect& r : recorder.painted) area += r.width() * r.height();
  EXPECT_LT(area, 400 * 402 / 4);
  // grab() makes the widget paint itself, which the recorder sees as well, so the recorded region
  // is cleared before the next check.
  EXPECT_EQ(shown(), front());

  // Presenting nothing new paints nothing.
  recorder.painted = QRegion();
  surface().present();
  clientWindow()->showChanges();
  QCoreApplication::processEvents();
  EXPECT_TRUE(recorder.painted.isEmpty());
}

// Counts the frame notices the game thread's presents post to the client.
class FrameNoticeCounter final : public QObject {
 public:
  explicit FrameNoticeCounter(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Only counted, not consumed: the client still gets the notice and can repaint from it.
    if (event->type() == frameReadyEventType) ++notices;
    return false;
  }
  int notices = 0;
};

TEST_F(ClientPaintTest, AFrameThatChangesNoPixelWakesNoWindow) {
  surface().present();
  clientWindow()->showChanges();
  QCoreApplication::processEvents();
  FrameNoticeCounter counter(clientWindow());
  PaintRecorder recorder(clientWindow());
  // Unlike the tests above, this does not call showChanges(): framePresented() has to post the
  // notice, and processEvents() delivers it before the count is read.
  auto tick = [this] {
    surface().present();
    surface().window().framePresented();
    QCoreApplication::processEvents();
  };
  tick();  // nothing drawn
  EXPECT_EQ(counter.notices, 0);
  draw({200, 200}, 0xFFFFFF);
  tick();
  EXPECT_EQ(counter.notices, 1);
  // Drawn and erased again within one tick (a held object): the pixels are as they were.
  draw({-300, 100}, 0x00FF00);
  draw({-300, 100}, 0x00FF00);
  QCoreApplication::processEvents();  // the last frame's repaint
  recorder.painted = QRegion();
  tick();
  // Still 1, the notice of the earlier drawing: two draws that cancel out must not post another.
  EXPECT_EQ(counter.notices, 1);
  EXPECT_TRUE(recorder.painted.isEmpty());
  EXPECT_EQ(shown(), front());
}

}  // namespace
