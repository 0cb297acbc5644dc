// The installer's whole run against scripted dialogs: what is copied, asked, shown and launched.
#include "installer/installer_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_installer_ui.h"
#include "install_sandbox.h"
#include "installer/desktop_launcher.h"
#include "launcher_checks.h"

namespace {

const std::string completeMessage = "message Tibbon: Installation of Tibbon complete.";
const std::string failedMessage = "message ERROR: Installation of Tibbon was NOT successful!";
const std::vector<std::string> threeFiles = {"README.DOC", "tibbon", "tibbon-install"};

}  // namespace

class InstallerFlowTest : public InstallSandbox {
 protected:
  // Runs the installer with the answers set in `ui` and returns its exit status.
  int run() { return installerMain(state, ui); }

  std::string launcher() const { return home + "/Desktop/" + launcherFileName; }

  InstallState state;
  FakeInstallerUi ui;
};

TEST_F(InstallerFlowTest, DefaultsInstallIntoHomeAndMakeTheLauncher) {
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  ui.objectDialogPresses = {yesCommand};
  EXPECT_EQ(run(), 0);

  EXPECT_EQ(ui.fieldsAtOpening.source, source + "/");
  EXPECT_EQ(ui.fieldsAtOpening.destination, home + "/tibbon/");
  EXPECT_EQ(ui.shown,
            (std::vector<std::string>{"main window", "install dialog", "wait dialog", "wait dialog closed",
                                      "object dialog", completeMessage, "main window destroyed"}));
  EXPECT_EQ(namesIn(home + "/tibbon"), threeFiles);
  EXPECT_EQ(readFile(launcher()), desktopEntryText(home + "/tibbon/"));
}

TEST_F(InstallerFlowTest, TypedDestinationGetsItsSlashInTheCopyAndTheLauncher) {
  ui.pathDialogPresses = {{installCommand, PathFields{source, home + "/arcade/tibbon"}}};
  ui.objectDialogPresses = {yesCommand};
  run();

  EXPECT_EQ(state.sourcePath, source + "/");
  EXPECT_EQ(state.destinationPath, home + "/arcade/tibbon/");
  EXPECT_EQ(namesIn(home + "/arcade/tibbon"), threeFiles);
  EXPECT_NE(readFile(launcher()).find("\nExec=\"" + home + "/arcade/tibbon/tibbon\"\n"), std::string::npos);
}

TEST_F(InstallerFlowTest, SkipThenYesLaunchesTheGameWhereTheInstallerStarted) {
  ui.pathDialogPresses = {{skipCommand, PathFields{home + "/elsewhere/", home + "/typed/"}}};
  ui.objectDialogPresses = {yesCommand};
  run();

  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window", "install dialog", "object dialog",
                                                completeMessage, "main window destroyed"}));
  EXPECT_EQ(namesIn(home), std::vector<std::string>{"Desktop"}) << "Skip copies nothing";
  EXPECT_NE(readFile(launcher()).find("\nExec=\"" + source + "/tibbon\"\n"), std::string::npos);
}

TEST_F(InstallerFlowTest, SkipAfterARefusedInstallStillMeansTheStartingDirectory) {
  ui.pathDialogPresses = {
      {installCommand, PathFields{home + "/elsewhere", ""}},
      {skipCommand, std::nullopt},
  };
  ui.objectDialogPresses = {yesCommand};
  run();

  EXPECT_NE(readFile(launcher()).find("\nExec=\"" + source + "/tibbon\"\n"), std::string::npos);
}

TEST_F(InstallerFlowTest, NoMakesNoLauncherButStillCompletes) {
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  ui.objectDialogPresses = {noCommand};
  run();

  EXPECT_EQ(ui.shown.at(ui.shown.size() - 2), completeMessage);
  EXPECT_FALSE(exists(launcher()));
  EXPECT_EQ(namesIn(home + "/tibbon"), threeFiles);
}

TEST_F(InstallerFlowTest, AbortShowsNothingFurther) {
  ui.pathDialogPresses = {{abortCommand, std::nullopt}};
  run();

  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window", "install dialog", "main window destroyed"}));
  EXPECT_TRUE(state.installAborted);
  EXPECT_TRUE(namesIn(home).empty());
}

TEST_F(InstallerFlowTest, EmptyFieldKeepsTheDialogOpen) {
  ui.pathDialogPresses = {
      {installCommand, PathFields{source, ""}},
      {installCommand, PathFields{"", home + "/tibbon"}},
      {installCommand, PathFields{source, home + "/tibbon"}},
  };
  ui.objectDialogPresses = {noCommand};
  run();

  const std::string required = "message ERROR: Both Source and Destination paths are required.";
  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window", "install dialog", required, required,
                                                "wait dialog", "wait dialog closed", "object dialog",
                                                completeMessage, "main window destroyed"}));
  EXPECT_EQ(namesIn(home + "/tibbon"), threeFiles);
}

TEST_F(InstallerFlowTest, MissingManualShowsTheFailureAfterCopyingTheGame) {
  std::filesystem::remove(source + "/README.DOC");
  ui.pathDialogPresses = {{installCommand, std::nullopt}};
  run();

  EXPECT_EQ(ui.shown,
            (std::vector<std::string>{"main window", "install dialog", "wait dialog", "wait dialog closed",
                                      failedMessage, "main window destroyed"}));
  EXPECT_EQ(namesIn(home + "/tibbon"), std::vector<std::string>{"tibbon"});
}

TEST_F(InstallerFlowTest, UnusablePathIsRefusedWithTheFailureBox) {
  writeFile(home + "/plain", "a file", 0644);
  const std::string destinations[] = {home + "/plain/tibbon", home + "/" + std::string(500, 'x')};
  for (const auto& destination : destinations) {
    InstallState fresh;
    FakeInstallerUi answers;
    answers.pathDialogPresses = {{installCommand, PathFields{source, destination}}};
    installerMain(fresh, answers);
    EXPECT_EQ(answers.shown.at(answers.shown.size() - 2), failedMessage);
  }
  EXPECT_EQ(namesIn(home), std::vector<std::string>{"plain"});
}

TEST_F(InstallerFlowTest, DestinationWithABlankAndAQuoteWorksEndToEnd) {
  std::string destination = home + "/Tibbon's \"best\" games";
  ui.pathDialogPresses = {{installCommand, PathFields{source, destination}}};
  ui.objectDialogPresses = {yesCommand};
  run();

  EXPECT_EQ(namesIn(destination), threeFiles);
  EXPECT_EQ(readFile(launcher()), desktopEntryText(destination + "/"));
  EXPECT_EQ(desktopFileValidateComplaints(launcher()), "");
  if (programAvailable("gio")) {
    // The installed stand-in game is a shell script: point it at a report to see it start.
    std::string report = root + "/started";
    writeStartReportingGame(destination + "/tibbon", report);
    ASSERT_TRUE(launchLikeADesktop(launcher()));
    ASSERT_TRUE(waitForFile(report));
    EXPECT_EQ(readFile(report), destination + "\n");
  }
}

TEST_F(InstallerFlowTest, MainWindowFailureEndsTheRun) {
  ui.mainWindowFails = true;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(ui.shown, (std::vector<std::string>{"main window",
                                                "message ERROR (error icon): Error registering window class.",
                                                "main window destroyed"}));
}
