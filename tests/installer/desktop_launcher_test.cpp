// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The desktop launcher: Exec quoting, the directory it goes to, replacement, and the desktop's verdict.
#include "installer/desktop_launcher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "install_sandbox.h"
#include "launcher_checks.h"

namespace {

// The value of `key` in a launcher's text, as written in the file.
std::string valueOf(const std::string& text, const std::string& key) {
  // The leading line break pins the key to the start of a line, so "Name" cannot match inside
  // "GenericName=". A key on the very first line would not be found, which suits a text that opens
  // with its group header.
  auto start = text.find("\n" + key + "=");
  if (start == std::string::npos) return "(none)";
  // The match begins at the line break, so the 2 covers that and the "=": for "Type" the value
  // starts 6 characters on.
  start += key.size() + 2;
  // On a last line without a line break, find gives npos and the huge length is cut to the end of
  // the text.
  return text.substr(start, text.find('\n', start) - start);
}

}  // namespace

TEST(DesktopLauncherTest, ExecHoldsTheProgramAsOneQuotedArgument) {
  // Quoting escapes " ` $ \ with a backslash, percent signs are doubled, and then every backslash
  // is doubled again by the string escapes: a literal backslash takes four.
  struct Case {
    const char* program;
    const char* exec;
  };
  // The expected values are raw strings and show the characters as the file holds them. A double
  // quote becomes \" by quoting and \\" by the string escapes; a real tab passes only through the
  // second step, so it ends as a single backslash and a t.
  const Case cases[] = {
      {"/home/zavo/tibbon/tibbon", R"("/home/zavo/tibbon/tibbon")"},
      {"/my games/tibbon", R"("/my games/tibbon")"},
      {"/cat's \"home\"/tibbon", R"("/cat's \\"home\\"/tibbon")"},
      {"/$HOME/`id`/tibbon", R"("/\\$HOME/\\`id\\`/tibbon")"},
      {"/back\\slash/tibbon", R"("/back\\\\slash/tibbon")"},
      {"/100%/tibbon", R"("/100%%/tibbon")"},
      {"/tab\there/new\nline/tibbon", R"("/tab\there/new\nline/tibbon")"},
      {"/a;b|c&d<e>f*g?h#i(j)k~l/tibbon", R"("/a;b|c&d<e>f*g?h#i(j)k~l/tibbon")"},
  };
  for (const auto& c : cases) EXPECT_EQ(desktopExecValue(c.program), c.exec) << c.program;
}

using DesktopLauncherSandboxTest = InstallSandbox;

TEST_F(DesktopLauncherSandboxTest, LauncherStartsTheGameInItsDirectory) {
  std::string text = desktopEntryText(home + "/tibbon/");
  // A search backwards from position 0 can match only there, so the header must be the first line.
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_EQ(valueOf(text, "Type"), "Application");
  EXPECT_EQ(valueOf(text, "Name"), "Tibbon");
  EXPECT_EQ(valueOf(text, "Exec"), "\"" + home + "/tibbon/tibbon\"");
  EXPECT_EQ(valueOf(text, "Path"), home + "/tibbon/");
  EXPECT_EQ(valueOf(text, "Icon"), home + "/tibbon/" + iconFileName);
}

TEST_F(DesktopLauncherSandboxTest, NoLauncherIsWrittenForADirectoryItCouldNotShow) {
  // 0x01 is a control character, and 0xE9 before a slash is a broken UTF-8 sequence: one example
  // of each kind that is refused.
  for (const char* destination : {"/odd\x01name/", "/latin\xE9/"}) {
    EXPECT_EQ(createDesktopLauncher(home + destination, home + "/Desktop"), EILSEQ);
    EXPECT_FALSE(exists(home + "/Desktop/" + launcherFileName));
  }
}

TEST_F(DesktopLauncherSandboxTest, RelativeDestinationIsTakenFromTheCurrentDirectory) {
  // The sandbox makes the source directory current. The path has no trailing slash and does not
  // exist, yet both values below must come out absolute and Path must end in a slash.
  std::string text = desktopEntryText("games/tibbon");
  EXPECT_EQ(valueOf(text, "Exec"), "\"" + source + "/games/tibbon/tibbon\"");
  EXPECT_EQ(valueOf(text, "Path"), source + "/games/tibbon/");
}

TEST_F(DesktopLauncherSandboxTest, DesktopDirectoryComesFromTheUserDirectories) {
  EXPECT_EQ(desktopDirectory(), home + "/Desktop");
  std::filesystem::create_directories(home + "/.config");
  writeFile(home + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", 0644);
  // The same call now answers differently, so the result may not be kept from the first call.
  // Neither directory exists, which must not matter.
  EXPECT_EQ(desktopDirectory(), home + "/Schreibtisch");
}

TEST_F(DesktopLauncherSandboxTest, ExistingLauncherIsReplacedAndMarkedExecutable) {
  std::string desktop = home + "/Desktop/";
  std::filesystem::create_directories(desktop);
  // Mode 0644 differs from the 0755 expected below, so a launcher that took over the old file's
  // mode would fail.
  writeFile(desktop + launcherFileName, "[Desktop Entry]\nName=Old\n", 0644);

  EXPECT_EQ(createDesktopLauncher(home + "/tibbon/", home + "/Desktop"), 0);
  EXPECT_EQ(readFile(desktop + launcherFileName), desktopEntryText(home + "/tibbon/"));
  EXPECT_EQ(permissionsOf(desktop + launcherFileName), 0755u);
  EXPECT_EQ(namesIn(desktop), std::vector<std::string>{launcherFileName});
}

TEST_F(DesktopLauncherSandboxTest, MissingDesktopDirectoryIsMade) {
  EXPECT_EQ(createDesktopLauncher(home + "/tibbon/", home + "/Desktop"), 0);
  EXPECT_TRUE(exists(home + "/Desktop/" + launcherFileName));
}

TEST_F(DesktopLauncherSandboxTest, ValidatorAcceptsLaunchersForAwkwardDirectories) {
  const char* destinations[] = {"/tibbon/", "/my \"odd\" games/", "/$x `y` \\z 100%/", "/a;b|c&d<e>(f)#g~h/"};
  for (const char* destination : destinations) {
    // Clearing the desktop makes each round write a new launcher, so none is judged by a file from
    // the round before.
    std::filesystem::remove_all(home + "/Desktop");
    ASSERT_EQ(createDesktopLauncher(home + destination, home + "/Desktop"), 0);
    EXPECT_EQ(desktopFileValidateComplaints(home + "/Desktop/" + launcherFileName), "") << destination;
  }
}

TEST_F(DesktopLauncherSandboxTest, DesktopStartsTheGameThroughTheLauncher) {
  if (!programAvailable("gio")) GTEST_SKIP() << "GLib's gio tool is not installed";
  // Each directory name carries characters that the quoting must protect; GLib checks a percent
  // sign in the program path before expanding %%, so that one is left to the validator above.
  const char* destinations[] = {"/my \"odd\" games/", "/it's $HOME `here` \\ too/"};
  for (const char* destination : destinations) {
    std::string directory = home + destination;
    std::filesystem::create_directories(directory);
    std::string report = root + "/started";
    // Both rounds use the same report path; a report left from the first would end the second wait
    // at once.
    std::filesystem::remove(report);
    writeStartReportingGame(directory + "tibbon", report);
    ASSERT_EQ(createDesktopLauncher(directory, home + "/Desktop"), 0);
    ASSERT_TRUE(launchLikeADesktop(home + "/Desktop/" + launcherFileName)) << destination;
    ASSERT_TRUE(waitForFile(report)) << destination;
    // The launcher's Path ends in a slash but pwd prints none, so the last character is dropped
    // and pwd's line break added.
    EXPECT_EQ(readFile(report), directory.substr(0, directory.size() - 1) + "\n") << destination;
  }
}
