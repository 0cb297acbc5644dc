// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A throw-away home and source directory for installer tests, with stand-ins for the three files.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

// Each test runs with HOME and the XDG config and data directories inside a temporary directory
// and with the source directory, which holds the three files, as its current directory.
class InstallSandbox : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void writeFile(const std::string& path, const std::string& contents, mode_t mode);
  static std::string readFile(const std::string& path);
  static bool exists(const std::string& path);
  static mode_t permissionsOf(const std::string& path);
  // The names in `directory`, hidden ones included, sorted.
  static std::vector<std::string> namesIn(const std::string& directory);

  // A stand-in game that writes its working directory to `report` when it starts.
  static void writeStartReportingGame(const std::string& path, const std::string& report);
  // Waits a bounded while for `path` to appear.
  static bool waitForFile(const std::string& path);

  // What each stand-in holds in the source directory.
  static std::string sourceContents(const std::string& name);

  std::string root;    // the temporary directory, no trailing '/'
  std::string home;    // root + "/home"
  std::string source;  // root + "/source", the current directory

 private:
  std::unique_ptr<QTemporaryDir> temporary;
  std::string savedDirectory;
  QByteArray savedHome, savedConfigHome, savedDataHome;
};
