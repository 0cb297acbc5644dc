// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Where each file the installer copies is read from, and the check that all of them can be read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The places `name` may be read from for the source `sourcePath` (ending in '/'), in the order
// they are tried: beside the programs first, as in a build directory or an earlier installation,
// then where an installed tree (the package's `games` and `share/doc/tibbon`) keeps it.
std::vector<std::string> installSourceCandidates(const std::string& sourcePath, std::string_view name);

// The first of the candidates that exists, or the first candidate when none does.
std::string installSourceFile(const std::string& sourcePath, std::string_view name);

// What keeps a source file from being copied, for the one line on standard error.
struct SourceProblem {
  int error = 0;       // errno value; 0: every file can be read
  std::string report;  // the file and the reason, e.g. "/usr/games/tibbon: Permission denied"
};

// The reason for an errno value of a copy step; EINVAL is what a source that is no regular file gives.
const char* installErrorText(int error);

// Opens every file of the installation from `sourcePath` without copying anything: each must be a
// regular file that can be read. The first that fails is described.
SourceProblem checkInstallSources(const std::string& sourcePath);
