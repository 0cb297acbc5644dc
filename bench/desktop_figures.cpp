// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The whole desktop's cost of the real game against the bare Qt window with the same menu and
// against peer games, one program after the other on the same X server, each through the same
// steps: the time until the menu bar is on the screen; then the first screen for a while; then
// Game, New through the keyboard (a peer's own start key) and the first wave for as long. For each
// stretch: the resident memory, and the share of one core taken by each thread of the program, of
// the X server and of the sound server (from /proc/PID/task/*). Prints a table of medians over the
// runs; never fails.
// Usage (DISPLAY set): desktop_figures GAME BARE_WINDOW DIRECTORY SECONDS RUNS WIDTH HEIGHT [LABEL [PEER...]]
// Every program starts in DIRECTORY; the bare window is given the client's WIDTH and HEIGHT. A PEER
// is NAME:KEY:COMMAND [ARGUMENT...], KEY being what xdotool presses to start its game. The
// environment's FIGURES_X_SERVER and FIGURES_SOUND_SERVER name the servers' process ids.
#include <dirent.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum Stretch { FirstScreen, WaveOne, stretchCount };
constexpr const char* stretchNames[stretchCount] = {"title", "wave 1"};

// The processes whose threads are counted in each stretch, in the table's order.
enum Part { Program, XServer, SoundServer, partCount };
constexpr const char* partNames[partCount] = {"program", "X server", "sound server"};

// A thread's name in the table (its share of a core, in %, by that name).
using Shares = std::map<std::string, double>;

struct Figures {
  double menuBarMs = 0;
  std::array<double, stretchCount> residentKb{};
  std::array<std::array<Shares, partCount>, stretchCount> corePercent{};
  bool waveShown = false;
  int soundStreams = -1;  // streams open at the sound server on the first screen; -1: none asked
};

enum class Kind { Game, Bare, Peer };

struct Contender {
  std::string name;
  Kind kind;
  QString program;
  QStringList arguments;
  QString startKey;  // a peer's
};

std::string readText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The CPU time a thread has used, in seconds: the scheduler's nanoseconds where the kernel keeps
// them, else user + system time from its stat line.
double threadCpuSeconds(const std::string& task) {
  const std::string scheduled = readText(task + "/schedstat");
  if (!scheduled.empty()) return std::stod(scheduled.substr(0, scheduled.find(' '))) * 1e-9;
  const std::string stat = readText(task + "/stat");
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct ThreadSample {
  std::string name;
  double cpu = 0;
};

// Every thread of the process by id (ids grow with the order the threads were started).
std::map<long, ThreadSample> sampleThreads(qint64 pid) {
  std::map<long, ThreadSample> threads;
  const std::string base = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(base.c_str());
  if (!dir) return threads;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const std::string task = base + "/" + entry->d_name;
    std::string name = readText(task + "/comm");
    if (!name.empty() && name.back() == '\n') name.pop_back();
    threads[std::stol(entry->d_name)] = {name, threadCpuSeconds(task)};
  }
  closedir(dir);
  return threads;
}

// The process's own thread is the user-interface thread. A thread named for its work is taken at
// its word; the unnamed ones (that carry the program's name) are the game thread and then the
// timer, in the order the program starts them.
// A program's threads by what they do. Its own thread is the user-interface thread; the game's
// threads are taken at the names it gives them; what else a program starts (Qt's, the desktop
// libraries') is counted together.
std::string programRow(qint64 pid, long id, const std::string& name, Kind kind) {
  if (id == pid) return "user-interface thread";
  if (kind != Kind::Game) return "other threads";
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  if (lower == "game") return "game thread";
  if (lower == "sound") return "sound thread";
  if (lower.rfind("sdlaudio", 0) == 0) return "SDL audio thread";
  return "other threads";
}

// A server's threads by their own names.
std::string serverRow(qint64, long, const std::string& name, Kind) { return name; }

