// The frame window.
#include "shell/main_frame.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>

#include "shell/client_widget.h"
#include "shell/game_events.h"
#include "shell/game_images.h"
#include "shell/game_menu.h"
#include "shell/window_proc.h"

MainFrame::MainFrame() : client_(new ClientWidget(this)) {
  // Title bar, system menu and a minimise button; a fixed size leaves nothing to maximise.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Tibbon"));
  // The installed icon when there is one, so the window looks like its menu entry.
  setWindowIcon(QIcon::fromTheme(QStringLiteral("io.tibbon.Tibbon"), makeGameIcon()));
  // In the window on every desktop, so the two commands on the bar itself always work.
  menuBar()->setNativeMenuBar(false);
  buildGameMenu(*menuBar(), [this](int id) {
    MenuCommandEvent command(id);
    QCoreApplication::sendEvent(client_, &command);
  });
  setCentralWidget(client_);
  // The frame takes exactly the size of the menu bar and the client: the user cannot drag it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool MainFrame::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close:
      if (mainWindowProc(event)) return true;
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}
