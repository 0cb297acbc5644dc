// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Creating the destination tree and copying the game's three files into it.
#pragma once

#include <string_view>

#include "installer/install_state.h"

// Copies the file `name` (found from `sourcePath` as install_sources.h says) to `destinationPath` + name,
// replacing an existing file safely and keeping the source's permission bits; stores 0 or the errno value in
// `lastInstallError`.
void copyInstallFile(InstallState& state, std::string_view name);

// Creates each level of `destinationPath` from the top down and copies the three files in order,
// stopping at the first failure; sets `installSucceeded` when all were copied. Paths that cannot
// hold the file names, or that are not directories, and a source file that cannot be read are
// refused before anything is touched. A failure leaves its line for the user in `failureReport`.
void installFiles(InstallState& state);
