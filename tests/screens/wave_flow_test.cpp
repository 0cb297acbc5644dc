// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The screens around the waves, tick by tick.
#include "screens/wave_flow.h"

#include <gtest/gtest.h>

#include "core/game_control.h"
#include "core/restart_game.h"
#include "hostiles/wave_parameters.h"
#include "hostiles/wave_table.h"
#include "screens/escaping_ship.h"
#include "screens/restart_code.h"
#include "tests/screens/screen_fixture.h"
#include "world/shield.h"
#include "world/text_objects.h"

namespace {

using Menu = std::vector<bool>;
// Drives the screens between waves, after the last wave and after a lost game through runTicks,
// and checks what appears or changes at which tick. Tests usually step to the tick before an
// event, assert that nothing has happened, then run one more, so the step counts add up to the
// tick tested. Requests to the window are read from its recorder, which is cleared once the setup
// is done so that only the screen under test is measured. The closing tests feed restart codes
// back into the game.
const Menu pauseOff{false};
const Menu pauseOffOn{false, true};

// Pixels of the 500-pixel client area: the world origin lies at (250, 250), 4 units a pixel.
constexpr Point onTheRim{270, 250};    // world (80, 0): not inside
// With the rim point, this pins the edge of the planet: 19 pixels from the centre is a hit, 20 is
// not.
constexpr Point justInside{269, 250};  // world (76, 0)

class WaveFlow : public ScreenTest {
 protected:
  // A game after wave `wave`, its shield at `shield`.
  void endWave(int wave, int shield) {
    // Starts one wave lower because the first tick of the incoming-wave screen adds one. The state
    // is then set directly, so no wave is fought and the shield keeps the given strength.
    startGame(world(), wave - 1, shield);
    runTicks(1);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(world().waveNumber, wave);
    enterState(world(), GameState::WaveEnded);
    window.recorder.clear();
  }

  // True when any of the three texts is left, so a false result means that they are gone together.
  // A test that needs the three present asserts them one by one.
  bool restartCodeShown() {
    return world().kept.restartCaptionText || world().kept.restartCodeText || world().kept.clickPromptText;
  }
};

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F in one suite. The
// bonus is 100 times the wave and the population 100 minus twice the wave: wave 49 gives 4900 and
// 2%. Wave 50 would give 0% and has its own wording.
TEST(WaveFlowTexts, NameTheBonusAndThePopulationLeft) {
  EXPECT_EQ(bonusText(1), "100 BONUS FOR SURVIVING WAVE");
  EXPECT_EQ(populationText(1), "98% OF THE POPULATION IS LEFT.");
  EXPECT_EQ(departureText(1), "SOME TIBBONS GET AWAY BETWEEN WAVES...");
  EXPECT_EQ(bonusText(49), "4900 BONUS FOR SURVIVING WAVE");
  EXPECT_EQ(populationText(49), "2% OF THE POPULATION IS LEFT.");
  EXPECT_EQ(bonusText(50), "5000 BONUS FOR SURVIVING WAVE");
  EXPECT_EQ(populationText(50), "NONE OF THE POPULATION IS LEFT.");
  EXPECT_EQ(departureText(50), "THE LAST TIBBONS GET AWAY...");
}

TEST_F(WaveFlow, IncomingWaveRaisesTheWaveLoadsItAndPlaysAtTick66) {
  startGame(world(), 0, 100);
  // Drops what startGame itself asked of the window, so the pause list below starts with the
  // screen's first tick.
  window.recorder.clear();
  runTicks(1);
  EXPECT_EQ(world().waveNumber, 1);
  EXPECT_EQ(pauseChanges(), pauseOff);
  EXPECT_GE(window.recorder.invalidations(), 1);  // the view was reset
  auto* number = dynamic_cast<PlacedText*>(world().kept.waveNumberText);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->segmentId, 103);
  EXPECT_EQ(number->x, -650);
  EXPECT_EQ(number->y, -950);
  BlinkingText* incoming = objectWithSegment<BlinkingText>(111);
  ASSERT_NE(incoming, nullptr);
  EXPECT_EQ(incoming->lastAge, 35);
  EXPECT_EQ(incoming->colour, 0x00FFFFu);
  EXPECT_EQ(incoming->y, 400);
  // The table counts from 0, so entry 0 is wave 1; its seconds become ticks at 20 a second.
  EXPECT_EQ(world().wave.waveDurationTicks, waveTable[0].seconds * 20);

  // 1 + 64 ticks reach tick 65, the last of this screen; the next one starts play and enables
  // pause again.
  runTicks(64);
  EXPECT_EQ(world().gameState, GameState::IncomingWave);
  EXPECT_EQ(pauseChanges(), pauseOff);
  runTicks(1);
  EXPECT_EQ(world().gameState, GameState::Playing);
  EXPECT_EQ(pauseChanges(), pauseOffOn);
}

