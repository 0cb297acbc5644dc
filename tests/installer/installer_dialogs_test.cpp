// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's Qt windows offscreen: exact titles and texts, and buttons and keys wired to the procedures.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fake_installer_ui.h"
#include "installer/install_dialog.h"
#include "installer/install_window.h"
#include "installer/launcher_dialog.h"
#include "installer/wait_dialog.h"

namespace {

// Builds the installer's windows, finds their widgets by text or object name, and drives them with
// simulated clicks and keys. Each test reads the outcome from the window's visibility, its
// result() and, for the path dialog, the InstallState it writes back into. Messages go to the fake
// UI, which logs them in order, so a test can compare the whole log. A window must be shown before
// it is driven, because one that was not shown is already invisible and would look closed.
std::vector<std::string> labelTexts(const QWidget& window) {
  std::vector<std::string> texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
  return texts;
}

std::vector<std::string> buttonTexts(const QWidget& window) {
  std::vector<std::string> texts;
  for (const QPushButton* button : window.findChildren<QPushButton*>())
    texts.push_back(button->text().toStdString());
  return texts;
}

// The text must match exactly, mnemonic ampersand included: the launcher dialog's button is found
// as "&Yes", not as "Yes". With no match a test failure is recorded and null comes back.
QPushButton* button(const QWidget& window, const char* text) {
  for (QPushButton* candidate : window.findChildren<QPushButton*>())
    if (candidate->text() == text) return candidate;
  ADD_FAILURE() << "no button " << text;
  return nullptr;
}

}  // namespace

// Gives the path dialog's tests a filled-in state and a message log, both new for each test.
class InstallDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two paths differ, so a test can tell from destinationPath whether it was kept, typed or
    // taken from the source.
    state.sourcePath = "/media/cdrom/";
    state.destinationPath = "/home/zavo/tibbon/";
  }
  // Looks the field up by its Qt object name, so renaming a field in the dialog makes this return
  // null.
  QLineEdit* field(InstallDialog& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }

  // The dialog changes this object itself, so tests that open several dialogs give each one a
  // copy.
  InstallState state;
  FakeInstallerUi ui;
};

TEST_F(InstallDialogTest, ShowsItsTextsFieldsAndButtons) {
  InstallDialog dialog(state, ui);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Installation for Tibbon v1.00");
  auto texts = labelTexts(dialog);
  // This is an ASSERT because the next check starts at begin() + 4, which would run past the end
  // of a shorter list.
  ASSERT_EQ(texts.size(), 10u);
  // Compares labels 4 to 9, the six that carry this wording; the first four are only counted.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 4, texts.end()),
            (std::vector<std::string>{"  If files are already in the desired directory, select Skip.",
                                      "If not, verify that source path is correct and set destination",
                                      "path to desired directory, which will be created if it doesn't",
                                      "exist.  Existing files in destination will be overwritten.",
                                      "Source Path (where to install from)",
                                      "Destination Path (where to install to)"}));
  EXPECT_EQ(buttonTexts(dialog), (std::vector<std::string>{"Install", "Skip", "Abort"}));
  // Being the default button is what lets Return in a text field press Install, as the next test
  // does.
  EXPECT_TRUE(button(dialog, "Install")->isDefault());
  EXPECT_EQ(field(dialog, "sourcePathField")->text(), "/media/cdrom/");
  EXPECT_EQ(field(dialog, "destinationPathField")->text(), "/home/zavo/tibbon/");
  EXPECT_EQ(field(dialog, "sourcePathField")->maxLength(), 511);
  EXPECT_EQ(field(dialog, "destinationPathField")->maxLength(), 511);
}

TEST_F(InstallDialogTest, EnterInstallsWithWhatWasTyped) {
  InstallDialog dialog(state, ui);
  dialog.show();
  field(dialog, "destinationPathField")->setText("/opt/tibbon");
  // The line edit passes Return on to its dialog, which then clicks the default button.
  QTest::keyClick(field(dialog, "destinationPathField"), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 1);
  // The dialog stores the path as typed, with no slash added; the slash is there by the end of a
  // whole run, as the flow tests check.
  EXPECT_EQ(state.destinationPath, "/opt/tibbon");
}

