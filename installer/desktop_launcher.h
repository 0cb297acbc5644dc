// The desktop launcher that starts the installed game: a freedesktop Desktop Entry file.
#pragma once

#include <string>

inline constexpr const char* launcherFileName = "tibbon.desktop";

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

// Writes the launcher into `desktopDir` (made when missing), replacing one that is there, and
// marks it executable. Returns 0 or the errno value of the failed step.
int createDesktopLauncher(const std::string& destinationPath, const std::string& desktopDir);
