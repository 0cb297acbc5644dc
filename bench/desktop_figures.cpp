// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The real game against the bare Qt window with the same menu, one after the other on the same X
// server, each through the same steps: the time until the menu bar is on the screen; then the
// first screen for a while; then Game, New through the keyboard and the first wave for as long.
// For each stretch: the resident memory, and the share of one core taken by each kind of thread
// (from /proc/PID/task/*). Prints a small table of medians over the runs; never fails.
// Usage (DISPLAY set): desktop_figures GAME BARE_WINDOW DIRECTORY SECONDS RUNS WIDTH HEIGHT [LABEL]
// Both programs start in DIRECTORY; the bare window is given the client's WIDTH and HEIGHT.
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

// The kinds of thread the table tells apart, in its order.
enum ThreadKind { Gui, GameThread, TimerThread, SdlAudio, Others, AllThreads, kindCount };
constexpr const char* kindNames[kindCount] = {"user-interface thread", "game thread",   "timer thread",
                                              "SDL audio thread",      "other threads", "all threads"};

enum Stretch { FirstScreen, WaveOne, stretchCount };

struct Figures {
  double menuBarMs = 0;
  std::array<double, stretchCount> residentKb{};
  std::array<std::array<double, kindCount>, stretchCount> corePercent{};
  bool waveShown = false;
  int soundStreams = -1;   // streams open at the sound server on the first screen; -1: none asked
  std::string otherNames;  // what the other threads are called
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
std::map<long, ThreadKind> classify(qint64 pid, const std::map<long, ThreadSample>& threads, bool isGame) {
  std::map<long, ThreadKind> kinds;
  const std::string program = threads.count(pid) ? threads.at(pid).name : std::string();
  int unnamed = 0;
  for (const auto& [id, thread] : threads) {
    std::string name = thread.name;
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    ThreadKind kind = Others;
    if (id == pid)
      kind = Gui;
    else if (!isGame)
      kind = Others;
    else if (name.rfind("sdlaudio", 0) == 0)
      kind = SdlAudio;
    else if (name.find("game") != std::string::npos)
      kind = GameThread;
    else if (name.find("timer") != std::string::npos || name.find("tick") != std::string::npos)
      kind = TimerThread;
    else if (thread.name == program && unnamed < 2)
      kind = unnamed++ == 0 ? GameThread : TimerThread;
    kinds[id] = kind;
  }
  return kinds;
}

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

// Each thread's share of a core over `seconds`, looked at once a second so that a thread that
// ends in between keeps what it used until then.
std::array<double, kindCount> coreShares(qint64 pid, bool isGame, int seconds, std::string& otherNames) {
  const std::map<long, ThreadSample> first = sampleThreads(pid);
  std::map<long, ThreadSample> last = first;
  for (int s = 0; s < seconds; ++s) {
    QThread::sleep(1);
    for (const auto& [id, thread] : sampleThreads(pid)) last[id] = thread;
  }
  std::array<double, kindCount> share{};
  std::vector<std::string> others;
  for (const auto& [id, kind] : classify(pid, last, isGame)) {
    const auto before = first.find(id);
    const double used = last[id].cpu - (before == first.end() ? 0 : before->second.cpu);
    share[kind] += 100 * used / seconds;
    share[AllThreads] += 100 * used / seconds;
    if (kind == Others && std::find(others.begin(), others.end(), last[id].name) == others.end())
      others.push_back(last[id].name);
  }
  otherNames.clear();
  for (const std::string& name : others) otherNames += (otherNames.empty() ? "" : ", ") + name;
  return share;
}

Figures measure(QScreen* screen, const QString& program, const QStringList& arguments,
                const QString& directory, int seconds, int width, int height, bool isGame) {
  Figures f;
  QProcess process;
  process.setWorkingDirectory(directory);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  process.start(program, arguments);
  process.waitForStarted();
  const qint64 pid = process.processId();
  while (!menuBarShown(screen) && clock.elapsed() < 20000) QThread::usleep(500);
  f.menuBarMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  QThread::sleep(3);  // settled on its first screen, the sound output open
  f.residentKb[FirstScreen] = residentKb(pid);
  if (isGame) f.soundStreams = soundStreams();
  f.corePercent[FirstScreen] = coreShares(pid, isGame, seconds, f.otherNames);

  // The same keys go to the bare window, whose New does nothing.
  for (int attempt = 0; attempt < 3 && !f.waveShown; ++attempt) {
    chooseGameNew();
    if (!isGame) break;
    for (int wait = 0; wait < 30 && !f.waveShown; ++wait) {
      QThread::msleep(100);
      f.waveShown = planetShown(screen, width, height);
    }
    if (!f.waveShown) xdotool({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")});
  }
  QThread::sleep(4);  // past the incoming-wave screen's 3.3 s, the wave in play
  std::string otherNames;
  f.corePercent[WaveOne] = coreShares(pid, isGame, seconds, otherNames);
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

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 8) {
    std::fprintf(stderr, "usage: %s GAME BARE_WINDOW DIRECTORY SECONDS RUNS WIDTH HEIGHT [LABEL]\n", argv[0]);
    return 2;
  }
  const QString game = argv[1], bare = argv[2], directory = argv[3];
  const int seconds = std::max(1, std::atoi(argv[4]));
  const int runs = std::max(1, std::atoi(argv[5]));
  const int width = std::atoi(argv[6]), height = std::atoi(argv[7]);
  const char* label = argc > 8 ? argv[8] : "";
  QScreen* screen = QGuiApplication::primaryScreen();
  std::vector<Figures> games, bares;
  for (int run = 0; run < runs; ++run) {
    bares.push_back(measure(screen, bare, {QString::number(width), QString::number(height)}, directory,
                            seconds, width, height, false));
    games.push_back(measure(screen, game, {}, directory, seconds, width, height, true));
    std::fprintf(stderr, "run %d of %d done\n", run + 1, runs);
  }
  const auto medianOf = [](const std::vector<Figures>& all, auto field) {
    std::vector<double> values;
    values.reserve(all.size());
    for (const Figures& f : all) values.push_back(field(f));
    return median(values);
  };
  int wavesShown = 0;
  for (const Figures& f : games) wavesShown += f.waveShown;

  std::printf("%s: medians of %d runs, %d s each stretch, client %dx%d\n", label, runs, seconds, width,
              height);
  std::printf("  %-24s %9s %9s   %9s %9s\n", "share of a core (%)", "title", "bare", "wave 1", "bare");
  for (int kind : {AllThreads, Gui, GameThread, TimerThread, SdlAudio, Others}) {
    const auto share = [kind](Stretch s) {
      return [kind, s](const Figures& f) { return f.corePercent[s][kind]; };
    };
    std::printf("  %-24s %9.2f %9.2f   %9.2f %9.2f\n", kindNames[kind], medianOf(games, share(FirstScreen)),
                medianOf(bares, share(FirstScreen)), medianOf(games, share(WaveOne)),
                medianOf(bares, share(WaveOne)));
  }
  const auto resident = [](Stretch s) { return [s](const Figures& f) { return f.residentKb[s]; }; };
  const double gameTitleKb = medianOf(games, resident(FirstScreen)),
               bareTitleKb = medianOf(bares, resident(FirstScreen));
  const double gameWaveKb = medianOf(games, resident(WaveOne)),
               bareWaveKb = medianOf(bares, resident(WaveOne));
  std::printf("  %-24s %9.0f %9.0f   %9.0f %9.0f\n", "resident memory (kB)", gameTitleKb, bareTitleKb,
              gameWaveKb, bareWaveKb);
  std::printf("  %-24s %9.2f %9s   %9.2f\n", "  game / bare", gameTitleKb / bareTitleKb, "",
              gameWaveKb / bareWaveKb);
  const double gameMenuMs = medianOf(games, [](const Figures& f) { return f.menuBarMs; });
  const double bareMenuMs = medianOf(bares, [](const Figures& f) { return f.menuBarMs; });
  std::printf("  %-24s %9.0f %9.0f   (game / bare %.2f)\n", "menu bar drawn (ms)", gameMenuMs, bareMenuMs,
              gameMenuMs / bareMenuMs);
  std::printf("  other threads: game: %s; bare: %s\n", games.back().otherNames.c_str(),
              bares.back().otherNames.c_str());
  if (games.back().soundStreams >= 0)
    std::printf("  the game's streams at the sound server on its first screen: %d\n",
                games.back().soundStreams);
  if (wavesShown < runs)
    std::printf("  WARNING: wave 1 was reached in only %d of %d runs\n", wavesShown, runs);
  return 0;
}
