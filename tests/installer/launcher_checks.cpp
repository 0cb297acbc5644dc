// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Checks of a launcher file by the desktop's own tools: desktop-file-validate and GLib's launcher.
#include "launcher_checks.h"

#include <QProcess>
#include <QStandardPaths>

// Runs the desktop's tools as child processes, each with a 30-second limit, and reduces their
// outcome to a string or a bool.
bool programAvailable(const std::string& name) {
  return !QStandardPaths::findExecutable(QString::fromStdString(name)).isEmpty();
}

std::string desktopFileValidateComplaints(const std::string& launcher) {
  if (!programAvailable("desktop-file-validate")) return "missing";
  QProcess validator;
  validator.setProcessChannelMode(QProcess::MergedChannels);
  validator.start("desktop-file-validate", {QString::fromStdString(launcher)});
  // This is also false when the program could not be started.
  if (!validator.waitForFinished(30000)) return "did not finish";
  std::string output = validator.readAll().toStdString();
  // Empty output means a pass, so a silent failure needs a text of its own.
  if (validator.exitCode() != 0 && output.empty()) output = "failed";
  return output;
}

bool launchLikeADesktop(const std::string& launcher) {
  QProcess gio;
  gio.setProcessChannelMode(QProcess::ForwardedChannels);
  gio.start("gio", {"launch", QString::fromStdString(launcher)});
  // The exit code counts only after a normal exit, so that is tested first.
  return gio.waitForFinished(30000) && gio.exitStatus() == QProcess::NormalExit && gio.exitCode() == 0;
}
