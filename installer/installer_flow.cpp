// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's one linear run: path dialog, copy, launcher question, completion message.
#include "installer/installer_flow.h"

#include <cstdio>
#include <string>

#include "installer/desktop_launcher.h"
#include "installer/install_files.h"
#include "installer/install_paths.h"
#include "installer/installer_texts.h"

namespace {

// One line whatever the typed paths hold: a control character shows as '?'.
void printFailure(std::string report) {
  for (char& c : report) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  std::fprintf(stderr, "tibbon-install: %s\n", report.c_str());
}

void runInstallation(InstallState& state, InstallerUi& ui) {
  state.destinationPath = defaultDestinationPath();
  state.sourcePath =
      state.programDirectory.empty() ? currentDirectory() : withTrailingSlash(state.programDirectory);

  if (ui.runInstallDialog(state) == 1) {
    state.sourcePath = withTrailingSlash(state.sourcePath);
    state.destinationPath = withTrailingSlash(state.destinationPath);
    ui.showWaitDialog();
    installFiles(state);
    ui.closeWaitDialog();
    if (!state.installSucceeded) {
      // The box keeps its one sentence; the reason goes where a terminal or a journal keeps it.
      if (!state.failureReport.empty()) printFailure(state.failureReport);
      ui.showMessage(installFailedText, errorTitle, MessageIcon::None);
      return;
    }
  }
  if (state.installAborted) return;

  if (ui.runLauncherDialog() == 1) {
    // A launcher that cannot be made is not reported: the game is installed and runs without it.
    // The same launcher in the user's applications directory puts the game in menus and search.
    writeGameIcon(state.destinationPath);
    createDesktopLauncher(state.destinationPath, desktopDirectory());
    createDesktopLauncher(state.destinationPath, applicationsDirectory());
  }
  ui.showMessage(installCompleteText, completeTitle, MessageIcon::None);
}

}  // namespace

int installerMain(InstallState& state, InstallerUi& ui) {
  if (ui.createMainWindow()) {
    runInstallation(state, ui);
  } else {
    ui.showMessage(classRegistrationFailedText, errorTitle, MessageIcon::Error);
  }
  ui.destroyMainWindow();
  return 0;
}