double residentKb(qint64 pid) {
  std::istringstream in(readText("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
  return 0;
}

// Counts the pixels of a region of the screen that pass `test`.
template <class Test>
int countPixels(QScreen* screen, int x, int y, int width, int height, Test test) {
  const QImage image = screen->grabWindow(0, x, y, width, height).toImage();
  int n = 0;
  for (int row = 0; row < image.height(); ++row)
    for (int column = 0; column < image.width(); ++column) n += test(image.pixel(column, row));
  return n;
}

// The menu bar is drawn once the corner where it stands shows both the bar's light background and
// the dark letters of "Game" (the screen behind is all black).
bool menuBarShown(QScreen* screen) {
  const auto grey = [](QRgb p) { return qGray(p); };
  return countPixels(screen, 0, 0, 160, 60, [&](QRgb p) { return grey(p) > 200; }) > 200 &&
         countPixels(screen, 0, 0, 160, 60, [&](QRgb p) { return grey(p) > 0 && grey(p) < 90; }) > 10;
}

// A peer has drawn something once part of the screen's corner where it stands is not black.
bool somethingShown(QScreen* screen) {
  return countPixels(screen, 0, 0, 400, 400, [](QRgb p) { return (p & 0xFFFFFF) != 0; }) > 100;
}

// A new game shows the planet, whose ocean is this blue, in the middle of the client area (the
// window stands at the screen's corner, there being no window manager).
bool planetShown(QScreen* screen, int width, int height) {
  return countPixels(screen, width / 2 - 60, height / 2 - 40, 120, 160,
                     [](QRgb p) { return (p & 0xFFFFFF) == 0x007FFF; }) > 10;
}

// The playback streams open at the PulseAudio server named by PULSE_SERVER, if one is.
int soundStreams() {
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) return -1;
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"),
              {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
  if (!pactl.waitForFinished(5000)) return -1;
  return static_cast<int>(pactl.readAllStandardOutput().count('\n'));
}

void xdotool(const QStringList& arguments) { QProcess::execute(QStringLiteral("xdotool"), arguments); }

// Game, New through the mnemonics, as a player at the keyboard would.
void chooseGameNew() {
  xdotool({QStringLiteral("key"), QStringLiteral("alt+g")});
  QThread::msleep(500);
  xdotool({QStringLiteral("key"), QStringLiteral("n")});
}

// What each thread of each process used over `seconds`, looked at once a second so that a thread
// that ends in between keeps what it used until then; a process id of 0 is left out.
std::array<Shares, partCount> coreShares(const std::array<qint64, partCount>& pids, Kind kind, int seconds) {
  std::array<std::map<long, ThreadSample>, partCount> first, last;
  for (int part = 0; part < partCount; ++part)
    if (pids[part] > 0) last[part] = first[part] = sampleThreads(pids[part]);
  for (int s = 0; s < seconds; ++s) {
    QThread::sleep(1);
    for (int part = 0; part < partCount; ++part)
      if (pids[part] > 0)
        for (const auto& [id, thread] : sampleThreads(pids[part])) last[part][id] = thread;
  }
  std::array<Shares, partCount> shares;
  for (int part = 0; part < partCount; ++part) {
    if (pids[part] <= 0) continue;
    const auto row = part == Program ? programRow : serverRow;
    for (const auto& [id, thread] : last[part]) {
      const auto before = first[part].find(id);
      const double used = thread.cpu - (before == first[part].end() ? 0 : before->second.cpu);
      shares[part][row(pids[part], id, thread.name, kind)] += 100 * used / seconds;
    }
  }
  return shares;
}

qint64 pidFromEnvironment(const char* name) { return qEnvironmentVariableIntValue(name); }

Figures measure(QScreen* screen, const Contender& who, const QString& directory, int seconds, int width,
                int height) {
  Figures f;
  QProcess process;
  process.setWorkingDirectory(directory);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  process.start(who.program, who.arguments);
  process.waitForStarted();
  const qint64 pid = process.processId();
  const std::array<qint64, partCount> pids = {pid, pidFromEnvironment("FIGURES_X_SERVER"),
                                              pidFromEnvironment("FIGURES_SOUND_SERVER")};
  if (who.kind == Kind::Peer) {
    while (!somethingShown(screen) && clock.elapsed() < 20000) QThread::usleep(500);
  } else {
    while (!menuBarShown(screen) && clock.elapsed() < 20000) QThread::usleep(500);
  }
  f.menuBarMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  QThread::sleep(3);  // settled on its first screen, the sound output open
  f.residentKb[FirstScreen] = residentKb(pid);
  if (who.kind == Kind::Game) f.soundStreams = soundStreams();
  f.corePercent[FirstScreen] = coreShares(pids, who.kind, seconds);

  switch (who.kind) {
    case Kind::Peer:
      xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")});
      xdotool({QStringLiteral("key"), who.startKey});
      f.waveShown = true;
      break;
    case Kind::Bare:
      chooseGameNew();  // the same keys as the game's; the bare window's New does nothing
      break;
    case Kind::Game:
      for (int attempt = 0; attempt < 3 && !f.waveShown; ++attempt) {
        chooseGameNew();
        for (int wait = 0; wait < 30 && !f.waveShown; ++wait) {
          QThread::msleep(100);
          f.waveShown = planetShown(screen, width, height);
        }
        if (!f.waveShown)
          xdotool({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")});
      }
      break;
  }
  QThread::sleep(4);  // past the incoming-wave screen's 3.3 s, the wave in play
  f.corePercent[WaveOne] = coreShares(pids, who.kind, seconds);
  f.residentKb[WaveOne] = residentKb(pid);

  process.terminate();
  if (!process.waitForFinished(3000)) process.kill();
  process.waitForFinished(3000);
  QThread::msleep(500);  // the screen black again
  return f;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double sum(const Shares& shares) {
  double total = 0;
  for (const auto& [name, share] : shares) total += share;
  return total;
}

// NAME:KEY:COMMAND [ARGUMENT...]
bool parsePeer(const std::string& described, Contender& peer) {
  const size_t first = described.find(':');
  const size_t second = first == std::string::npos ? first : described.find(':', first + 1);
  if (second == std::string::npos) return false;
  const QStringList command =
      QString::fromStdString(described.substr(second + 1)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (command.isEmpty()) return false;
  peer = {described.substr(0, first), Kind::Peer, command.front(), command.mid(1),
          QString::fromStdString(described.substr(first + 1, second - first - 1))};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 8) {
    std::fprintf(stderr, "usage: %s GAME BARE_WINDOW DIRECTORY SECONDS RUNS WIDTH HEIGHT [LABEL [PEER...]]\n",
                 argv[0]);
    return 2;
  }
  const QString directory = argv[3];
  const int seconds = std::max(1, std::atoi(argv[4]));
  const int runs = std::max(1, std::atoi(argv[5]));
  const int width = std::atoi(argv[6]), height = std::atoi(argv[7]);
  const char* label = argc > 8 ? argv[8] : "";
  std::vector<Contender> contenders = {
      {"tibbon", Kind::Game, argv[1], {}, {}},
      {"bare", Kind::Bare, argv[2], {QString::number(width), QString::number(height)}, {}}};
  for (int i = 9; i < argc; ++i) {
    Contender peer;
    if (!parsePeer(argv[i], peer)) {
      std::fprintf(stderr, "a peer is NAME:KEY:COMMAND, not %s\n", argv[i]);
      return 2;
    }
    contenders.push_back(peer);
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  std::vector<std::vector<Figures>> figures(contenders.size());
  for (int run = 0; run < runs; ++run) {
    for (size_t c = 0; c < contenders.size(); ++c)
      figures[c].push_back(measure(screen, contenders[c], directory, seconds, width, height));
    std::fprintf(stderr, "run %d of %d done\n", run + 1, runs);
  }

  // Every row any run of any program had, in each part.
  std::array<std::vector<std::string>, partCount> rows;
  for (const auto& all : figures)
    for (const Figures& f : all)
      for (const auto& stretch : f.corePercent)
        for (int part = 0; part < partCount; ++part)
          for (const auto& [name, share] : stretch[part])
            if (std::find(rows[part].begin(), rows[part].end(), name) == rows[part].end())
              rows[part].push_back(name);
  // The program's threads in the order of the game's own, each server's main thread first.
  const std::vector<std::string> programOrder = {"user-interface thread", "game thread", "sound thread",
                                                 "SDL audio thread", "other threads"};
  std::sort(rows[Program].begin(), rows[Program].end(), [&](const std::string& a, const std::string& b) {
    return std::find(programOrder.begin(), programOrder.end(), a) <
           std::find(programOrder.begin(), programOrder.end(), b);
  });
  for (const char* main : {"Xvfb", "pulseaudio"})
    for (auto& part : rows) {
      const auto found = std::find(part.begin(), part.end(), main);
      if (found != part.end()) std::rotate(part.begin(), found, found + 1);
    }
  const auto printRow = [&](const std::string& title, auto field, const char* format) {
    std::printf("  %-30s", title.c_str());
    for (int s = 0; s < stretchCount; ++s) {
      std::printf(" ");
      for (const auto& all : figures) {
        std::vector<double> values;
        values.reserve(all.size());
        for (const Figures& f : all) values.push_back(field(f, static_cast<Stretch>(s)));
        std::printf(format, median(values));
      }
    }
    std::printf("\n");
  };
  const auto share = [](int part, const std::string& name) {
    return [part, name](const Figures& f, Stretch s) {
      const auto found = f.corePercent[s][part].find(name);
      return found == f.corePercent[s][part].end() ? 0.0 : found->second;
    };
  };

  std::printf("%s: medians of %d runs, %d s each stretch, client %dx%d\n", label, runs, seconds, width,
              height);
  std::printf("  %-30s", "share of a core (%)");
  for (const char* stretch : stretchNames) {
    std::printf(" ");
    for (size_t c = 0; c < contenders.size(); ++c)
      std::printf(" %9s", (c == 0 ? std::string(stretch) + ":" : std::string()).c_str());
  }
  std::printf("\n  %-30s", "");
  for (int s = 0; s < stretchCount; ++s) {
    std::printf(" ");
    for (const Contender& who : contenders) std::printf(" %9s", who.name.c_str());
  }
  std::printf("\n");
  printRow(
      "whole desktop",
      [](const Figures& f, Stretch s) {
        double total = 0;
        for (const Shares& part : f.corePercent[s]) total += sum(part);
        return total;
      },
      " %9.3f");
  for (int part = 0; part < partCount; ++part) {
    if (rows[part].empty()) continue;
    printRow(
        std::string(partNames[part]) + ", all threads",
        [part](const Figures& f, Stretch s) { return sum(f.corePercent[s][part]); }, " %9.3f");
    for (const std::string& name : rows[part]) printRow("  " + name, share(part, name), " %9.3f");
  }
  printRow(
      "resident memory (kB)", [](const Figures& f, Stretch s) { return f.residentKb[s]; }, " %9.0f");
  std::printf("  %-30s", "first screen drawn (ms)");
  for (const auto& all : figures) {
    std::vector<double> values;
    values.reserve(all.size());
    for (const Figures& f : all) values.push_back(f.menuBarMs);
    std::printf(" %9.0f", median(values));
  }
  std::printf("\n");
  if (figures[0].back().soundStreams >= 0)
    std::printf("  the game's streams at the sound server on its first screen: %d\n",
                figures[0].back().soundStreams);
  int wavesShown = 0;
  for (const Figures& f : figures[0]) wavesShown += f.waveShown;
  if (wavesShown < runs)
    std::printf("  WARNING: wave 1 was reached in only %d of %d runs\n", wavesShown, runs);
  return 0;
}
