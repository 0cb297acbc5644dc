// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A stand-in for the installer's windows that answers the dialogs from a script and records what it showed.
#include "fake_installer_ui.h"

#include <gtest/gtest.h>

// Plays the user's part: each dialog run feeds its scripted presses to the dialog procedure until
// that returns a result, and the calls append to one shared record in the order they happen. A
// test fills the scripts beforehand and reads the record afterwards. The waiting flag ties calls
// together: the wait dialog must be shown before it is closed, and no message may appear in
// between.
bool FakeInstallerUi::createMainWindow() {
  shown.emplace_back("main window");
  return !mainWindowFails;
}

void FakeInstallerUi::destroyMainWindow() { shown.emplace_back("main window destroyed"); }

int FakeInstallerUi::runInstallDialog(InstallState& state) {
  shown.emplace_back("install dialog");
  fieldsAtOpening = installDialogFields(state);
  PathFields fields = fieldsAtOpening;
  for (const auto& press : pathDialogPresses) {
    // Typed fields stay in force for later presses that type nothing.
    if (press.typed) fields = *press.typed;
    if (auto result = installDialogProc(state, *this, press.command, fields)) return *result;
  }
  // A script that runs out fails the test instead of leaving it waiting.
  ADD_FAILURE() << "the install dialog was still open after the last scripted press";
  return 0;
}

void FakeInstallerUi::showWaitDialog() {
  shown.emplace_back("wait dialog");
  waiting = true;
}

void FakeInstallerUi::closeWaitDialog() {
  EXPECT_TRUE(waiting) << "the wait dialog was closed without being shown";
  waiting = false;
  shown.emplace_back("wait dialog closed");
}

int FakeInstallerUi::runLauncherDialog() {
  shown.emplace_back("launcher dialog");
  for (int command : launcherDialogPresses) {
    if (auto result = launcherDialogProc(command)) return *result;
  }
  ADD_FAILURE() << "the launcher dialog was still open after the last scripted press";
  return 0;
}

void FakeInstallerUi::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  EXPECT_FALSE(waiting) << "a message box over the wait dialog";
  shown.push_back("message " + title + (icon == MessageIcon::Error ? " (error icon)" : "") + ": " + text);
}
