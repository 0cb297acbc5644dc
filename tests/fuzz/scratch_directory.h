// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A scratch directory of the fuzz target's own, made on first use and removed when it exits.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::string& scratchDirectory(const char* name) {
  static const std::string directory = [name] {
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + ".XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ignored;
                                      std::filesystem::remove_all(directory, ignored);
                                    }) == 0;
  (void)removedAtExit;
  return directory;
}
