// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The procedures of the installer's three dialogs: what each command does and when a dialog closes.
#pragma once

#include <optional>
#include <string>

#include "installer/install_state.h"
#include "installer/installer_ui.h"

// Command ids of the dialogs' push buttons.
enum DialogCommand : int {
  installCommand = 200,
  skipCommand = 201,
  abortCommand = 202,
  yesCommand = 203,
  noCommand = 204,
};

// The texts of entry fields 103 (source) and 104 (destination).
struct PathFields {
  std::string source;
  std::string destination;
};

// What the install dialog shows when it opens.
PathFields installDialogFields(const InstallState& state);

// Each procedure returns the dialog's result when `command` closes it, or nothing when the
// dialog stays open.
std::optional<int> installDialogProc(InstallState& state, InstallerUi& ui, int command,
                                     const PathFields& typed);
std::optional<int> waitDialogProc(int command);
std::optional<int> launcherDialogProc(int command);
