// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Playing a replay unpaced on the user-interface thread, presenting every frame, and timing it.
#include "shell/timedemo.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <span>
#include <variant>
#include <vector>

#include "core/game.h"
#include "core/game_thread.h"
#include "core/replay_run.h"
#include "screens/replay_file.h"
#include "shell/client_widget.h"
#include "shell/game_events.h"
#include "shell/main_frame.h"

namespace {

double percentile(const std::vector<double>& sorted, int perThousand) {
  return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(perThousand) / 1000)];
}

}  // namespace

int playTimedemo(Game& game, MainFrame& frame, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "tibbon: %s cannot be read\n", qPrintable(path));
    return 1;
  }
  const QByteArray bytes = file.readAll();
  const auto read = decodeReplay(
      std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
  if (const ReplayError* error = std::get_if<ReplayError>(&read)) {
    std::fprintf(stderr, "tibbon: %s: %s\n", qPrintable(path), replayErrorText(*error).data());
    return 1;
  }
  ReplayRun run;
  run.record = std::get<GameRecord>(read);
  // The window settles first: its first frames are the desktop's, not the game's.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  if (!startReplay(game.world(), run)) return 1;
  // The ticks come from here, one after another; the game thread waits for a timer that is off.
  stopTickTimer(game.loop());
  using Clock = std::chrono::steady_clock;
  std::vector<double> frames;
  frames.reserve(run.record.ticks);
  const auto start = Clock::now();
  while (run.end.outcome == ReplayOutcome::Playing) {
    const auto frameStart = Clock::now();
    runGameTick(game.world());
    // The frame the tick presented goes to the window now, not at the event loop's leisure.
    QCoreApplication::sendPostedEvents(frame.client(), frameReadyEventType);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const ReplayEnd end = run.end;
  stopReplay(game.world());
  startTickTimer(game.loop(), game.world());
  if (end.outcome == ReplayOutcome::Desync) {
    std::fprintf(stderr, "tibbon: %s went another way than the game it recorded, in wave %d\n",
                 qPrintable(path), end.wave);
    return 1;
  }
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  const QSize client = frame.client()->size() * frame.client()->devicePixelRatioF();
  std::printf("timedemo %s: %zu frames in %.2f s, %.1f frames/s at %dx%d device pixels%s\n", qPrintable(path),
              frames.size(), seconds, static_cast<double>(frames.size()) / seconds, client.width(),
              client.height(), frame.showsFullScreenField() ? ", full screen" : "");
  std::printf("frame ms: p50 %.3f  p90 %.3f  p99 %.3f  p99.9 %.3f  max %.3f\n", percentile(sorted, 500),
              percentile(sorted, 900), percentile(sorted, 990), percentile(sorted, 999), sorted.back());
  std::fflush(stdout);
  return 0;
}
