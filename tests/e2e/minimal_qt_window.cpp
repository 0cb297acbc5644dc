// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The yardstick for the game's memory, start-up and idle cost: the smallest Qt Widgets program
// with the game's menu bar above one plain client area, and nothing else.
// Usage: minimal_qt_window [WIDTH HEIGHT] (the client area; 500 x 500 unless given).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "shell/game_menu.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal Qt window"));
  window.menuBar()->setNativeMenuBar(false);
  const GameMenu menu(*window.menuBar());
  auto* client = new QWidget(&window);
  const QStringList args = QApplication::arguments();
  const int width = args.size() > 2 ? args[1].toInt() : 500;
  const int height = args.size() > 2 ? args[2].toInt() : 500;
  client->setFixedSize(width > 0 ? width : 500, height > 0 ? height : 500);
  client->setAttribute(Qt::WA_NativeWindow);
  client->setAutoFillBackground(true);
  client->setPalette(QPalette(Qt::black));
  window.setCentralWidget(client);
  window.show();
  return QApplication::exec();
}
