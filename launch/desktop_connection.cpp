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

// Qt explains a failed connection in several lines and then aborts; what the user needs is one.
void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string where = display && *display   ? std::string("DISPLAY=") + display
                        : wayland && *wayland ? std::string("WAYLAND_DISPLAY=") + wayland
                                              : std::string("no DISPLAY or WAYLAND_DISPLAY set");
    std::fprintf(stderr, "%s: needs a graphical desktop, and none could be reached (%s)\n", connectingProgram,
                 where.c_str());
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
