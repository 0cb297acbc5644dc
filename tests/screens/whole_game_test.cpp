// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A first wave played headless from Game, New to the next wave, and its restart code used, read
// back from the screen as the player sees it: the whole-game rules that need no real window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_control.h"
#include "core/restart_game.h"
#include "screens/restart_code.h"
#include "screens/wave_flow.h"
#include "tests/screens/screen_fixture.h"
#include "tools/screen_reading.h"

namespace {

constexpr int ticksPerSecond = 20;
constexpr uint32_t cyan = 0x00FFFF;
constexpr uint32_t white = 0xFFFFFF;
constexpr TextPlace incomingWave{true, 0, 400, 0x10000, cyan};
constexpr TextPlace waveNumberPlace{false, -650, -950, 0x8000, white};
constexpr TextPlace scorePlace{false, 750, -950, 0x8000, white};
constexpr TextPlace captionPlace{true, 0, -300, 0x8000, cyan};
constexpr TextPlace promptPlace{true, 0, -700, 0x8000, cyan};

class WholeGame : public ScreenTest {
 protected:
  // One tick as the running program makes it, with the window's repaint after an invalidation.
  void tick() {
    const int before = window.recorder.invalidations();
    runGameTick(world());
    if (window.recorder.invalidations() != before) world().repaintPending = true;
  }

  // Ticks until `seen` holds, for at most `seconds` of game time; false when it never did.
  template <class Seen>
  bool within(double seconds, Seen seen) {
    for (int i = 0; i < seconds * ticksPerSecond; ++i) {
      if (seen()) return true;
      tick();
    }
    return seen();
  }
  void playFor(double seconds) {
    for (int i = 0; i < seconds * ticksPerSecond; ++i) tick();
  }

  Screen screen() {
    return {surface().width(), surface().height(), std::vector<uint32_t>(surface().backBuffer())};
  }
  bool shows(const TextPlace& place, const std::string& text) {
    return textShown(world(), screen(), place, text);
  }
  std::optional<std::string> codeShown(uint32_t wave) { return restartCodeShown(world(), screen(), wave); }
  // No white where the score number would stand (it is made when the score first changes).
  bool noScoreShown() {
    const Screen now = screen();
    for (int row = 475; row < 495; ++row)
      for (int col = 435; col < 500; ++col)
        if (now.pixels[static_cast<size_t>(row) * now.width + col] == white) return false;
    return true;
  }
};

TEST_F(WholeGame, TheFirstWaveEndsWithItsCodeWhichWaitsForAClickOnThePlanetAndRestartsTheNextWave) {
  // Game, New.
  ASSERT_TRUE(stopGame(world()));
  startGame(world(), 0, 100);
  ASSERT_TRUE(within(5, [this] { return shows(incomingWave, "INCOMING WAVE"); })) << "no INCOMING WAVE";
  EXPECT_TRUE(shows(waveNumberPlace, "1")) << "the wave number is not 1";

  // Wave 1 runs out: the bonus and the restart code.
  ASSERT_TRUE(within(90, [this] { return shows(captionPlace, "YOUR RESTART CODE IS"); }))
      << "no code within 90 s";
  const std::optional<std::string> code = codeShown(1);
  ASSERT_TRUE(code) << "no restart code on the screen";
  EXPECT_TRUE(shows(promptPlace, "CLICK ON WORLD TO CONTINUE...")) << "no prompt below the code";
  EXPECT_TRUE(shows(scorePlace, "   100")) << "the score is not the bonus of 100";

  // The code waits for a click on the planet.
  playFor(3);
  EXPECT_EQ(codeShown(1), code) << "the code went without a click";
  clickOnWorld(world(), {330, 250});  // world (320, 0): beside the planet
  playFor(1);
  EXPECT_EQ(codeShown(1), code) << "a click beside the planet took the code away";
  clickOnWorld(world(), {250, 250});
  EXPECT_TRUE(within(3, [this] { return !codeShown(1); }))
      << "the click on the planet did not take the code away";
  EXPECT_TRUE(within(5, [this] { return shows(captionPlace, "98% OF THE POPULATION IS LEFT."); }))
      << "no population report";
  ASSERT_TRUE(within(10, [this] { return shows(incomingWave, "INCOMING WAVE"); }))
      << "the next wave did not come";
  EXPECT_TRUE(shows(waveNumberPlace, "2")) << "the next wave is not wave 2";

  // Game, Restart with that code: wave 2 again, without a score.
  std::string typed = *code;
  EXPECT_FALSE(restartGameFrom(world(), decodeRestartCode(typed.data())));
  EXPECT_TRUE(within(5, [this] { return shows(waveNumberPlace, "2"); }))
      << "the restarted game is not at wave 2";
  EXPECT_TRUE(noScoreShown()) << "the restarted game shows a score";
}

}  // namespace
