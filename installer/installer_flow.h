// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's one linear run: path dialog, copy, launcher question, completion message.
#pragma once

#include "installer/install_state.h"
#include "installer/installer_ui.h"

// Runs the whole installation through `ui`; returns 0, the program's exit status.
int installerMain(InstallState& state, InstallerUi& ui);
