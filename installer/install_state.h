// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's run state: the two paths, the outcome flags and the files it copies.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Each path is held in a buffer of this many bytes with its terminating zero, and so is every
// full file name built from it while copying.
inline constexpr std::size_t installPathBufferSize = 512;

// Copied in this order; a failure stops the run at that file.
inline constexpr std::array<std::string_view, 3> installFileNames = {
    "tibbon",          // the game
    "README.DOC",      // the player's manual
    "tibbon-install",  // this installer
};

// The executable the desktop launcher starts.
inline constexpr std::string_view gameFileName = "tibbon";

struct InstallState {
  // Where the installer's own executable lies: the default source, so that the installer finds
  // the files beside it wherever it is started from. Empty: the current directory.
  std::string programDirectory;
  std::string sourcePath;       // always ends in '/' before it is used
  std::string destinationPath;  // always ends in '/' before it is used
  bool installSucceeded = false;
  bool installAborted = false;
  int lastInstallError = 0;  // errno of the last failed copy step, 0 after success
  // After a failure: the file (or the two paths) and the reason, one line for standard error.
  std::string failureReport;
};
