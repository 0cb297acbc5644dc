// The installer program's entry: the Qt application around the installer's one run.
#include <QApplication>

#include "installer/installer_flow.h"
#include "installer/qt_installer_ui.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The run is one sequence of modal dialogs; the minimised main window closing is no reason to stop.
  application.setQuitOnLastWindowClosed(false);
  InstallState state;
  QtInstallerUi ui;
  return installerMain(state, ui);
}