TEST_F(WaveFlow, WaveOneShowsItsBonusWaitsForAClickOnThePlanetAndMovesOn20TicksLater) {
  endWave(1, 77);
  runTicks(1);
  EXPECT_EQ(pauseChanges(), pauseOff);
  // Reaches tick 9, one before the bonus is paid and the texts appear.
  runTicks(8);
  EXPECT_EQ(world().score, 0u);
  const int invalidationsBefore = window.recorder.invalidations();
  runTicks(1);
  EXPECT_EQ(world().score, 100u);
  EXPECT_NE(world().kept.scoreNumberText, nullptr);
  EXPECT_EQ(window.recorder.invalidations(), invalidationsBefore + 1);
  FadingText* ended = objectWithSegment<FadingText>(111);
  FadingText* bonus = objectWithSegment<FadingText>(115);
  ASSERT_TRUE(ended && bonus);
  EXPECT_EQ(ended->colour, 0x00FFFFu);
  EXPECT_EQ(bonus->colour, 0xFFFF00u);
  EXPECT_EQ(bonus->y, 300);
  // One less than its 45 ticks, because the text already ticks once in the tick that makes it.
  EXPECT_EQ(bonus->ticksLeft, 45 - 1);

  // 10 + 29 ticks reach tick 39; the code and its prompt come at tick 40.
  runTicks(29);
  EXPECT_FALSE(restartCodeShown());
  runTicks(1);
  ASSERT_TRUE(world().kept.restartCaptionText && world().kept.restartCodeText &&
              world().kept.clickPromptText);
  // The code holds the wave just survived and the shield at its end, here 1 and 77, not the wave
  // to come.
  EXPECT_EQ(currentRestartCode(world()), [] {
    char code[7];
    encodeRestartCode(1, 77, code);
    return std::string(code);
  }());
  auto* code = dynamic_cast<CenteredText*>(world().kept.restartCodeText);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->segmentId, 113);
  EXPECT_EQ(code->colour, 0xFF7F7Fu);
  EXPECT_EQ(code->y, -500);
  EXPECT_EQ(code->scale, 0x10000);

  runTicks(200);
  EXPECT_EQ(world().gameState, GameState::WaveEnded);
  // The state's tick count stands still at 41 during the wait, so the steps after it cannot run
  // until the planet is clicked.
  EXPECT_EQ(world().stateTick, 41);
  clickOnWorld(world(), onTheRim);
  runTicks(5);
  EXPECT_TRUE(world().kept.clickPromptText);
  EXPECT_EQ(world().stateTick, 41);

  clickOnWorld(world(), justInside);
  // Checked before any further tick: the click itself removes the texts.
  EXPECT_FALSE(restartCodeShown());
  EXPECT_TRUE(objectsOf<CenteredText>(world()).empty());
  // The count goes on from 41, so the 20th tick is number 61, where the next screen begins.
  runTicks(19);
  EXPECT_EQ(world().gameState, GameState::WaveEnded);
  runTicks(1);
  EXPECT_EQ(world().gameState, GameState::BetweenWaves);
  EXPECT_EQ(pauseChanges(), pauseOff);  // left disabled
}

TEST_F(WaveFlow, BetweenWavesReportsThePopulationLetsAShipGoAndStartsTheNextWave) {
  endWave(1, 100);
  // Skips the rest of the wave-ended screen, with its wait for a click.
  enterState(world(), GameState::BetweenWaves);
  runTicks(1);
  FadingText* departure = objectWithSegment<FadingText>(111);
  ASSERT_NE(departure, nullptr);
  // Made at tick 1 for 135 ticks, while the population text comes at tick 41 for 95, so the two
  // run out together at tick 135.
  EXPECT_EQ(departure->ticksLeft, 135 - 1);
  EXPECT_EQ(departure->y, 300);
  // Reaches tick 20; the ship is launched at tick 21.
  runTicks(19);
  EXPECT_TRUE(objectsOf<EscapingShip>(world()).empty());
  runTicks(1);
  ASSERT_EQ(objectsOf<EscapingShip>(world()).size(), 1u);
  runTicks(19);
  EXPECT_EQ(objectWithSegment<FadingText>(112), nullptr);
  runTicks(1);
  FadingText* population = objectWithSegment<FadingText>(112);
  ASSERT_NE(population, nullptr);
  EXPECT_EQ(population->ticksLeft, 95 - 1);
  EXPECT_EQ(population->y, -300);
  // 41 + 108 ticks reach tick 149. The ship has to be gone by then, as the screen changes at tick
  // 150.
  runTicks(108);
  EXPECT_TRUE(objectsOf<EscapingShip>(world()).empty()) << "the ship has left before the screen ends";
  EXPECT_EQ(world().gameState, GameState::BetweenWaves);
  runTicks(1);
  EXPECT_EQ(world().gameState, GameState::IncomingWave);
  // The wave number rises only in the first tick of the incoming-wave screen, not on entering it.
  runTicks(1);
  EXPECT_EQ(world().waveNumber, 2);
}

