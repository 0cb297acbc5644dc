// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// High scores: the ranking, the stored record, the name hand-shake and the high-score screen.
#include "screens/high_scores.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>

#include "core/game_control.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/game_fixture.h"
#include "world/spark_burst.h"
#include "world/text_objects.h"

namespace {

// Follows a score from its ranking in the ten-entry table, through the byte record that is stored,
// to the rows on the high-score screen. Tables built here name their entries P0, P1 and so on and
// number the waves from 1, so a test can tell which entry moved where. The entry tests run
// enterHighScore against a recording window and store: it asks for a name only if the score earns
// a place, waits for the dialog's event, then ranks and saves. The rest leave a finished game
// early, or step the screen tick by tick.
HighScoreTable tableOfScores(std::initializer_list<int32_t> scores) {
  HighScoreTable table{};
  int i = 0;
  for (int32_t s : scores) {
    table.entries[i].scoreValue = s;
    table.entries[i].waveReached = i + 1;
    std::snprintf(table.entries[i].playerName, sizeof table.entries[i].playerName, "P%d", i);
    ++i;
  }
  return table;
}

std::vector<int32_t> scoresOf(const HighScoreTable& table) {
  std::vector<int32_t> scores;
  for (const HighScoreEntry& e : table.entries) scores.push_back(e.scoreValue);
  return scores;
}

using EnteredName = GameTest;
using HighScoreRow = GameTest;

// makeHighScorePlace returns the index that the score earns, or -1, and moves the lower entries
// down without filling the gap. A score of 500 goes below the equal one, to index 5. The 400 there
// is copied to index 6 and stays at 5 too, and the 50 drops out.
TEST(HighScorePlace, RankingCases) {
  const auto full = tableOfScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  struct Case {
    const char* what;
    HighScoreTable table;
    int32_t score;
    int place;
    std::vector<int32_t> after;  // with the new place still holding what was there
  } cases[] = {
      {"empty table", HighScoreTable{}, 10, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"zero never enters", HighScoreTable{}, 0, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"equal to entry 4", full, 500, 5, {900, 800, 700, 600, 500, 400, 400, 300, 200, 100}},
      {"equal to entry 9", full, 50, -1, {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}},
      {"one above entry 9", full, 51, 9, {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}},
      {"best of all", full, 901, 0, {900, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
      {"negative stays out", HighScoreTable{}, -5, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // The reference is not const because the call changes the case's own table, which is compared
  // afterwards.
  for (Case& c : cases) {
    EXPECT_EQ(makeHighScorePlace(c.table, c.score), c.place) << c.what;
    EXPECT_EQ(scoresOf(c.table), c.after) << c.what;
  }
}

TEST(HighScorePlace, EqualScoreMovesTheLowerEntriesWithTheirNamesAndLosesTheTenth) {
  HighScoreTable table = tableOfScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  ASSERT_EQ(makeHighScorePlace(table, 500), 5);
  EXPECT_STREQ(table.entries[4].playerName, "P4");
  // Entry i was built with name P(i) and wave i + 1, so after the move index 6 holds P5 and wave
  // 6. The whole entry has to travel, not just its score.
  for (int i = 6; i <= 9; ++i) {
    EXPECT_STREQ(table.entries[i].playerName, ("P" + std::to_string(i - 1)).c_str());
    EXPECT_EQ(table.entries[i].waveReached, i);
  }
}

// An entry takes 4 bytes for the score, 4 for the wave and 16 for the name. The last of the ten
// therefore starts at 9 * 24 = 216, and the whole record has 240 bytes.
TEST(HighScoreRecord, LaysEachEntryOutLittleEndianAt24BytesApart) {
  HighScoreTable table{};
  table.entries[0] = {0x01020304, 50, "ZAVO"};
  table.entries[9] = {-2, 7, "LAST"};
  const HighScoreRecord record = highScoreRecordOf(table);
  ASSERT_EQ(record.size(), 240u);
  EXPECT_EQ((std::vector<uint8_t>(record.begin(), record.begin() + 13)),
            (std::vector<uint8_t>{4, 3, 2, 1, 50, 0, 0, 0, 'Z', 'A', 'V', 'O', 0}));
  EXPECT_EQ((std::vector<uint8_t>(record.begin() + 216, record.begin() + 228)),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 'L', 'A', 'S', 'T'}));
  // Compares the records rather than the tables, so a difference in any stored byte shows up after
  // the round trip.
  const HighScoreTable back = highScoreTableOf(record);
  EXPECT_EQ(highScoreRecordOf(back), record);
}

TEST(HighScoreRecord, AShortOrMissingRecordGivesTenEmptyEntries) {
  // One byte short of a full record. The filler is not zero, so an entry read from it in part
  // would not look empty.
  std::vector<uint8_t> stored(239, 0x41);
  for (const auto& bytes : {stored, std::vector<uint8_t>{}}) {
    const HighScoreTable table = highScoreTableOf(bytes);
    for (const HighScoreEntry& e : table.entries) {
      EXPECT_EQ(e.scoreValue, 0);
      EXPECT_EQ(e.waveReached, 0);
      EXPECT_EQ(e.playerName[0], '\0');
    }
  }
}

// A profile file may hold a name that fills all 16 bytes: it is cut to 15 and terminated.
TEST_F(HighScoreRow, AStoredNameWithoutItsZeroIsCutTo15Characters) {
  std::vector<uint8_t> stored(240, 0);
  // The name starts 8 bytes into its entry, after the score and the wave. All 16 bytes are filled,
  // which leaves no room for a terminator.
  std::memset(stored.data() + 8, 'A', 16);
  stored[24 + 8] = 'B';
  world().highScores = highScoreTableOf(stored);
  EXPECT_EQ(std::string(world().highScores.entries[0].playerName), std::string(15, 'A'));
  // The 15 letters are padded to 16, and two more spaces precede the wave, which makes three in
  // all.
  EXPECT_EQ(highScoreRowText(world(), 0), "0  AAAAAAAAAAAAAAA   (0)");
  EXPECT_EQ(highScoreRowText(world(), 1), "0  B                 (0)");
  world().highScores = {};
}

// The limit leaves the sixteenth byte for the terminating zero. Characters without an upper case,
// such as the apostrophe, the space and the digit, pass through unchanged.
TEST_F(EnteredName, KeepsAtMost15CharactersInUpperCase) {
  setEnteredName(world(), "abcdefghijklmnopqrst");
  EXPECT_STREQ(world().enteredName, "ABCDEFGHIJKLMNO");
  setEnteredName(world(), "o'neil 2");
  EXPECT_STREQ(world().enteredName, "O'NEIL 2");
  setEnteredName(world(), "");
  EXPECT_STREQ(world().enteredName, "");
}

class HighScoreEntryTest : public ScreenTest {};

TEST_F(HighScoreEntryTest, AsksForTheNameStoresTheEntryAndSavesAtOnce) {
  world().highScores = tableOfScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  world().score = 650;
  world().waveNumber = 17;
  // Exactly 15 characters, the longest name that fits. Together with its zero it fills the 16
  // bytes compared below.
  window.typedName = "fifteen chars!!";
  // Posted beforehand, so that the later check proves that the entry leaves no old tick waiting
  // when it returns.
  world().tickEvent.post();
  // The window answers inside the post: a wait armed only after posting would never end.
  auto entering = std::async(std::launch::async, [this] { enterHighScore(world()); });
  if (entering.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Releases the waiting thread before the test gives up. The destructor of a future from
    // std::async blocks until its task ends, so without this post the failure would turn into a
    // hang.
    world().dialogDoneEvent.post();
    FAIL() << "the answer to the name request was lost";
  }

  EXPECT_EQ(calls(), (std::vector<RecordingWindow::Call>{{RecordingWindow::AskHighScoreName}}));
  // 650 falls between 700 and 600, so it takes index 3 and the 600 moves to index 4.
  const HighScoreEntry& entry = world().highScores.entries[3];
  EXPECT_EQ(entry.scoreValue, 650);
  EXPECT_EQ(entry.waveReached, 17);
  EXPECT_EQ(std::memcmp(entry.playerName, "FIFTEEN CHARS!!\0", 16), 0);
  EXPECT_EQ(world().highScores.entries[4].scoreValue, 600);
  EXPECT_FALSE(world().tickEvent.isPosted());
  ASSERT_EQ(store.saved.size(), 1u);
  EXPECT_EQ(store.saved[0], highScoreRecordOf(world().highScores));
}

// 50 only equals the tenth score, and an equal score ranks below the one already there, which
// leaves no place for it.
TEST_F(HighScoreEntryTest, AScoreThatDoesNotBeatTheTenthAsksNothing) {
  world().highScores = tableOfScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  const HighScoreRecord before = highScoreRecordOf(world().highScores);
  world().score = 50;
  enterHighScore(world());
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(store.saved.empty());
  EXPECT_EQ(highScoreRecordOf(world().highScores), before);
}

// Another copy of the game in the same directory stored its scores meanwhile: the new entry is
// ranked among them and the screen shows that table. Without a profile it joins this run's table.
TEST_F(HighScoreEntryTest, TheEntryJoinsTheTableAsStoredNowOrThisRunsWhenThereIsNone) {
  const HighScoreTable loaded = tableOfScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  HighScoreTable other = tableOfScores({990, 880, 770, 660, 550, 440, 330, 220, 110, 60});
  std::strcpy(other.entries[3].playerName, "OTHER");
  // The pass without a profile has to come last, because the store it removes is not set again
  // inside the loop.
  for (bool profileThere : {true, false}) {
    SCOPED_TRACE(profileThere ? "stored by another copy" : "no profile");
    // Set anew in each pass, since the pass before left its own result in the world.
    world().highScores = loaded;
    store.storedByAnotherCopy = other;
    if (!profileThere) setProfileStore(world(), nullptr);
    world().score = 650;
    window.typedName = "me";
    enterHighScore(world());
    const HighScoreTable& base = profileThere ? other : loaded;
    HighScoreTable expected = base;
    // The expected table is made by ranking the same entry into the base table. 650 takes index 4
    // in the other copy's table, below 660, but index 3 in this run's, below 700.
    ASSERT_TRUE(rankHighScore(expected, {650, 0, "ME"}));
    EXPECT_EQ(highScoreRecordOf(world().highScores), highScoreRecordOf(expected));
    EXPECT_STREQ(world().highScores.entries[profileThere ? 4 : 3].playerName, "ME");
  }
}

// The game thread really waits: nothing is stored until the user-interface side is done.
TEST_F(HighScoreEntryTest, TheGameThreadWaitsForTheDialog) {
  RecordingWindow slowWindow{surface()};  // records the request and answers nothing
  world().score = 10;
  world().waveNumber = 3;
  std::thread game([this] { enterHighScore(world()); });
  while (slowWindow.calls().empty()) std::this_thread::yield();
  // The request has been recorded but the event not yet posted, so the game thread must still be
  // waiting and the table unchanged.
  EXPECT_EQ(world().highScores.entries[0].waveReached, 0);
  EXPECT_TRUE(store.saved.empty());
  // The name has to be set before the event is posted, because the game thread may read it as soon
  // as it wakes.
  setEnteredName(world(), "cat");
  world().dialogDoneEvent.post();
  // Joining first makes sure that the thread has finished writing the table and the store before
  // they are read here.
  game.join();
  EXPECT_EQ(world().highScores.entries[0].scoreValue, 10);
  EXPECT_STREQ(world().highScores.entries[0].playerName, "CAT");
  EXPECT_EQ(store.saved.size(), 1u);
}

// Leaving the game-over screen before the name is asked (a new game, another screen, the program
// ending) still enters a score that earns a place, with an empty name and no question; after the
// entry, or from a game in play, nothing more is stored.
TEST_F(HighScoreEntryTest, AGameLeftAtGameOverBeforeTheQuestionKeepsItsScore) {
  struct WayOut {
    const char* name;
    std::function<void()> leave;
  };
  const WayOut waysOut[] = {
      {"Game, Title", [this] { abandonGame(world(), GameState::Title); }},
      {"Game, New", [this] { stopGameKeepingScore(world()); }},
      {"the shutdown", [this] { enterHighScoreOfLeftGame(world()); }},
  };
  struct Case {
    GameState state;
    int stateTick;
    bool stored;
  };
  // The states lie on both sides of the tick at which the name is asked: one tick before it the
  // score is still owed, and one tick after it nothing more may be stored.
  const Case cases[] = {{GameState::GameOver, 1, true},
                        {GameState::GameOver, highScoreEntryTick - 1, true},
                        {GameState::GameOver, highScoreEntryTick + 1, false},
                        {GameState::Playing, 40, false}};
  for (const WayOut& way : waysOut) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.name) + " at tick " + std::to_string(c.stateTick));
      // Every round starts from the same table. Otherwise a second 650 would rank below the first,
      // at index 4, and the checks on index 3 would look at the wrong entry.
      world().highScores = tableOfScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
      store.saved.clear();
      window.recorder.clear();
      // A name left over from an earlier entry must not end up in the new one, which is expected
      // to be empty.
      setEnteredName(world(), "earlier");
      world().gameState = c.state;
      world().stateTick = c.stateTick;
      world().score = 650;
      world().waveNumber = 7;
      way.leave();
      EXPECT_TRUE(calls().empty());
      ASSERT_EQ(store.saved.size(), c.stored ? 1u : 0u);
      if (!c.stored) continue;
      EXPECT_EQ(world().highScores.entries[3].scoreValue, 650);
      EXPECT_EQ(world().highScores.entries[3].waveReached, 7);
      EXPECT_STREQ(world().highScores.entries[3].playerName, "");
      // Once only, whichever way out comes next.
      enterHighScoreOfLeftGame(world());
      EXPECT_EQ(store.saved.size(), 1u);
    }
  }
}

