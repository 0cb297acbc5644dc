// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer program's entry: the Qt application around the installer's one run.
#include <QApplication>

#include "installer/install_paths.h"
#include "installer/installer_flow.h"
#include "installer/qt_installer_ui.h"
#include "launch/command_line.h"
#include "launch/desktop_connection.h"

int main(int argc, char** argv) {
  const ProgramInfo program{"tibbon-install",
                            "Copies Tibbon (the game, its manual README.DOC and this installer) from the "
                            "directory of this program into a directory of your choice, and can make a "
                            "launcher for the game on the desktop and in the applications menu.",
                            {}};
  QCoreApplication::setApplicationName(QStringLiteral("tibbon-install"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(releaseVersion()));
  readCommandLine(argc, argv, program);
  auto application = connectToDesktop(program.name);
  // The run is one sequence of modal dialogs; the minimised main window closing is no reason to stop.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallState state;
  state.programDirectory = programDirectory();
  QtInstallerUi ui;
  return installerMain(state, ui);
}
