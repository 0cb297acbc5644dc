// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The real game on its title screen against the bare Qt window with the same menu, one after the
// other on the same X server: the time until the menu bar is on the screen, the resident memory,
// and the share of one core each uses while it idles. Prints figures and ratios; never fails.
// Usage (DISPLAY set): desktop_figures GAME GAME_DIRECTORY BARE_WINDOW SECONDS RUNS [WIDTH HEIGHT]
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Figures {
  double menuBarMs = 0;
  double residentKb = 0;
  double corePercent = 0;
};

// The menu bar is drawn once the corner where it stands shows both the bar's light background and
// the dark letters of "Game" (the screen behind is all black).
bool menuBarShown(QScreen* screen) {
  const QImage corner = screen->grabWindow(0, 0, 0, 160, 60).toImage();
  int light = 0, dark = 0;
  for (int y = 0; y < corner.height(); ++y)
    for (int x = 0; x < corner.width(); ++x) {
      const int grey = qGray(corner.pixel(x, y));
      light += grey > 200;
      dark += grey > 0 && grey < 90;
    }
  return light > 200 && dark > 10;
}

// utime + stime of the whole process, in seconds.
double cpuSeconds(qint64 pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentKb(qint64 pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
  return 0;
}

Figures measure(QScreen* screen, const QString& program, const QStringList& arguments,
                const QString& directory, int seconds) {
  Figures f;
  QProcess process;
  process.setWorkingDirectory(directory);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  process.start(program, arguments);
  process.waitForStarted();
  while (!menuBarShown(screen) && clock.elapsed() < 20000) QThread::usleep(500);
  f.menuBarMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  QThread::sleep(3);  // settled on its first screen
  f.residentKb = residentKb(process.processId());
  const double before = cpuSeconds(process.processId());
  QThread::sleep(static_cast<unsigned long>(seconds));
  f.corePercent = 100 * (cpuSeconds(process.processId()) - before) / seconds;
  process.terminate();
  if (!process.waitForFinished(3000)) process.kill();
  process.waitForFinished(3000);
  QThread::msleep(500);  // the screen black again
  return f;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s GAME GAME_DIRECTORY BARE_WINDOW SECONDS RUNS [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const QString game = argv[1], directory = argv[2], bare = argv[3];
  const int seconds = std::atoi(argv[4]);
  const int runs = std::max(1, std::atoi(argv[5]));
  QStringList bareArguments;
  if (argc >= 8) bareArguments << argv[6] << argv[7];
  QScreen* screen = QGuiApplication::primaryScreen();
  std::vector<double> menuRatio, memoryRatio;
  for (int run = 1; run <= runs; ++run) {
    const Figures b = measure(screen, bare, bareArguments, directory, seconds);
    const Figures g = measure(screen, game, {}, directory, seconds);
    std::printf(
        "run %d  menu bar: game %.0f ms, bare %.0f ms (%.2fx)  resident: game %.0f kB, bare %.0f kB (%.2fx)"
        "  core over %d s: game %.2f %%, bare %.2f %%\n",
        run, g.menuBarMs, b.menuBarMs, g.menuBarMs / b.menuBarMs, g.residentKb, b.residentKb,
        g.residentKb / b.residentKb, seconds, g.corePercent, b.corePercent);
    std::fflush(stdout);
    menuRatio.push_back(g.menuBarMs / b.menuBarMs);
    memoryRatio.push_back(g.residentKb / b.residentKb);
  }
  std::printf("median of %d runs: menu bar %.2fx the bare window's time, resident memory %.2fx\n", runs,
              median(menuRatio), median(memoryRatio));
  return 0;
}
