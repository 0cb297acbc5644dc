// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Full screen: F11 and Options, Full screen give the largest square of the screen drawn at that
// size and hide the menu bar until the pointer reaches the top edge; Esc or a window size brings
// the window back; the choice is kept beside the two records, which stay as they were.
#include "shell/full_screen.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/game_commands.h"
#include "core/game_control.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "shell/client_widget.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/profile.h"
#include "shell/window_sizing.h"
#include "sound/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

class FullScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    fullScreenChosen = false;
    menuItem(windowSizeItem(5))->trigger();
    QApplication::setActiveWindow(mainFrame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainFrame()));
  }
  void TearDown() override {
    fullScreenChosen = false;
    ShellTest::TearDown();
  }

  QSize screen() { return mainFrame()->screen()->geometry().size(); }
  int side() { return std::min(screen().width(), screen().height()); }

  void key(Qt::Key k) {
    QTest::keyClick(clientWindow(), k);
    QCoreApplication::processEvents();
  }
  void pointerAt(QPoint p) {
    QMouseEvent move(QEvent::MouseMove, p, clientWindow()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(clientWindow(), &move);
  }
  bool barShown() { return mainFrame()->menuBar()->isVisible(); }
  // The field takes the size the window has once the window system gave it the screen.
  bool laidOutForScreen() {
    return QTest::qWaitFor([this] { return surface().width() == side() && surface().height() == side(); },
                           5000);
  }

  void expectWindowOfSize(int n) {
    EXPECT_FALSE(mainFrame()->isFullScreen());
    EXPECT_FALSE(menuItem(MenuItem::FullScreen)->isChecked());
    EXPECT_TRUE(barShown());
    EXPECT_EQ(clientWindow()->size(), QSize(100 * n, 100 * n + 2));
    EXPECT_EQ(surface().width(), 100 * n);
    EXPECT_EQ(surface().height(), 100 * n + 2);
    EXPECT_EQ(surface().deviceScaleNumerator(), surface().deviceScaleDenominator());
  }
};

TEST_F(FullScreenTest, F11GivesTheLargestSquareOfTheScreenAndEscBringsTheWindowBack) {
  const QPoint windowAt = mainFrame()->pos();
  key(Qt::Key_F11);
  ASSERT_TRUE(mainFrame()->isFullScreen());
  EXPECT_TRUE(fullScreenChosen);
  EXPECT_TRUE(menuItem(MenuItem::FullScreen)->isChecked());
  EXPECT_FALSE(barShown());
  EXPECT_EQ(settings.windowSize, 5);  // the window's size stays for the window
  ASSERT_TRUE(laidOutForScreen());
  // Drawn at its size: the surface is the square, and 500 window pixels span it.
  EXPECT_EQ(surface().width(), side());
  EXPECT_EQ(surface().height(), side());
  EXPECT_EQ(surface().deviceScaleNumerator(), side());
  EXPECT_EQ(surface().deviceScaleDenominator(), 500);
  const FieldLayout& field = clientWindow()->fieldLayout();
  EXPECT_EQ(field.left, (screen().width() - side()) / 2);
  EXPECT_EQ(field.top, (screen().height() - side()) / 2);

  // The screen's centre is the world's; the black beside the field is no playfield.
  QCoreApplication::processEvents();
  const QPoint centre(screen().width() / 2, screen().height() / 2 - 1);
  const std::optional<Point> pixel =
      clientWindow()->windowPixelAt(clientWindow()->mapFrom(mainFrame(), centre));
  ASSERT_TRUE(pixel);
  const Point world = windowToWorld(surface(), *pixel);
  EXPECT_LE(std::abs(world.x), 3);
  EXPECT_LE(std::abs(world.y), 3);
  if (field.left > 0) {
    EXPECT_FALSE(clientWindow()->windowPixelAt(QPointF(field.left / 2.0, 100)));
  }

  key(Qt::Key_Escape);
  expectWindowOfSize(5);
  EXPECT_FALSE(fullScreenChosen);
  EXPECT_EQ(mainFrame()->pos(), windowAt);
}

TEST_F(FullScreenTest, TheMenuBarShowsAtTheTopEdgeAndGoesOverTheField) {
  menuItem(MenuItem::FullScreen)->trigger();
  ASSERT_TRUE(mainFrame()->isFullScreen());
  ASSERT_TRUE(laidOutForScreen());
  pointerAt({300, 200});
  EXPECT_FALSE(barShown());
  pointerAt({300, 0});
  EXPECT_TRUE(barShown());
  // The field stays where it was on the screen while the bar covers its top.
  EXPECT_EQ(clientWindow()->fieldLayout().top, (screen().height() - side()) / 2);
  pointerAt({300, 200});
  EXPECT_FALSE(barShown());
  // The keys work with the bar hidden: F11 through the frame.
  key(Qt::Key_F11);
  expectWindowOfSize(5);
}

TEST_F(FullScreenTest, AWindowSizeBringsTheWindowBackAtThatSize) {
  menuItem(MenuItem::FullScreen)->trigger();
  ASSERT_TRUE(mainFrame()->isFullScreen());
  menuItem(windowSizeItem(7))->trigger();
  expectWindowOfSize(7);
  EXPECT_EQ(settings.windowSize, 7);
}

TEST_F(FullScreenTest, TheChoiceIsKeptBesideTheRecordsWhichStayAsTheyWere) {
  QTemporaryDir directory;
  profile.formPath(directory.path().toStdString());
  const QString path = QString::fromStdString(profile.path());
  profile.save(12, 34);
  const QByteArray windowed =
      QSettings(path, QSettings::IniFormat).value("Tibbon by Quenmar/Settings").toByteArray();

  menuItem(MenuItem::FullScreen)->trigger();
  profile.save(12, 34);
  QSettings file(path, QSettings::IniFormat);
  EXPECT_EQ(file.value("Tibbon by Quenmar/Settings").toByteArray(), windowed);
  EXPECT_EQ(windowed.size(), 20);
  EXPECT_EQ(file.value("Tibbon by Quenmar/Full Screen").toByteArray(), QByteArray(1, '\x01'));

  // The next start comes up full screen, at once; the stored size stays for the window.
  menuItem(MenuItem::FullScreen)->trigger();  // a window again, and so written at once
  ASSERT_FALSE(fullScreenChosen);
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Tibbon by Quenmar/Full Screen").toByteArray(),
            QByteArray(1, '\0'));
  QSettings(path, QSettings::IniFormat).setValue("Tibbon by Quenmar/Full Screen", QByteArray(1, '\x01'));
  profile.read();
  EXPECT_TRUE(fullScreenChosen);
  applyWindowSize(*mainFrame(), commands(), run, settings.windowSize);
  EXPECT_TRUE(mainFrame()->isFullScreen());
  EXPECT_TRUE(laidOutForScreen());
  EXPECT_EQ(settings.windowSize, 5);
  menuItem(MenuItem::FullScreen)->trigger();
  profile.save(12, 34);
  profile.read();
  EXPECT_FALSE(fullScreenChosen);
  expectWindowOfSize(5);
}

}  // namespace
