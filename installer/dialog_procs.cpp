// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The procedures of the installer's three dialogs: what each command does and when a dialog closes.
#include "installer/dialog_procs.h"

#include "installer/install_paths.h"
#include "installer/installer_texts.h"

PathFields installDialogFields(const InstallState& state) {
  return {state.sourcePath, state.destinationPath};
}

std::optional<int> installDialogProc(InstallState& state, InstallerUi& ui, int command,
                                     const PathFields& typed) {
  switch (command) {
    case installCommand:
      // Refused fields are not taken: a Skip after them must still mean the starting directory.
      if (typed.source.empty() || typed.destination.empty()) {
        ui.showMessage(pathsRequiredText, errorTitle, MessageIcon::None);
        return std::nullopt;
      }
      state.sourcePath = withHomeExpanded(typed.source);
      state.destinationPath = withHomeExpanded(typed.destination);
      return 1;
    case skipCommand:
      // The fields are not read: a launcher made after Skip starts the game in the directory
      // the installer was started from.
      state.destinationPath = state.sourcePath;
      return 0;
    case abortCommand:
      state.installAborted = true;
      return 0;
    default:
      return std::nullopt;
  }
}

// The wait dialog closes only when the copy is done, never by the keyboard.
std::optional<int> waitDialogProc(int) { return std::nullopt; }

std::optional<int> launcherDialogProc(int command) {
  switch (command) {
    case yesCommand:
      return 1;
    case noCommand:
      return 0;
    default:
      return std::nullopt;
  }
}