// The name is padded to 16 characters with two spaces on either side of it. CATWOMAN is therefore
// followed by 8 + 2 = 10 spaces, and an empty name leaves 20 between the score and the wave.
TEST_F(HighScoreRow, FormatsScoreNamePaddedTo16AndWave) {
  world().highScores = {};
  world().highScores.entries[2] = {12345, 50, "CATWOMAN"};
  EXPECT_EQ(highScoreRowText(world(), 2), "12345  CATWOMAN          (50)");
  EXPECT_EQ(highScoreRowText(world(), 3), "0                    (0)");
  world().highScores = {};
}

class HighScoreScreen : public ScreenTest {};

TEST_F(HighScoreScreen, ClearsTheWorldThenShowsTheTitleAndTenShrinkingRows) {
  world().highScores = tableOfScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  // Stands for whatever the previous screen left behind. It must be gone by the fifth tick, when
  // the title appears.
  makeObject<CenteredText>(world(), 107, "LEFT OVER", 0xFFFFFF, 0, 0x10000);
  enterState(world(), GameState::HighScores);
  runTicks(4);
  EXPECT_TRUE(calls().empty());
  runTicks(1);
  EXPECT_TRUE(objectsOf<CenteredText>(world()).empty());
  EXPECT_EQ(calls(), (std::vector<RecordingWindow::Call>{{RecordingWindow::PlaySound, 902}}));
  EXPECT_EQ(objectsOf<LargeSparkBurst>(world()).size(), 1u);
  FadingText* title = objectWithSegment<FadingText>(110);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->y, 800);
  EXPECT_EQ(title->scale, 0x10000);
  EXPECT_EQ(title->colour, 0xFFFFFFu);
  EXPECT_EQ(title->ticksLeft, 300 - 1);  // ticked once in the tick that made it

  // One row appears every five ticks, and not a tick sooner. The last one sits at y = 600 - 1350 =
  // -750 with scale 33000 and a lifetime of 200 ticks.
  for (int i = 0; i < 10; ++i) {
    runTicks(4);
    EXPECT_EQ(objectWithSegment<FadingText>(111 + i), nullptr) << i;
    runTicks(1);
    FadingText* row = objectWithSegment<FadingText>(111 + i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->y, 600 - 150 * i);
    EXPECT_EQ(row->scale, 51000 - 2000 * i);
    EXPECT_EQ(row->ticksLeft, 290 - 10 * i - 1);
    EXPECT_EQ(row->colour, sparklePalette[i]);
  }
  // By now 5 + 10 * 5 = 55 ticks have run. This goes on to tick 339, the last one on this screen,
  // and the next tick moves on to the introduction.
  runTicks(339 - 55);
  EXPECT_EQ(world().gameState, GameState::HighScores);
  runTicks(1);
  EXPECT_EQ(world().gameState, GameState::Intro);
}

}  // namespace
