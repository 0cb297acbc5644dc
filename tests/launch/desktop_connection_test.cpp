// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Connecting to the desktop: a desktop that answers gives the application; one that cannot be
// reached ends the program with 1 and one line that names the platform plugin it tried, what
// that plugin connects through and the variable that chose it.
#include "launch/desktop_connection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs in the death test's child: the desktop is chosen there, the parent's stays as it was.
void connectWith(const char* platform, const char* display, const char* wayland) {
  setenv("QT_QPA_PLATFORM", platform, 1);
  if (display)
    setenv("DISPLAY", display, 1);
  else
    unsetenv("DISPLAY");
  if (wayland)
    setenv("WAYLAND_DISPLAY", wayland, 1);
  else
    unsetenv("WAYLAND_DISPLAY");
  // A runtime directory of its own, so that no real compositor's socket can be found in it; one
  // for each user, since another user's could be neither entered nor given this user's mode.
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("tibbon-launch-test-runtime-" + std::to_string(getuid()));
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  auto application = connectToDesktop("tibbon");
  std::exit(application ? 0 : 3);
}

class DesktopConnection : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DesktopConnection, ADesktopThatAnswersGivesTheApplication) {
  EXPECT_EXIT(connectWith("offscreen", nullptr, nullptr), ::testing::ExitedWithCode(0), "");
}

TEST_F(DesktopConnection, NoDesktopSetEndsWithOneLineAndStatusOne) {
  EXPECT_EXIT(connectWith("xcb", nullptr, nullptr), ::testing::ExitedWithCode(1),
              "^tibbon: needs a graphical desktop, and none could be reached: platform plugin \"xcb\": "
              "DISPLAY is not set \\(chosen by QT_QPA_PLATFORM=xcb\\)\n$");
}

TEST_F(DesktopConnection, AnUnreachableWaylandDisplayIsNamed) {
  EXPECT_EXIT(connectWith("wayland", nullptr, "tibbon-no-compositor"), ::testing::ExitedWithCode(1),
              "^tibbon: needs a graphical desktop, and none could be reached: platform plugin \"wayland\": "
              "WAYLAND_DISPLAY=tibbon-no-compositor \\(chosen by QT_QPA_PLATFORM=wayland\\)\n$");
}

TEST_F(DesktopConnection, AnUnreachableXDisplayIsNamedBeforeAWaylandOne) {
  // :79 is nobody's display here; where a server does answer on it, there is nothing to test.
  if (std::filesystem::exists("/tmp/.X11-unix/X79")) GTEST_SKIP() << "an X server runs on :79";
  EXPECT_EXIT(connectWith("xcb", ":79", "tibbon-no-compositor"), ::testing::ExitedWithCode(1),
              "^tibbon: needs a graphical desktop, and none could be reached: platform plugin \"xcb\": "
              "DISPLAY=:79 \\(chosen by QT_QPA_PLATFORM=xcb\\)\n$");
}

TEST_F(DesktopConnection, AnUnknownPlatformPluginIsNamedAsMissing) {
  EXPECT_EXIT(connectWith("tibbon-no-plugin", ":79", "tibbon-no-compositor"), ::testing::ExitedWithCode(1),
              "^tibbon: needs a graphical desktop, and none could be reached: platform plugin "
              "\"tibbon-no-plugin\": no such platform plugin is installed \\(chosen by "
              "QT_QPA_PLATFORM=tibbon-no-plugin\\)\n$");
}

}  // namespace
