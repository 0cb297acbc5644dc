// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A recorded game, replayed headless from the same seed, gives the same frames every time, and
// the frames of the stored golden record.
//
// The golden record, tests/screens/replay_golden.txt, holds one line per tick: the tick, the game
// state after it and the hash of the frame. When play changes on purpose, write it afresh with
//   TIBBON_WRITE_REPLAY_GOLDEN=1 build/tests/screens_tests --gtest_filter='ReplayTest.*'
// and commit the new file with the change that explains it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_control.h"
#include "screens/wave_flow.h"
#include "tests/support/world_fixture.h"
#include "world/blast.h"

namespace {

enum class Input { New, Click, Pause };

struct RecordedInput {
  int tick;
  Input input;
  Point pixel;  // window pixels from the bottom-left of a 500-pixel client area
};

// New, shots around the planet through the first wave, a pause, and a click on the planet.
std::vector<RecordedInput> recording() {
  std::vector<RecordedInput> inputs{{5, Input::New, {}}};
  for (int tick = 100; tick < 900; tick += 7)
    inputs.push_back({tick, Input::Click, {250 + (tick * 37) % 160 - 80, 250 + (tick * 53) % 160 - 80}});
  inputs.push_back({400, Input::Pause, {}});
  inputs.push_back({430, Input::Pause, {}});
  for (int tick = 900; tick < 1400; tick += 25) inputs.push_back({tick, Input::Click, {250, 250}});
  return inputs;
}

uint64_t frameHash(const Surface& surface) {
  uint64_t hash = 14695981039346656037ull;
  for (uint32_t p : surface.backBuffer()) hash = (hash ^ p) * 1099511628211ull;
  return hash;
}

class ReplayTest : public WorldTest {
 protected:
  std::vector<uint64_t> play(uint32_t seed) {
    testWorld.states = nullptr;  // the game's own states
    world().randomSeed = seed;
    clearWorld(world());
    enterState(world(), GameState::Title);
    std::vector<uint64_t> frames;
    const auto inputs = recording();
    for (int tick = 0; tick < 1500; ++tick) {
      for (const RecordedInput& in : inputs) {
        if (in.tick != tick) continue;
        switch (in.input) {
          case Input::New:
            stopGame(world());
            startGame(world(), 0, 100);
            break;
          case Input::Click:
            fireBlast(world(), in.pixel);
            clickOnWorld(world(), in.pixel);
            break;
          case Input::Pause:
            togglePause(world());
            break;
        }
      }
      if (!world().paused) {
        const int before = window.invalidations();
        runGameTick(world());
        if (window.invalidations() != before) world().repaintPending = true;
      }
      frames.push_back(frameHash(surface()));
      statesSeen.push_back(world().gameState);
    }
    return frames;
  }
  std::vector<GameState> statesSeen;
};

constexpr uint32_t goldenSeed = 0xC0FFEE;
const std::string goldenPath = std::string(TIBBON_SOURCE_DIR) + "/tests/screens/replay_golden.txt";

struct GoldenFrame {
  int tick;
  int state;
  uint64_t hash;
  friend bool operator==(const GoldenFrame&, const GoldenFrame&) = default;
};

std::vector<GoldenFrame> readGolden() {
  std::vector<GoldenFrame> frames;
  std::ifstream in(goldenPath);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    GoldenFrame f{};
    std::istringstream fields(line);
    fields >> f.tick >> f.state >> std::hex >> f.hash;
    frames.push_back(f);
  }
  return frames;
}

void writeGolden(const std::vector<GoldenFrame>& frames) {
  std::ofstream out(goldenPath);
  out << "# The replay test's recording from seed 0x" << std::hex << goldenSeed << std::dec
      << ": per tick, the tick, the game state after it and the FNV-1a hash of the frame.\n";
  for (const GoldenFrame& f : frames) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(f.hash));
    out << f.tick << ' ' << f.state << ' ' << hash << '\n';
  }
}

TEST_F(ReplayTest, TheRecordingGivesTheFramesOfTheGoldenRecord) {
  const std::vector<uint64_t> hashes = play(goldenSeed);
  std::vector<GoldenFrame> frames;
  for (size_t t = 0; t < hashes.size(); ++t)
    frames.push_back({static_cast<int>(t), static_cast<int>(statesSeen[t]), hashes[t]});
  if (std::getenv("TIBBON_WRITE_REPLAY_GOLDEN")) {
    writeGolden(frames);
    GTEST_SKIP() << "wrote " << goldenPath;
  }

  const std::vector<GoldenFrame> golden = readGolden();
  ASSERT_EQ(golden.size(), frames.size()) << "the golden record " << goldenPath << " is missing or cut short";
  // The first tick that differs says where play changed; the ones after it follow from it.
  const auto [mine, stored] = std::mismatch(frames.begin(), frames.end(), golden.begin());
  if (mine != frames.end())
    ADD_FAILURE() << "tick " << mine->tick << " differs from the golden record: state " << mine->state
                  << " (stored " << stored->state << "), frame " << std::hex << mine->hash << " (stored "
                  << stored->hash << ")";
}

TEST_F(ReplayTest, TheSameRecordingAndSeedGiveTheSameFrames) {
  const std::vector<uint64_t> first = play(0xC0FFEE);
  const uint32_t firstScore = world().score;
  const std::vector<GameState> firstStates = statesSeen;
  statesSeen.clear();
  const std::vector<uint64_t> second = play(0xC0FFEE);
  EXPECT_EQ(first, second);
  EXPECT_EQ(world().score, firstScore);
  // The recording really plays: the wave is fought, ends, and the next one comes.
  EXPECT_NE(std::find(firstStates.begin(), firstStates.end(), GameState::Playing), firstStates.end());
  EXPECT_NE(std::find(firstStates.begin(), firstStates.end(), GameState::WaveEnded), firstStates.end());
  EXPECT_GT(firstScore, 0u);

  statesSeen.clear();
  EXPECT_NE(play(0xBADF00D), first);  // another seed is another game
}

}  // namespace
