// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's main window: it only carries the icon and the window-list entry, minimised.
#include "installer/install_window.h"

#include <QIcon>

#include "installer/installer_resources.h"
#include "installer/installer_texts.h"

InstallWindow::InstallWindow() {
  loadInstallerResources();
  setWindowTitle(installerWindowTitle);
  // The icon text is what a desktop's window list shows for a minimised window.
  setWindowIconText(windowListTitle);
  setWindowIcon(QIcon(":/installer/tibbon_install.png"));
  resize(427, 293);
}