// After the last wave: a bonus of 5000, no code and no wait, the last lines, the victory
// screen for 300 ticks and then the whole game-over screen with its high-score entry.
TEST_F(WaveFlow, AfterWave50TheGameIsWonAndEndsWithTheFullGameOverScreen) {
  endWave(50, 60);
  runTicks(10);
  EXPECT_EQ(world().score, 5000u);
  runTicks(30);
  EXPECT_FALSE(restartCodeShown());
  // 10 + 30 + 20 ticks reach tick 60. The screen ends at tick 61, the same count as after wave 1,
  // but here no click is needed.
  runTicks(20);
  EXPECT_EQ(world().gameState, GameState::WaveEnded);
  runTicks(1);
  ASSERT_EQ(world().gameState, GameState::BetweenWaves);

  runTicks(149);
  EXPECT_EQ(world().gameState, GameState::BetweenWaves);
  runTicks(1);
  ASSERT_EQ(world().gameState, GameState::Victory);

  struct Line {
    int tick;
    int32_t segment;
    uint32_t colour;
    int32_t y;
    int32_t scale;
    int32_t ticks;
  };
  const Line lines[] = {
      {5, 111, 0xFFFFFF, 400, 0x10000, 255},   {10, 112, 0x00FFFF, -200, 0x8000, 255},
      {15, 113, 0x00FFFF, -400, 0x8000, 255},  {20, 114, 0x00FFFF, -600, 0x8000, 255},
      {145, 115, 0xFF7F7F, -800, 0x8000, 150},
  };
  // From here the recorder covers the victory screen and the game-over screen after it, so the
  // single pause request checked further down is the only one in both.
  window.recorder.clear();
  int at = 0;
  for (const Line& line : lines) {
    // Runs to the tick before the line is due. For the second line that is 10 - 1 - 5 = 4 ticks,
    // then one more brings the text.
    runTicks(line.tick - 1 - at);
    EXPECT_EQ(objectWithSegment<FadingText>(line.segment), nullptr) << line.tick;
    runTicks(1);
    at = line.tick;
    FadingText* text = objectWithSegment<FadingText>(line.segment);
    ASSERT_NE(text, nullptr) << line.tick;
    EXPECT_EQ(text->colour, line.colour);
    EXPECT_EQ(text->y, line.y);
    EXPECT_EQ(text->scale, line.scale);
    EXPECT_EQ(text->ticksLeft, line.ticks - 1);
    // Later lines are not checked for sounds, as the recorder still holds this first one.
    if (line.tick == 5) {
      EXPECT_EQ(calls(), (std::vector<RecordingWindow::Call>{{RecordingWindow::PlaySound, 906}}));
    }
  }
  // The last line came at tick 145, so 154 more reach tick 299; tick 300 ends the screen.
  runTicks(299 - at);
  EXPECT_EQ(world().gameState, GameState::Victory);
  runTicks(1);
  ASSERT_EQ(world().gameState, GameState::GameOver);

  // Has to be set before the dialog is asked for: the window answers at once, in the same tick,
  // with the name it holds then.
  window.typedName = "winner";
  runTicks(9);
  EXPECT_EQ(objectWithSegment<FadingText>(111), nullptr);
  runTicks(1);
  FadingText* over = objectWithSegment<FadingText>(111);
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->colour, 0xFF7F7Fu);
  EXPECT_EQ(over->ticksLeft, 100 - 1);
  EXPECT_EQ(pauseChanges(), pauseOff);
  // 10 + 9 ticks reach tick 19; the score is entered and saved at tick 20.
  runTicks(9);
  EXPECT_TRUE(store.saved.empty());
  runTicks(1);
  // The fixture empties the table before each test, so 5000 takes the first place. The name typed
  // in lower case is stored in capitals.
  EXPECT_EQ(world().highScores.entries[0].scoreValue, 5000);
  EXPECT_EQ(world().highScores.entries[0].waveReached, 50);
  EXPECT_STREQ(world().highScores.entries[0].playerName, "WINNER");
  EXPECT_EQ(store.saved.size(), 1u);
  // 20 + 110 ticks reach tick 130; the title follows at tick 131.
  runTicks(110);
  EXPECT_EQ(world().gameState, GameState::GameOver);
  runTicks(1);
  EXPECT_EQ(world().gameState, GameState::Title);
}

