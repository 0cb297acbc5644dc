// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Connecting to the desktop: Qt's platform messages are held back until the connection stands.
#include "launch/desktop_connection.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): Qt's message handler is a plain
// function, so what it needs while the one connection is made lives here.
const char* connectingProgram = nullptr;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : "";
}

// What a plugin connects through, as the variable that names it says.
std::string connectionOf(const std::string& plugin, bool missing) {
  if (missing) return "no such platform plugin is installed";
  if (plugin.starts_with("wayland")) {
    const std::string wayland = variable("WAYLAND_DISPLAY");
    return wayland.empty()
               ? "WAYLAND_DISPLAY is not set, so wayland-0 in XDG_RUNTIME_DIR=" + variable("XDG_RUNTIME_DIR")
               : "WAYLAND_DISPLAY=" + wayland;
  }
  if (plugin.starts_with("xcb")) {
    const std::string display = variable("DISPLAY");
    return display.empty() ? "DISPLAY is not set" : "DISPLAY=" + display;
  }
  return "see the plugin's own lines above";
}

// The plugins Qt tried, in its order, with the variable that chose them: QT_QPA_PLATFORM, else
// the desktop's session type before the build's default.
std::string platformCause(bool missing) {
  std::string plugins = variable("QT_QPA_PLATFORM");
  std::string chosenBy = "QT_QPA_PLATFORM=" + plugins;
  if (plugins.empty()) {
    const std::string session = variable("XDG_SESSION_TYPE");
    plugins = session == "wayland" ? "wayland;xcb" : "xcb";
    chosenBy =
        session == "wayland" ? "XDG_SESSION_TYPE=wayland" : "neither QT_QPA_PLATFORM nor a Wayland session";
  }
  std::string cause;
  size_t start = 0;
  while (start <= plugins.size()) {
    size_t end = plugins.find(';', start);
    if (end == std::string::npos) end = plugins.size();
    const std::string plugin = plugins.substr(start, end - start);
    if (!plugin.empty()) {
      if (!cause.empty()) cause += "; ";
      // A list only lacks a plugin that Qt named as missing; a single name is the one it named.
      cause += "platform plugin \"" + plugin + "\": " + connectionOf(plugin, missing && plugins == plugin);
    }
    start = end + 1;
  }
  return cause + " (chosen by " + chosenBy + ")";
}

// Qt explains a failed connection in several lines and then aborts; what the user needs is one,
// naming the plugin that failed and the variable that chose it.
void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    bool missing = false;
    for (const HeldMessage& message : held)
      missing = missing || message.text.contains(QStringLiteral("Could not find the Qt platform plugin"));
    std::fprintf(stderr, "%s: needs a graphical desktop, and none could be reached: %s\n", connectingProgram,
                 platformCause(missing).c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                  context.category ? context.category : "", context.line, text});
}

// Qt's argument count and vector must outlive the application.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
int qtArgc = 1;
char* qtArgv[2] = {nullptr, nullptr};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

std::unique_ptr<QApplication> connectToDesktop(const char* programName) {
  connectingProgram = programName;
  qtArgv[0] = const_cast<char*>(programName);
  previousHandler = qInstallMessageHandler(holdWhileConnecting);
  auto application = std::make_unique<QApplication>(qtArgc, qtArgv);
  qInstallMessageHandler(previousHandler);
  // Connected after all: what Qt had to say goes out as it would have.
  for (const HeldMessage& message : held) {
    QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                               message.category.c_str());
    if (previousHandler)
      previousHandler(message.type, context, message.text);
    else
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(message.type, context, message.text)));
  }
  held.clear();
  return application;
}
