// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The frame window.
#include "shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "shell/client_widget.h"
#include "shell/game_images.h"
#include "shell/game_menu.h"

namespace {

// Every item with a key of its own, found through the bar and its submenus.
void collectShortcutItems(const QList<QAction*>& actions, QList<QAction*>& found) {
  for (QAction* action : actions) {
    if (!action->shortcut().isEmpty()) found.push_back(action);
    if (QMenu* sub = action->menu()) collectShortcutItems(sub->actions(), found);
  }
}

}  // namespace

QRect availableScreenArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Panels and docks take part of the screen on today's desktops; the window fits the rest.
  return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

int availableScreenHeight() { return availableScreenArea().height(); }

MainFrame::MainFrame(Surface& surface, BufferScaling bufferScaling)
    : client_(new ClientWidget(surface, std::move(bufferScaling), this)),
      leaveFullScreen_(new QAction(this)),
      screenHeight_(availableScreenHeight()) {
  // Title bar, system menu and a minimise button; a fixed size leaves nothing to maximise.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Tibbon"));
  // The installed icon when there is one, so the window looks like its menu entry.
  setWindowIcon(QIcon::fromTheme(QStringLiteral("io.tibbon.Tibbon"), makeGameIcon()));
  // In the window on every desktop, so the two commands on the bar itself always work.
  menuBar()->setNativeMenuBar(false);
  menu_.emplace(*menuBar());
  // Qt takes an item's key only while a visible widget holds the item: the frame holds them too,
  // so that they work while full screen hides the bar.
  QList<QAction*> keyed;
  collectShortcutItems(menuBar()->actions(), keyed);
  addActions(keyed);
  leaveFullScreen_->setShortcut(Qt::Key_Escape);
  leaveFullScreen_->setEnabled(false);  // a disabled item lets Esc go on to the dialogs and menus
  addAction(leaveFullScreen_);
  setCentralWidget(client_);
  // A menu closed in full screen takes the bar with it once the pointer is back over the field.
  for (QAction* action : menuBar()->actions()) {
    if (QMenu* sub = action->menu())
      connect(sub, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
              // Asked of the window system once a menu closes, not on every move of the pointer.
              if (fullScreenField_ && !QApplication::activePopupWidget() &&
                  client_->rect().contains(client_->mapFromGlobal(QCursor::pos())))
                menuBar()->hide();
            },
            Qt::QueuedConnection);
      });
  }
  // Keys reach the focused client first: the frame sees them on their way.
  qApp->installEventFilter(this);
  // The frame takes exactly the size of the menu bar and the client: the user cannot drag it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainFrame::showWindowed(int side) {
  fullScreenField_ = false;
  leaveFullScreen_->setEnabled(false);
  if (isFullScreen()) showNormal();
  menuBar()->show();
  client_->setFixedSize(side, side + 2);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
}

void MainFrame::showFullScreenField() {
  fullScreenField_ = true;
  leaveFullScreen_->setEnabled(true);
  // The fixed size the layout gave the frame would keep the desktop from growing it.
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(client_)}) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  menuBar()->hide();
  showFullScreen();
}

void MainFrame::pointerMovedOverClient(QPointF position) {
  if (!fullScreenField_) return;
  if (menuBar()->isHidden()) {
    if (position.y() < 1) menuBar()->show();
  } else if (!QApplication::activePopupWidget()) {
    menuBar()->hide();
  }
}

bool MainFrame::keyForHiddenBar(QKeyEvent* event) {
  if (!fullScreenField_ || !menuBar()->isHidden() || QApplication::activePopupWidget() ||
      QApplication::activeModalWidget())
    return false;
  const QList<QAction*> bar = menuBar()->actions();
  if (bar.isEmpty()) return false;
  auto open = [this](QAction* action) {
    menuBar()->show();
    if (action->menu())
      menuBar()->setActiveAction(action);
    else
      action->trigger();  // Pause and Help are commands on the bar itself
  };
  if (event->type() == QEvent::KeyRelease) {
    const bool alone = altAlone_ && event->key() == Qt::Key_Alt;
    altAlone_ = false;
    if (!alone) return false;
    open(bar.front());
    return true;
  }
  altAlone_ = event->key() == Qt::Key_Alt && !event->isAutoRepeat();
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
    open(bar.front());
    return true;
  }
  if (event->modifiers() != Qt::AltModifier || event->text().isEmpty()) return false;
  const QChar key = event->text().front().toLower();
  for (QAction* action : bar) {
    const QString text = action->text();
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    if (mark >= 0 && mark + 1 < text.size() && text[mark + 1].toLower() == key && action->isEnabled()) {
      open(action);
      return true;
    }
  }
  return false;
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this)
    return keyForHiddenBar(static_cast<QKeyEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

// Under a Wayland compositor that leaves the title bar to the program (mutter, weston), Qt draws
// the bar into the window's own buffer: leaving full screen brings it back, and Qt takes a larger
// buffer, blank and see-through, for a window whose size has not changed, so it would repaint
// only what changed since. The buffer is sized by the window, the bar and border around it and
// the device pixel ratio; a buffer of a new size is painted whole.
void MainFrame::repaintWholeOnNewBuffer() {
  const QMargins decorations = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QSize buffer = size().grownBy(decorations) * devicePixelRatioF();
  if (buffer == paintedBuffer_) return;
  paintedBuffer_ = buffer;
  // Qt repaints no opaque child, the client among them, with its parent: each one is asked.
  update();
  for (QWidget* child : findChildren<QWidget*>())
    if (child->window() == this && child->isVisible()) child->update();
}

bool MainFrame::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::UpdateRequest:
      repaintWholeOnNewBuffer();
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}