// Stands for a hostile: remembers the order in which the game-over screen destroys them.
class MarkedHostile final : public GameObject {
 public:
  // Puts the object among the hostiles, where the game-over screen looks for what is left to
  // destroy.
  static constexpr ObjectGroup listGroup = ObjectGroup::Hostile;
  MarkedHostile(World& w, int markNumber, std::vector<int>& destroyedMarks)
      : GameObject(w, 0, 0, 0, 20, 1, 1), mark(markNumber), destroyed(destroyedMarks) {}
  ~MarkedHostile() override { retire(); }
  void tick() override {}
  void draw() override {}
  void collide(GameObject* other) override {
    // A null partner marks destruction by the game itself; a collision with another object is not
    // recorded. The object only flags itself dead and does not delete itself.
    if (!other) destroyed.push_back(mark);
    dead = true;
  }
  int mark;
  // Refers to the test's own vector, which must outlive every tick that can destroy a mark.
  std::vector<int>& destroyed;
};

TEST_F(WaveFlow, DuringGameOverTheRemainingHostilesExplodeOnePerTickNewestFirst) {
  startGame(world(), 0, 100);
  std::vector<int> destroyed;
  // Made in the order 1 to 4, so newest first means that 4 goes first.
  for (int mark = 1; mark <= 4; ++mark) makeObject<MarkedHostile>(world(), mark, destroyed);
  enterState(world(), GameState::GameOver);
  runTicks(1);
  EXPECT_EQ(destroyed, (std::vector<int>{4}));
  runTicks(1);
  EXPECT_EQ(destroyed, (std::vector<int>{4, 3}));
  runTicks(2);
  EXPECT_EQ(destroyed, (std::vector<int>{4, 3, 2, 1}));
  // One tick more shows that the list is empty and that no mark was destroyed twice.
  runTicks(1);
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_EQ(destroyed.size(), 4u);
}

TEST_F(WaveFlow, ALostGameWithoutAHighScoreReturnsToTheTitle) {
  // The other entries stay at 0, so the result rests on entry 9 alone: 999 is just below it, and
  // no name is asked for.
  world().highScores.entries[9].scoreValue = 1000;
  startGame(world(), 0, 100);
  world().score = 999;
  enterState(world(), GameState::GameOver);
  // Tick 131 brings the title, the same length as with a high score.
  runTicks(130);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(store.saved.empty());
  runTicks(1);
  EXPECT_EQ(world().gameState, GameState::Title);
}

TEST_F(WaveFlow, TheCodeOfWave49RestartsTheGameAtWave50WithItsShieldAndNoScore) {
  endWave(49, 37);
  // The code exists from tick 40 of the wave-ended screen.
  runTicks(40);
  const std::string code = currentRestartCode(world());
  // A score that must be gone after the restart.
  world().score = 4321;
  // Decoding writes into its buffer, so it gets a copy; 8 bytes hold the six symbols and the
  // terminator.
  char typed[8];
  std::snprintf(typed, sizeof typed, "%s", code.c_str());
  EXPECT_FALSE(restartGameFrom(world(), decodeRestartCode(typed)));
  EXPECT_FALSE(restartCodeShown());
  EXPECT_EQ(world().gameState, GameState::IncomingWave);
  runTicks(1);
  EXPECT_EQ(world().waveNumber, 50);
  EXPECT_EQ(world().score, 0u);
  ASSERT_NE(world().kept.shieldObject, nullptr);
  EXPECT_EQ(world().kept.shieldObject->strength, 37);
}

TEST_F(WaveFlow, AHandMadeCodeStartsNoLaterThanWave50WithAFullShieldAtMost) {
  char typed[7];
  // The encoder accepts 255 for both, so the limits have to come from the restart: 49 and 100,
  // played as wave 50 after one tick.
  encodeRestartCode(255, 255, typed);
  EXPECT_FALSE(restartGameFrom(world(), decodeRestartCode(typed)));
  runTicks(1);
  EXPECT_EQ(world().waveNumber, 50);
  ASSERT_NE(world().kept.shieldObject, nullptr);
  EXPECT_EQ(world().kept.shieldObject->strength, 100);
}

TEST_F(WaveFlow, ARestartResultWithoutTheCheckValueAsksToQuitAndStartsNothing) {
  startGame(world(), 0, 100);
  runTicks(3);
  // 0 is a refused code: nothing starts, and the game is not asked to quit.
  EXPECT_FALSE(restartGameFrom(world(), 0));
  // Wave 3 and shield 5 with nothing above bit 16. Without the check value this asks to quit, and
  // the running game stays at wave 1 and tick 3.
  EXPECT_TRUE(restartGameFrom(world(), 0x00000305u));
  EXPECT_EQ(world().waveNumber, 1);
  EXPECT_EQ(world().stateTick, 3);
}

}  // namespace
