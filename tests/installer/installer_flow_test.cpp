// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's whole run against scripted dialogs: what is copied, asked, shown and launched.
#include "installer/installer_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fake_installer_ui.h"
#include "install_sandbox.h"
#include "installer/desktop_launcher.h"
#include "launcher_checks.h"

namespace {

// Runs installerMain from start to end with scripted answers in place of real dialogs. A test
// queues presses for the path dialog and the launcher question in `ui`, calls run(), then checks
// the log in `ui.shown`, the files under the sandbox's home and the final state. Answers must be
// queued before run(), since it returns after the whole installation is over. A press may carry
// new field contents; std::nullopt leaves the fields as they are.
const std::string completeMessage = "message Tibbon: Installation of Tibbon complete.";
const std::string failedMessage = "message ERROR: Installation of Tibbon was NOT successful!";
// These lists are in byte order, as they are compared with namesIn: capitals come first, then
// "tibbon", and '-' (2D) sorts before '.' (2E).
const std::vector<std::string> threeFiles = {"README.DOC", "tibbon", "tibbon-install"};
// With a launcher, the game's icon lies beside the game for it.
const std::vector<std::string> threeFilesAndIcon = {"README.DOC", "tibbon", "tibbon-install", "tibbon.svg"};

}  // namespace

// Joins the sandbox's directories with a scripted UI, so one run touches real files but opens no
// window.
class InstallerFlowTest : public InstallSandbox {
 protected:
  void SetUp() override {
    // This override replaces the base's SetUp, which GoogleTest would then not run by itself.
    InstallSandbox::SetUp();
    // Tells the installer where it lies; the source field opens with this directory plus a slash.
    state.programDirectory = source;
  }

  // Runs the installer with the answers set in `ui` and returns its exit status.
  int run() { return installerMain(state, ui); }

  std::string launcher() const { return home + "/Desktop/" + launcherFileName; }
  std::string menuLauncher() const { return home + "/.local/share/applications/" + launcherFileName; }

  InstallState state;
  FakeInstallerUi ui;
};

TEST_F(InstallerFlowTest, DefaultsInstallIntoHomeAndMakeTheLauncher) {
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  ui.launcherDialogPresses = {yesCommand};
  EXPECT_EQ(run(), 0);

  EXPECT_EQ(ui.fieldsAtOpening.source, source + "/");
  EXPECT_EQ(ui.fieldsAtOpening.destination, home + "/tibbon/");
  // The order matters: the wait dialog is closed before the launcher question, and the main window
  // outlives the final message.
  EXPECT_EQ(ui.shown,
            (std::vector<std::string>{"main window", "install dialog", "wait dialog", "wait dialog closed",
                                      "launcher dialog", completeMessage, "main window destroyed"}));
  EXPECT_EQ(namesIn(home + "/tibbon"), threeFilesAndIcon);
  // Shows which directory the launcher was written for; other tests look at its Exec and Icon
  // lines directly.
  EXPECT_EQ(readFile(launcher()), desktopEntryText(home + "/tibbon/"));
}

TEST_F(InstallerFlowTest, TheFilesComeFromTheInstallersOwnDirectoryWhereverItIsStarted) {
  // With the working directory moved to home, a source taken from it would open as home and fail
  // the check below.
  std::filesystem::current_path(home);
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  ui.launcherDialogPresses = {noCommand};
  run();

  EXPECT_EQ(ui.fieldsAtOpening.source, source + "/");
  EXPECT_EQ(namesIn(home + "/tibbon"), threeFiles);
  // Compares contents as well, since right names alone could hide empty or swapped files.
  for (const auto& name : threeFiles) EXPECT_EQ(readFile(home + "/tibbon/" + name), sourceContents(name));
}

TEST_F(InstallerFlowTest, YesMakesTheLauncherOnTheDesktopAndInTheMenusWithTheGamesIcon) {
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  ui.launcherDialogPresses = {yesCommand};
  run();

  const std::string icon = home + "/tibbon/" + iconFileName;
  ASSERT_TRUE(exists(icon));
  // rfind with position 0 can match only at the start, so a result of 0 means the file begins with
  // this text.
  EXPECT_EQ(readFile(icon).rfind("<?xml", 0), 0u);
  EXPECT_NE(readFile(icon).find("<svg"), std::string::npos);
  // The newlines on both sides make this match a whole line, not part of a longer path.
  EXPECT_NE(readFile(launcher()).find("\nIcon=" + icon + "\n"), std::string::npos);
  EXPECT_EQ(readFile(menuLauncher()), readFile(launcher()));
  // Where the validator is not installed the helper returns "missing", so this check fails instead
  // of passing unnoticed.
  EXPECT_EQ(desktopFileValidateComplaints(menuLauncher()), "");
}