// Paths whose names are not valid text (Latin-1 bytes under any locale): what is left as shown,
// or typed on, keeps its bytes; what is typed anew is taken as typed.
TEST_F(InstallDialogTest, AShownPathKeepsItsBytesAndATypedOneIsTakenAsTyped) {
  struct Case {
    const char* name;
    const char* typed;  // appended to the source field; null: the field is replaced by `replaced`
    const char* replaced;
    std::string source;
  };
  // A lone E9 byte is not valid UTF-8, so a plain trip through QString would lose it. The slash
  // after it also ends the hex escape.
  const std::string shown = "/media/caf\xE9/";
  // The first two cases must keep the E9 byte. The last types the accented letter itself and must
  // give its UTF-8 bytes C3 A9, although both names may look alike to a user.
  const Case cases[] = {
      {"left as shown", "", nullptr, shown},
      {"typed on", "disk1/", nullptr, shown + "disk1/"},
      {"typed anew", nullptr, "/media/caf\u00e9/", "/media/caf\xC3\xA9/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Install writes the source path back, so without a copy one case would change the state for
    // the next.
    InstallState fresh = state;
    fresh.sourcePath = shown;
    InstallDialog dialog(fresh, ui);
    dialog.show();
    QLineEdit* source = field(dialog, "sourcePathField");
    // Tests the pointer, not the text: the first case's "" is not null, so it appends nothing and
    // still sets the field.
    if (c.typed)
      source->setText(source->text() + QString::fromUtf8(c.typed));
    else
      source->setText(QString::fromUtf8(c.replaced));
    button(dialog, "Install")->click();
    EXPECT_EQ(fresh.sourcePath, c.source);
    // The field that was not touched must come back unchanged too.
    EXPECT_EQ(fresh.destinationPath, "/home/zavo/tibbon/");
  }
}

TEST_F(InstallDialogTest, EmptyFieldShowsTheMessageAndStays) {
  InstallDialog dialog(state, ui);
  dialog.show();
  field(dialog, "sourcePathField")->clear();
  button(dialog, "Install")->click();
  EXPECT_TRUE(dialog.isVisible());
  // Comparing the whole log also rules out a second message.
  EXPECT_EQ(ui.shown,
            std::vector<std::string>{"message ERROR: Both Source and Destination paths are required."});
}

TEST_F(InstallDialogTest, SkipAndAbortCloseWithNoInstall) {
  for (const char* pressed : {"Skip", "Abort"}) {
    InstallState fresh = state;
    InstallDialog dialog(fresh, ui);
    dialog.show();
    // A different path is typed first, to show that neither button takes it over.
    field(dialog, "destinationPathField")->setText("/typed/");
    button(dialog, pressed)->click();
    EXPECT_FALSE(dialog.isVisible()) << pressed;
    // Both buttons give 0, so a caller has to read installAborted to tell Skip from Abort.
    EXPECT_EQ(dialog.result(), 0) << pressed;
    EXPECT_EQ(fresh.installAborted, std::string(pressed) == "Abort") << pressed;
    // After Skip the destination becomes the path the source field opened with, because the
    // launcher made later must point at the game there.
    if (std::string(pressed) == "Skip") {
      EXPECT_EQ(fresh.destinationPath, "/media/cdrom/") << "Skip takes the starting directory, not the field";
    }
  }
}

TEST_F(InstallDialogTest, EscapeEndsTheRunLikeAbort) {
  InstallDialog dialog(state, ui);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  // A plain QDialog merely rejects on Escape; this flag shows that the dialog also took the abort
  // path.
  EXPECT_TRUE(state.installAborted);
}

TEST(LauncherDialogTest, ShowsTheQuestionAndAnswersOnlyYesOrNo) {
  LauncherDialog dialog;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Installation for Tibbon v1.00");
  EXPECT_EQ(labelTexts(dialog),
            (std::vector<std::string>{
                "  Tibbon has been successfully installed.  A program object ",
                "(icon) can be created for you to run Tibbon from the", "desktop.  (You can move it into a",
                "folder after it's been created, if you want to.)  If you say",
                "'No', then you'll either need to create your own, or run", "Tibbon from a terminal.",
                "  If you just installed over an older version of Tibbon (in",
                "the same directory), then you do NOT need to create a new",
                "program object.  The old icon will now run the new version.",
                "Create program object on desktop?"}));
  EXPECT_EQ(buttonTexts(dialog), (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_TRUE(button(dialog, "&Yes")->isDefault());

  dialog.show();
  // QDialog closes on Escape by default, so staying open shows that the dialog overrides it.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible()) << "Escape is not an answer";
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 1);

  // The same dialog is opened again: its result must go from the 1 left by Yes to 0, so an old
  // answer cannot pass for a new one.
  dialog.show();
  button(dialog, "&No")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
}

TEST(WaitDialogTest, ShowsItsLineAndIgnoresEscape) {
  WaitDialog dialog;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Installation of Tibbon v1.00");
  EXPECT_EQ(labelTexts(dialog), std::vector<std::string>{"Tibbon is being installed.  Please wait..."});
  dialog.show();
  // The wait dialog has no answer to give, so Escape must not hide it while files are being
  // copied.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
}

TEST(InstallWindowTest, CarriesTitleSizeIconAndWindowListEntry) {
  InstallWindow window;
  EXPECT_EQ(window.windowTitle().toStdString(), "Installation of Tibbon v1.00");
  EXPECT_EQ(window.windowIconText().toStdString(), "Tibbon Install");
  EXPECT_EQ(window.size(), QSize(427, 293));
  // Checks that an icon is set, not what it shows.
  EXPECT_FALSE(window.windowIcon().isNull());
}
