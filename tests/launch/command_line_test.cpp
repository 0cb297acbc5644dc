// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The command line of both programs: what runs, what ends with which status, and what is printed.
#include "launch/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Hands argument lists to parseCommandLine and checks the CommandLine it returns, so no process is
// started and no terminal output is captured. A table compares the run flag, status, text and
// options of plain runs, version requests and refusals. Help, a program without options and one
// that takes a file have tests of their own. The constants below describe the program most tests
// use; a test that needs another kind builds its own ProgramInfo.
constexpr std::array<ProgramOption, 1> options{{{"xdg-profile", "Keep the profile under $XDG_DATA_HOME."}}};
const ProgramInfo program{"tibbon", "A vector arcade game.", options};

// Starts with a space because it follows a complaint on the same line, and ends with the newline
// because outputs are compared whole.
const std::string tryHelp = " Try 'tibbon --help'.\n";

// One row: the arguments, led by the program's name as in argv, and the four results expected.
// Option names are expected without dashes, so "--xdg-profile" gives "xdg-profile".
struct Case {
  const char* what;
  std::vector<std::string> arguments;
  bool run;
  int exitStatus;
  std::string output;
  std::set<std::string> options;
};

TEST(CommandLine, RunsOrEndsAsTheArgumentsSay) {
  const std::string version = std::string("tibbon ") + releaseVersion() + "\n";
  const Case cases[] = {
      {"no arguments", {"tibbon"}, true, 0, "", {}},
      {"the program's own option", {"tibbon", "--xdg-profile"}, true, 0, "", {"xdg-profile"}},
      {"--version", {"tibbon", "--version"}, false, 0, version, {}},
      {"-v", {"tibbon", "-v"}, false, 0, version, {}},
      {"an unknown option", {"tibbon", "--fast"}, false, 2, "tibbon: Unknown option 'fast'." + tryHelp, {}},
      {"an argument", {"tibbon", "wave3"}, false, 2, "tibbon: Unexpected argument 'wave3'." + tryHelp, {}},
      {"an argument after an option",
       {"tibbon", "--xdg-profile", "x"},
       false,
       2,
       "tibbon: Unexpected argument 'x'." + tryHelp,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CommandLine line = parseCommandLine(c.arguments, program);
    EXPECT_EQ(line.run, c.run);
    EXPECT_EQ(line.exitStatus, c.exitStatus);
    EXPECT_EQ(line.output, c.output);
    // A refusal reports no options, even valid ones read before the bad argument: "--xdg-profile
    // x" expects an empty set.
    EXPECT_EQ(line.options, c.options);
  }
}

TEST(CommandLine, HelpNamesTheProgramAndItsOptionsButNoneOfQtsOwn) {
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const CommandLine line = parseCommandLine({"tibbon", flag}, program);
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.exitStatus, 0);
    // Help is searched for pieces, not compared whole, so its layout may change as long as each
    // piece stays unbroken.
    EXPECT_NE(line.output.find("Usage: tibbon [options]"), std::string::npos) << line.output;
    EXPECT_NE(line.output.find("A vector arcade game."), std::string::npos);
    EXPECT_NE(line.output.find("--xdg-profile"), std::string::npos);
    EXPECT_NE(line.output.find("Keep the profile under $XDG_DATA_HOME."), std::string::npos);
    EXPECT_NE(line.output.find("--version"), std::string::npos);
    EXPECT_EQ(line.output.find("<executable_name>"), std::string::npos);
    EXPECT_EQ(line.output.find("--help-all"), std::string::npos);
  }
}

TEST(CommandLine, AProgramWithoutOptionsRefusesAnotherProgramsOption) {
  // With an empty option list, the option that `program` accepts is unknown, and both complaint
  // and hint must carry this program's name.
  const ProgramInfo installer{"tibbon-install", "The installer.", {}};
  const CommandLine line = parseCommandLine({"tibbon-install", "--xdg-profile"}, installer);
  EXPECT_FALSE(line.run);
  EXPECT_EQ(line.exitStatus, 2);
  EXPECT_EQ(line.output, "tibbon-install: Unknown option 'xdg-profile'. Try 'tibbon-install --help'.\n");
}

// The game takes one file to watch, beside its options; a second is refused as before.
TEST(CommandLine, AProgramThatTakesAFileTakesOneAndNoMore) {
  const ProgramInfo game{"tibbon", "A vector arcade game.", options, "FILE", "A replay to watch."};
  // The space in the name checks that one argument stays one file name.
  const CommandLine one = parseCommandLine({"tibbon", "--xdg-profile", "my game.tibbonreplay"}, game);
  EXPECT_TRUE(one.run);
  EXPECT_EQ(one.file, "my game.tibbonreplay");
  EXPECT_TRUE(one.options.contains("xdg-profile"));
  EXPECT_TRUE(parseCommandLine({"tibbon"}, game).file.empty());
  // 'a' is taken as the file, so the complaint has to name 'b'.
  const CommandLine two = parseCommandLine({"tibbon", "a", "b"}, game);
  EXPECT_FALSE(two.run);
  EXPECT_EQ(two.output, "tibbon: Unexpected argument 'b'. Try 'tibbon --help'.\n");
  EXPECT_NE(parseCommandLine({"tibbon", "--help"}, game).output.find("Usage: tibbon [options] [FILE]"),
            std::string::npos);
  EXPECT_FALSE(parseCommandLine({"tibbon", "a"}, program).run) << "a program that takes no file";
}

}  // namespace