TEST_F(InstallerFlowTest, ATildeInTheDestinationMeansTheHomeDirectory) {
  ui.pathDialogPresses = {{installCommand, PathFields{source, "~/arcade/tibbon"}}};
  ui.launcherDialogPresses = {yesCommand};
  run();

  // The tilde is replaced and a slash added: "~/arcade/tibbon" ends as home + "/arcade/tibbon/".
  EXPECT_EQ(state.destinationPath, home + "/arcade/tibbon/");
  EXPECT_EQ(namesIn(home + "/arcade/tibbon"), threeFilesAndIcon);
  EXPECT_NE(readFile(launcher()).find("\nExec=\"" + home + "/arcade/tibbon/tibbon\"\n"), std::string::npos);
  // A tilde taken literally would name a directory called "~"; none may appear here.
  EXPECT_FALSE(exists(source + "/~"));
}

TEST_F(InstallerFlowTest, TypedDestinationGetsItsSlashInTheCopyAndTheLauncher) {
  // Neither path ends in a slash. Joined as they are, the directory "tibbon" and the file "tibbon"
  // would give "tibbontibbon".
  ui.pathDialogPresses = {{installCommand, PathFields{source, home + "/arcade/tibbon"}}};
  ui.launcherDialogPresses = {yesCommand};
  run();

  EXPECT_EQ(state.sourcePath, source + "/");
  EXPECT_EQ(state.destinationPath, home + "/arcade/tibbon/");
  EXPECT_EQ(namesIn(home + "/arcade/tibbon"), threeFilesAndIcon);
  EXPECT_NE(readFile(launcher()).find("\nExec=\"" + home + "/arcade/tibbon/tibbon\"\n"), std::string::npos);
}

TEST_F(InstallerFlowTest, SkipThenYesLaunchesTheGameWhereTheInstallerStarted) {
  // Both fields get other paths, so the launcher's path below shows that Skip ignores them.
  ui.pathDialogPresses = {{skipCommand, PathFields{home + "/elsewhere/", home + "/typed/"}}};
  ui.launcherDialogPresses = {yesCommand};
  run();

  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window", "install dialog", "launcher dialog",
                                                completeMessage, "main window destroyed"}));
  // Home starts empty, so these two directories come from making the launchers.
  EXPECT_EQ(namesIn(home), (std::vector<std::string>{".local", "Desktop"})) << "Skip copies nothing";
  EXPECT_TRUE(exists(menuLauncher()));
  EXPECT_NE(readFile(launcher()).find("\nExec=\"" + source + "/tibbon\"\n"), std::string::npos);
}

TEST_F(InstallerFlowTest, SkipAfterARefusedInstallStillMeansTheStartingDirectory) {
  // The first press is refused for its empty destination, but it carries another source path. That
  // path must not become the one Skip uses.
  ui.pathDialogPresses = {
      {installCommand, PathFields{home + "/elsewhere", ""}},
      {skipCommand, std::nullopt},
  };
  ui.launcherDialogPresses = {yesCommand};
  run();

  EXPECT_NE(readFile(launcher()).find("\nExec=\"" + source + "/tibbon\"\n"), std::string::npos);
}

TEST_F(InstallerFlowTest, NoMakesNoLauncherButStillCompletes) {
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  ui.launcherDialogPresses = {noCommand};
  run();

  // The last entry is the main window's end, so the final message is the one before it.
  EXPECT_EQ(ui.shown.at(ui.shown.size() - 2), completeMessage);
  EXPECT_FALSE(exists(launcher()));
  EXPECT_FALSE(exists(menuLauncher()));
  EXPECT_EQ(namesIn(home + "/tibbon"), threeFiles);
}

TEST_F(InstallerFlowTest, AbortShowsNothingFurther) {
  // No launcher answer is queued, because an aborted run must end before that question.
  ui.pathDialogPresses = {{abortCommand, std::nullopt}};
  run();

  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window", "install dialog", "main window destroyed"}));
  EXPECT_TRUE(state.installAborted);
  EXPECT_TRUE(namesIn(home).empty());
}

