// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The desktop launcher that starts the installed game: a freedesktop Desktop Entry file.
#pragma once

#include <string>

inline constexpr const char* launcherFileName = "tibbon.desktop";
// The game's icon, written beside the installed game for the launcher to show.
inline constexpr const char* iconFileName = "tibbon.svg";

// A value of type string with the Desktop Entry escapes for backslash and control characters.
std::string desktopStringValue(const std::string& text);

// An Exec value that runs `program` (an absolute path) whatever characters it holds: the path
// quoted as one argument, percent signs doubled, then escaped as a string value.
std::string desktopExecValue(const std::string& program);

// The whole launcher for a game installed in `destinationPath` (ending in '/'; a relative path
// is taken from the installer's current directory).
std::string desktopEntryText(const std::string& destinationPath);

// The user's desktop directory from the XDG user directories, or ~/Desktop without one.
std::string desktopDirectory();
// The user's own applications directory, $XDG_DATA_HOME/applications: menus and search find
// the launchers there.
std::string applicationsDirectory();

// Writes the game's icon as `iconFileName` into `destinationPath`, replacing one that is there.
// Returns 0 or the errno value of the failed step.
int writeGameIcon(const std::string& destinationPath);

// Writes the launcher into `desktopDir` (made when missing), replacing one that is there, and
// marks it executable. Returns 0 or the errno value of the failed step; EILSEQ, writing nothing,
// when the game's directory is not clean path text.
int createDesktopLauncher(const std::string& destinationPath, const std::string& desktopDir);
