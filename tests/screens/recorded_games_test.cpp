// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Games recorded as they are played headless, written to a replay file, read back and replayed:
// the same frames tick for tick, and a world that goes another way is caught at its wave.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/game_control.h"
#include "core/replay_run.h"
#include "core/restart_game.h"
#include "screens/click_on_world.h"
#include "screens/replay_file.h"
#include "screens/restart_code.h"
#include "tests/screens/screen_fixture.h"
#include "tools/wave_scene.h"
#include "world/blast.h"
#include "world/game_stop.h"

namespace {

uint64_t frameHash(const Surface& surface) {
  uint64_t hash = 14695981039346656037ull;
  for (uint32_t p : surface.backBuffer()) hash = (hash ^ p) * 1099511628211ull;
  return hash;
}

// How a game is begun and what the player does before each tick.
struct PlayedGame {
  const char* name;
  std::function<void(World&)> begin;
  // Handed the tick of the game; fires, clicks, pauses and repaints as a player and a window would.
  std::function<void(World&, int)> play;
  int longestTicks;
  bool endsByItself;
  GameState lastScreen;
  std::string highScoreName;
  // The wave the game ends in; 0: any.
  int32_t finalWave = 0;
};

void newGame(World& w) {
  ASSERT_TRUE(stopGame(w));
  startGame(w, 0, 100);
}

void restartAt(World& w, int wave, int shield) {
  // What the restart dialog hands the game for a good code.
  ASSERT_FALSE(restartGameFrom(w, (restartCheckValue << 16) | static_cast<uint32_t>(wave << 8 | shield)));
}

// Fires through the window's path at the nearest hostile in sight, and clicks the planet's centre
// whenever a restart code waits: a player who rarely misses.
void aimAndGoOn(World& w, int tick, int every) {
  if (tick % every == 0)
    if (const std::optional<Point> target = nearestHostileInWindow(w)) {
      GameLock lock(w.gameMutex);
      setOffBlast(w, *target);
    }
  if (w.kept.clickPromptText && tick % 15 == 0) clickOnWorld(w, {250, 251});
}

class RecordedGames : public ScreenTest, public ::testing::WithParamInterface<PlayedGame> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    testWorld.recordEnded = [](const GameRecord& r) { ended().push_back(r); };
    ended().clear();
  }
  static std::vector<GameRecord>& ended() {
    static std::vector<GameRecord> records;
    return records;
  }
  void tick() {
    const int before = window.recorder.invalidations();
    runGameTick(world());
    if (window.recorder.invalidations() != before) world().repaintPending = true;
  }
};

const PlayedGame games[] = {
    {"FromNewLeftInWave2", newGame, [](World& w, int t) { aimAndGoOn(w, t, 6); }, 2200, false,
     GameState::Playing, ""},
    {"FromARestartCodeWithPausesAndRepaints", [](World& w) { restartAt(w, 12, 60); },
     [](World& w, int t) {
       aimAndGoOn(w, t, 4);
       if (t % 97 == 0) w.repaintPending = true;
       if (t == 300) {
         togglePause(w);
         togglePause(w);
       }
     },
     900, false, GameState::Playing, ""},
    {"LostWithAHighScore", newGame,
     [](World& w, int t) {
       // A good start, and then no more shots.
       if (t < 500) aimAndGoOn(w, t, 5);
       if (w.kept.clickPromptText && t % 15 == 0) clickOnWorld(w, {250, 251});
     },
     20000, true, GameState::Title, "ACE"},
    {"LostAtWave1WithoutAShot", [](World& w) { restartAt(w, 0, 5); }, [](World&, int) {}, 20000, true,
     GameState::Title, "", 1},
    {"WinningWave50", [](World& w) { restartAt(w, 49, 100); }, [](World& w, int t) { aimAndGoOn(w, t, 1); },
     20000, true, GameState::Title, "WINNER", 50},
};