TEST_F(InstallerFlowTest, EmptyFieldKeepsTheDialogOpen) {
  // Three presses on one dialog: no destination, no source, then both. The log therefore holds the
  // message twice but "install dialog" once.
  ui.pathDialogPresses = {
      {installCommand, PathFields{source, ""}},
      {installCommand, PathFields{"", home + "/tibbon"}},
      {installCommand, PathFields{source, home + "/tibbon"}},
  };
  ui.launcherDialogPresses = {noCommand};
  run();

  const std::string required = "message ERROR: Both Source and Destination paths are required.";
  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window", "install dialog", required, required,
                                                "wait dialog", "wait dialog closed", "launcher dialog",
                                                completeMessage, "main window destroyed"}));
  EXPECT_EQ(namesIn(home + "/tibbon"), threeFiles);
}

TEST_F(InstallerFlowTest, MissingManualShowsTheFailureAndNamesTheFileOnStandardError) {
  std::filesystem::remove(source + "/README.DOC");
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  testing::internal::CaptureStderr();
  run();
  const std::string printed = testing::internal::GetCapturedStderr();

  EXPECT_EQ(ui.shown,
            (std::vector<std::string>{"main window", "install dialog", "wait dialog", "wait dialog closed",
                                      failedMessage, "main window destroyed"}));
  // The game itself is present in the source, so its absence here shows that every file is looked
  // for before the first is copied.
  EXPECT_FALSE(exists(home + "/tibbon/tibbon")) << "nothing is copied when a source file is missing";
  // The manual is looked for in two places, and the message names both.
  EXPECT_EQ(printed, "tibbon-install: " + source + "/README.DOC (nor " + root +
                         "/share/doc/tibbon/README.DOC): No such file or directory\n");
}

TEST_F(InstallerFlowTest, UnusablePathIsRefusedWithTheFailureBox) {
  writeFile(home + "/plain", "a file", 0644);
  // A destination with control characters or bytes that are no UTF-8 would make a broken launcher.
  const std::string destinations[] = {home + "/plain/tibbon", home + "/" + std::string(500, 'x'),
                                      home + "/new\nline", home + "/bell\a", home + "/latin\xFC"};
  // The first path needs a directory where a plain file stands; the second has a 500-byte name,
  // above the 255 bytes usual file systems allow.
  for (const auto& destination : destinations) {
    // This state has no program directory; both fields are typed, so what they opened with does
    // not matter.
    InstallState fresh;
    FakeInstallerUi answers;
    answers.pathDialogPresses = {{installCommand, PathFields{source, destination}}};
    // Yes is ready, yet the failure must come instead of the question and leave no launcher.
    answers.launcherDialogPresses = {yesCommand};
    testing::internal::CaptureStderr();
    installerMain(fresh, answers);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answers.shown.at(answers.shown.size() - 2), failedMessage) << destination;
    EXPECT_EQ(printed.rfind("tibbon-install: cannot install from " + source + "/ to ", 0), 0u) << printed;
    // Exactly one newline, even for the destination that contains one: the path must not break the
    // message into two lines.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  }
  // After five refusals, home holds nothing but the file made above.
  EXPECT_EQ(namesIn(home), std::vector<std::string>{"plain"});
}

TEST_F(InstallerFlowTest, DestinationWithABlankAndAQuoteWorksEndToEnd) {
  // Blank, apostrophe and double quotes each need care in the launcher's Exec line, where the path
  // stands in quotes.
  std::string destination = home + "/Tibbon's \"best\" games";
  ui.pathDialogPresses = {{installCommand, PathFields{source, destination}}};
  ui.launcherDialogPresses = {yesCommand};
  run();

  EXPECT_EQ(namesIn(destination), threeFilesAndIcon);
  EXPECT_EQ(readFile(launcher()), desktopEntryText(destination + "/"));
  EXPECT_EQ(desktopFileValidateComplaints(launcher()), "");
  // The real start is tried only where gio is installed; the checks above run everywhere.
  if (programAvailable("gio")) {
    // The installed stand-in game is a shell script: point it at a report to see it start.
    std::string report = root + "/started";
    writeStartReportingGame(destination + "/tibbon", report);
    ASSERT_TRUE(launchLikeADesktop(launcher()));
    // The launch can return before the game has written its report, so the file is waited for.
    ASSERT_TRUE(waitForFile(report));
    EXPECT_EQ(readFile(report), destination + "\n");
  }
}

TEST_F(InstallerFlowTest, MainWindowFailureEndsTheRun) {
  ui.mainWindowFails = true;
  // The exit status is 0 even here; the failure shows in the message box.
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window",
                                                "message ERROR (error icon): Error registering window class.",
                                                "main window destroyed"}));
}
