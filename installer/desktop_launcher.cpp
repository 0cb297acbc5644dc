// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The desktop launcher that starts the installed game: a freedesktop Desktop Entry file.
#include "installer/desktop_launcher.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "installer/install_paths.h"
#include "installer/install_state.h"
#include "installer/installer_resources.h"
#include "installer/replace_file.h"

namespace {

// Builds the text of a Desktop Entry file and writes it, with the game's icon, through
// replaceFile. Paths are made absolute first, a relative or empty one against the current
// directory, since the launcher is started from elsewhere. Exec then passes through three layers
// of escaping, while the other path values get only the string escapes. Both writers return 0 or
// an errno value.
std::string absoluteDirectory(const std::string& path) {
  return !path.empty() && path.front() == '/' ? path : currentDirectory() + path;
}

// Inside a quoted Exec argument these four keep their meaning only when escaped.
std::string quotedArgument(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

// In an Exec value a percent sign starts a field code such as %f, so a literal one has to be
// doubled.
std::string withPercentDoubled(const std::string& text) {
  std::string doubled;
  for (char c : text) {
    doubled.push_back(c);
    if (c == '%') doubled.push_back('%');
  }
  return doubled;
}

}  // namespace

// One pass over the input, so the backslashes added here are not escaped again. A raw newline
// would end the entry's line early.
std::string desktopStringValue(const std::string& text) {
  std::string value;
  for (char c : text) {
    switch (c) {
      case '\\':
        value += "\\\\";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\r':
        value += "\\r";
        break;
      default:
        value.push_back(c);
    }
  }
  return value;
}

// The order matters: a reader undoes the string escapes first and the quoting after, so string
// escaping goes on last. The path /a$b% becomes "/a\$b%" when quoted, then "/a\$b%%", and finally
// "/a\\$b%%".
std::string desktopExecValue(const std::string& program) {
  return desktopStringValue(withPercentDoubled(quotedArgument(program)));
}

std::string desktopEntryText(const std::string& destinationPath) {
  std::string directory = withTrailingSlash(absoluteDirectory(destinationPath));
  std::string text = "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Name=Tibbon\n";
  text += "Comment=Defend the planet ZAVO against fifty waves of robot ships\n";
  text += "Exec=" + desktopExecValue(directory + std::string(gameFileName)) + "\n";
  // The game keeps its profile file in the directory it starts in: beside the executable.
  text += "Path=" + desktopStringValue(directory) + "\n";
  // No quoting or percent doubling here, as those rules belong to Exec alone.
  text += "Icon=" + desktopStringValue(directory + iconFileName) + "\n";
  text += "Terminal=false\n";
  text += "Categories=Game;ArcadeGame;\n";
  return text;
}

std::string desktopDirectory() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).toStdString();
}

std::string applicationsDirectory() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation))
      .toStdString();
}

int writeGameIcon(const std::string& destinationPath) {
  loadInstallerResources();
  QFile icon(QStringLiteral(":/installer/tibbon.svg"));
  // The icon is read from the Qt resources, so a failed open is reported as ENOENT, with no errno
  // of its own.
  if (!icon.open(QIODevice::ReadOnly)) return ENOENT;
  const QByteArray image = icon.readAll();
  return replaceFile(
      withTrailingSlash(absoluteDirectory(destinationPath)) + iconFileName, 0644,
      [&image](int fd) { return writeAll(fd, image.constData(), static_cast<std::size_t>(image.size())); });
}

int createDesktopLauncher(const std::string& destinationPath, const std::string& desktopDir) {
  // Tests the absolute form because that is what the launcher will hold, and does so before any
  // directory is made.
  if (!isCleanPathText(absoluteDirectory(destinationPath))) return EILSEQ;
  std::error_code ignored;  // a directory that cannot be made fails the write below
  std::filesystem::create_directories(desktopDir, ignored);
  std::string text = desktopEntryText(destinationPath);
  return replaceFile(withTrailingSlash(desktopDir) + launcherFileName, 0755,
                     [&text](int fd) { return writeAll(fd, text.data(), text.size()); });
}