TEST_P(RecordedGames, ReplayTheSameFramesTickForTick) {
  const PlayedGame& game = GetParam();
  window.typedName = game.highScoreName;
  // The table is full of small scores, so that only a real score asks for a name.
  for (int i = 0; i < 10; ++i) world().highScores.entries[i] = {i + 1, 1, "NOBODY"};
  std::vector<uint64_t> frames;
  game.begin(world());
  ASSERT_TRUE(world().recording);
  for (int t = 0; t < game.longestTicks && world().recording; ++t) {
    game.play(world(), t);
    tick();
    frames.push_back(frameHash(surface()));
  }
  if (world().recording) abandonGame(world(), GameState::Title);
  ASSERT_EQ(ended().size(), 1u);
  const GameRecord played = ended().front();
  EXPECT_EQ(played.finished, game.endsByItself);
  EXPECT_EQ(played.ticks, frames.size());
  EXPECT_EQ(played.playerName(), game.highScoreName);
  if (game.endsByItself) {
    EXPECT_EQ(world().gameState, game.lastScreen);
    EXPECT_EQ(played.finalScore, world().score);
    if (game.finalWave) {
      EXPECT_EQ(played.finalWave, game.finalWave);
    }
  }

  const std::variant<GameRecord, ReplayError> read = decodeReplay(encodeReplay(played));
  ASSERT_TRUE(std::holds_alternative<GameRecord>(read));
  EXPECT_EQ(std::get<GameRecord>(read), played);

  const HighScoreRecord tableBefore = highScoreRecordOf(world().highScores);
  const std::size_t savesBefore = store.saved.size();
  window.recorder.clear();
  ReplayRun run{std::get<GameRecord>(read), 1, [](const ReplayEnd&) {}};
  ASSERT_TRUE(startReplay(world(), run));
  std::vector<uint64_t> replayed;
  while (run.end.outcome == ReplayOutcome::Playing && replayed.size() <= frames.size()) {
    clickOnWorld(world(), {250, 251});  // the viewer's clicks change nothing
    tick();
    replayed.push_back(frameHash(surface()));
  }
  EXPECT_EQ(run.end.outcome, ReplayOutcome::Ended);
  ASSERT_EQ(replayed.size(), frames.size());
  // The last frame is the title the replay goes back to.
  for (std::size_t t = 0; t + 1 < frames.size(); ++t) ASSERT_EQ(replayed[t], frames[t]) << "tick " << t;
  EXPECT_EQ(world().gameState, GameState::Title);
  stopReplay(world());
  EXPECT_FALSE(replayPlaying(world()));
  EXPECT_EQ(ended().size(), 1u) << "the replay was recorded as a game";
  EXPECT_EQ(highScoreRecordOf(world().highScores), tableBefore);
  EXPECT_EQ(store.saved.size(), savesBefore);
  for (const RecordingWindow::Call& call : calls())
    EXPECT_NE(call.request, RecordingWindow::AskHighScoreName) << "the replay asked for a name";
}

INSTANTIATE_TEST_SUITE_P(Games, RecordedGames, ::testing::ValuesIn(games),
                         [](const ::testing::TestParamInfo<PlayedGame>& game) {
                           return std::string(game.param.name);
                         });

class ReplayCheck : public RecordedGames {};

// A world that stops matching its checks ends the replay at once, saying at which wave.
TEST_F(ReplayCheck, AWorldThatGoesAnotherWayIsCaughtAtItsWave) {
  restartAt(world(), 3, 100);
  for (int t = 0; t < 1200; ++t) {
    aimAndGoOn(world(), t, 5);
    tick();
  }
  abandonGame(world(), GameState::Title);
  ASSERT_EQ(ended().size(), 1u);
  const GameRecord played = ended().front();
  ASSERT_GT(played.inputs.size(), 20u);
  ASSERT_GT(played.finalWave, 4);

  struct Change {
    const char* what;
    std::function<void(GameRecord&)> make;
    int32_t wave;
  };
  const Change changes[] = {
      {"a blast moved", [](GameRecord& r) { r.inputs[20].x += 300; }, 4},
      {"another seed", [](GameRecord& r) { r.seed ^= 1; }, 4},
      {"the last check changed", [](GameRecord& r) { r.checks.back() ^= 1; }, played.finalWave},
  };
  for (const Change& change : changes) {
    ReplayRun run{played, 2, nullptr};
    change.make(run.record);
    std::optional<ReplayEnd> told;
    run.ended = [&told](const ReplayEnd& e) { told = e; };
    ASSERT_TRUE(startReplay(world(), run));
    for (int t = 0; t < 1000 && run.end.outcome == ReplayOutcome::Playing; ++t) tick();
    ASSERT_TRUE(told) << change.what;
    EXPECT_EQ(told->outcome, ReplayOutcome::Desync) << change.what;
    EXPECT_EQ(told->wave, change.wave) << change.what;
    EXPECT_EQ(world().gameState, GameState::Title) << change.what;
    stopReplay(world());
  }
}

}  // namespace
