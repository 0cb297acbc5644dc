// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction story: its script and lines, its pictures, its timeline, its view changes and
// what it leaves on the screen.
#include "screens/intro_story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/game_control.h"
#include "hostiles/dive_ship.h"
#include "hostiles/wave_parameters.h"
#include "screens/intro_lines.h"
#include "screens/intro_objects.h"
#include "tests/screens/attract_fixture.h"
#include "world/kept_objects.h"
#include "world/planet.h"
#include "world/shield.h"
#include "world/stroke_font.h"
#include "world/text_objects.h"

namespace {

bool inEveryOtherTickWindow(int32_t t) {
  return (640 < t && t < 670) || (672 < t && t < 724) || (840 < t && t < 880) || (886 < t && t < 926) ||
         (2100 < t && t < 2120) || (2140 < t && t < 2160);
}

TEST(IntroScript, HasEightyNineEntriesInTickOrderEachReachableAndAnEndEntry) {
  int32_t previous = 0;
  for (int i = 0; i < introScriptLength; ++i) {
    const ScreenScriptEntry& entry = introScript[i];
    ASSERT_NE(entry.action, nullptr) << i;
    // Strictly rising: the first entry of a tick is the only one, so none is shadowed.
    EXPECT_GT(entry.tick, previous) << i;
    EXPECT_LE(entry.tick, introLength) << i;
    EXPECT_FALSE(inEveryOtherTickWindow(entry.tick)) << entry.tick;
    EXPECT_NE(entry.tick, 672);
    EXPECT_NE(entry.tick, 886);
    previous = entry.tick;
  }
  EXPECT_EQ(introScript[introScriptLength].action, nullptr);
  EXPECT_EQ(introScript[introScriptLength - 1].tick, introLength);
}

TEST(IntroScript, EveryLineFitsTheFieldInGlyphsTheFontDraws) {
  for (const StoryLine& line : storyLines) {
    const std::string text = line.text;
    EXPECT_LE(text.size(), 51u) << text;
    for (unsigned char c : text) {
      // Anything else would silently come out as a blank.
      EXPECT_TRUE(c == ' ' || !strokeFont.glyphs[c].empty()) << text << " '" << c << "'";
    }
    const int32_t left = centeredTextX(line.text, line.scale);
    int32_t right = left;
    for (unsigned char c : text) right += penStep(c, line.scale);
    EXPECT_GE(left, -1000) << text;
    EXPECT_LE(right, 1000) << text;
  }
}

TEST(IntroScript, LinesAliveTogetherNeverShareASegment) {
  for (const StoryLine& a : storyLines) {
    EXPECT_GE(a.segmentId, 111);
    EXPECT_LE(a.segmentId, 114);
    for (const StoryLine& b : storyLines) {
      if (&a == &b || a.segmentId != b.segmentId || b.tick < a.tick) continue;
      // A line made at t with n ticks is marked dead at t + n and deleted in the next tick,
      // after that tick's script has run: a successor must come one tick later still.
      EXPECT_GE(b.tick, a.tick + a.ticksShown + 2) << a.text << " / " << b.text;
    }
  }
}

// ---- pictures

class IntroPictures : public AttractTest {
 protected:
  void SetUp() override {
    AttractTest::SetUp();
    enterState(world(), static_cast<GameState>(4));  // a value without a state: only the objects tick
  }
};

TEST_F(IntroPictures, EachDrawsItsShapeStillInItsColoursOnNoCollisionList) {
  struct Case {
    const char* name;
    std::function<GameObject*()> make;
    int32_t segment;
    int32_t radius;
    int32_t scale;
    std::set<uint32_t> colours;
  } cases[] = {
      {"logo", [this] { return makeObject<IntroLogo>(world(), 100, -50); }, 100, 0, 0x8000, {0xFF7F7F}},
      {"collector",
       [this] { return makeObject<IntroCollector>(world(), 100, -50); },
       17,
       80,
       0x10000,
       {0xFFFF00}},
      {"neighbour",
       [this] { return makeObject<IntroNeighbour>(world(), 100, -50); },
       16,
       80,
       0x10000,
       {0x007FFF, 0xFFBF00}},
      {"cat face",
       [this] { return makeObject<IntroCatFace>(world(), 100, -50); },
       109,
       0,
       0x10000,
       {0xBFBFBF}},
  };
  for (Case& c : cases) {
    surface().setColor(0x123456);  // whatever colour was left in force
    GameObject* picture = c.make();
    EXPECT_EQ(picture->segmentId, c.segment) << c.name;
    EXPECT_EQ(picture->radius, c.radius) << c.name;
    EXPECT_EQ(picture->matrix, (Matrix{c.scale, 0, 0, 0, c.scale, 0, 100, -50, 1})) << c.name;
    EXPECT_EQ(world().objectList, picture) << c.name;
    EXPECT_EQ(world().hostileList, nullptr) << c.name;
    EXPECT_EQ(world().defenseList, nullptr) << c.name;
    EXPECT_TRUE(picture->drawn) << c.name;
    std::set<uint32_t> seen;
    for (uint32_t p : surface().backBuffer())
      if (p) seen.insert(p);
    EXPECT_EQ(seen, c.colours) << c.name;
    const int lit = litPixels();

    runTicks(3);  // still pictures stay as they are
    EXPECT_EQ(litPixels(), lit) << c.name;
    world().repaintPending = true;
    runTicks(1);  // and come back by themselves after a repaint
    EXPECT_TRUE(picture->drawn) << c.name;
    EXPECT_EQ(litPixels(), lit) << c.name;

    delete picture;
    EXPECT_EQ(world().objectList, nullptr) << c.name;
    EXPECT_EQ(litPixels(), 0) << c.name;
  }
}

// ---- the story as it runs

class IntroStory : public AttractTest {
 protected:
  void SetUp() override {
    AttractTest::SetUp();
    // Whatever was there before: a zoomed and panned view, a world, wave values.
    Matrix view = surface().viewMatrix();
    view.m11 = view.m22 = 0x9000;
    view.m31 += 77;
    surface().setViewMatrix(view);
    makeObject<CenteredText>(world(), 107, "LEFT OVER", 0xFFFFFF, 0, 0x10000);
    makeObject<DiveShip>(world(), 1500, 0);
    world().waveNumber = 7;
    world().wave.speedLevel = 30;
    enterState(world(), GameState::Intro);
  }

  static Matrix normalView() { return viewTransformFor(5); }
  const Matrix& view() { return surface().viewMatrix(); }

  template <class T>
  std::vector<Point> placesOf() {
    std::vector<Point> places;
    for (T* t : objectsOf<T>(world())) places.push_back({t->x, t->y});
    return places;
  }
};

TEST_F(IntroStory, KeyTicksMakeAndRemoveWhatTheStoryNames) {
  const int32_t s = normalView().m11;
  using P = std::vector<Point>;
  const std::map<int32_t, std::function<void()>> checks = {
      {1,
       [&] {
         // The first tick starts the same way whatever was on the screen.
         EXPECT_EQ(world().objectList, nullptr);
         EXPECT_EQ(view(), normalView());
         EXPECT_EQ(world().waveNumber, 0);
         EXPECT_EQ(world().wave.speedLevel, 0);
       }},
      {2,
       [&] {
         ASSERT_EQ(objectsOf<IntroCatFace>(world()).size(), 1u);
         EXPECT_EQ(world().kept.introFace, objectsOf<IntroCatFace>(world())[0]);
         EXPECT_EQ(placesOf<IntroCatFace>(), (P{{0, 0}}));
       }},
      {19, [&] { EXPECT_EQ(objectWithSegment<FadingText>(111), nullptr); }},
      {20,
       [&] {
         FadingText* caption = objectWithSegment<FadingText>(111);
         ASSERT_NE(caption, nullptr);
         EXPECT_EQ(caption->y, 400);
         EXPECT_EQ(caption->scale, 0x10000);
         EXPECT_EQ(caption->colour, 0x00FFFFu);
         EXPECT_EQ(caption->ticksLeft, 94);
       }},
      {300,
       [&] {
         FadingText* hello = objectWithSegment<FadingText>(113);
         ASSERT_NE(hello, nullptr);
         EXPECT_EQ(hello->colour, 0xFF7F7Fu);
         EXPECT_EQ(hello->x, centeredTextX("HELLO", 0x8000));
       }},
      {500,
       [&] {
         ASSERT_NE(objectWithSegment<FadingText>(113), nullptr);
         EXPECT_EQ(objectWithSegment<FadingText>(113)->x, centeredTextX("MEOW", 0x8000));
       }},
      {669,
       [&] {
         // 15 zoom steps about the origin's pixel: about 7 % of the size.
         EXPECT_NEAR(double(view().m11) / s, 0.072, 0.001);
         EXPECT_EQ(view().m22, view().m11);
         EXPECT_EQ(view().m31, 250);
         EXPECT_EQ(view().m32, 250);
         EXPECT_NE(world().kept.introFace, nullptr);
       }},
      {670,
       [&] {
         EXPECT_EQ(world().kept.introFace, nullptr);
         EXPECT_TRUE(objectsOf<IntroCatFace>(world()).empty());
         Matrix closeUp = normalView();
         closeUp.m11 = closeUp.m22 = 90 * s;
         EXPECT_EQ(view(), closeUp);
         EXPECT_EQ(placesOf<Planet>(), (P{{-20, -40}}));
         EXPECT_EQ(world().kept.introPlanet, objectsOf<Planet>(world())[0]);
       }},
      {723,
       [&] {
         EXPECT_NEAR(double(view().m11) / s, 0.944, 0.001);
         EXPECT_EQ(view().m31, 250);
       }},
      {879, [&] { EXPECT_EQ(view().m31, 250 + 400); }},
      {882,
       [&] {
         EXPECT_EQ(world().kept.introPlanet, nullptr);
         EXPECT_TRUE(objectsOf<Planet>(world()).empty());
       }},
      {883,
       [&] {
         Matrix left = normalView();
         left.m31 -= 400;
         EXPECT_EQ(view(), left);
       }},
      {884,
       [&] {
         EXPECT_EQ(placesOf<IntroNeighbour>(), (P{{0, 0}}));
         EXPECT_EQ(world().kept.introNeighbour, objectsOf<IntroNeighbour>(world())[0]);
       }},
      {925, [&] { EXPECT_EQ(view(), normalView()); }},
      {1135,
       [&] {
         EXPECT_EQ(placesOf<Planet>(), (P{{700, 0}}));
         EXPECT_EQ(placesOf<IntroNeighbour>(), (P{{-700, 0}}));
         EXPECT_EQ(world().kept.introPlanet, objectsOf<Planet>(world())[0]);
         EXPECT_EQ(world().kept.introNeighbour, objectsOf<IntroNeighbour>(world())[0]);
       }},
      {1250,
       [&] {
         EXPECT_EQ(placesOf<IntroCollector>(), (P{{-700, 200}}));
         EXPECT_EQ(world().kept.introCollector, objectsOf<IntroCollector>(world())[0]);
       }},
      {2119,
       [&] {
         ASSERT_EQ(objectsOf<IntroLogo>(world()).size(), 10u);
         for (Point p : placesOf<IntroLogo>()) {
           EXPECT_TRUE(p.x >= 500 && p.x < 800 && p.y >= -150 && p.y < 150) << p.x << "," << p.y;
         }
       }},
      {2137,
       [&] {
         const P places = placesOf<IntroLogo>();
         ASSERT_EQ(places.size(), 15u);
         // Newest first: the trail from ZAVO to the neighbour, then the shower.
         EXPECT_EQ(P(places.begin(), places.begin() + 5),
                   (P{{-700, 100}, {-500, 150}, {-200, 100}, {100, 50}, {400, 0}}));
       }},
      {2159,
       [&] {
         const P places = placesOf<IntroLogo>();
         ASSERT_EQ(places.size(), 25u);
         for (int i = 0; i < 10; ++i) {
           Point p = places[i];
           EXPECT_TRUE(p.x >= -850 && p.x < -550 && p.y >= -150 && p.y < 150) << p.x << "," << p.y;
         }
       }},
      {2458,
       [&] {
         EXPECT_TRUE(objectsOf<IntroLogo>(world()).empty());
         EXPECT_TRUE(objectsOf<IntroCollector>(world()).empty());
         EXPECT_EQ(placesOf<Planet>(), (P{{700, 0}}));
         EXPECT_EQ(placesOf<IntroNeighbour>(), (P{{-700, 0}}));
         EXPECT_EQ(view(), normalView());
       }},
      {2630,
       [&] {
         ASSERT_EQ(objectsOf<DiveShip>(world()).size(), 1u);
         EXPECT_EQ(world().kept.introRobotShip, objectsOf<DiveShip>(world())[0]);
         EXPECT_EQ(world().kept.introRobotShip->x,
                   -600 + 8);  // it flew its first step in the tick it was made
       }},
      {2727,
       [&] {
         EXPECT_EQ((Point{world().kept.introRobotShip->x, world().kept.introRobotShip->y}), (Point{184, 0}));
       }},
      {2728,
       [&] {
         EXPECT_EQ(world().kept.introRobotShip, nullptr);
         EXPECT_TRUE(objectsOf<DiveShip>(world()).empty());
       }},
      {2827,
       [&] {
         EXPECT_EQ((Point{world().kept.introRobotShip->x, world().kept.introRobotShip->y}), (Point{184, 0}));
       }},
      {2927,
       [&] {
         EXPECT_EQ((Point{world().kept.introRobotShip->x, world().kept.introRobotShip->y}), (Point{184, 0}));
       }},
      {2928, [&] { EXPECT_TRUE(objectsOf<DiveShip>(world()).empty()); }},
      {2965,
       [&] {
         ASSERT_NE(world().kept.shieldObject, nullptr);
         EXPECT_EQ((Point{world().kept.shieldObject->x, world().kept.shieldObject->y}), (Point{700, 0}));
         EXPECT_TRUE(world().kept.shieldObject->drawn);
         EXPECT_EQ(world().kept.shieldObject->colour, 0xFFFFFFu);
         EXPECT_EQ(world().kept.shieldPercentText, nullptr);
       }},
      {3530,
       [&] {
         EXPECT_EQ(world().objectList, nullptr);  // the field is empty
         EXPECT_EQ(world().kept.shieldObject, nullptr);
         EXPECT_EQ(world().kept.introPlanet, nullptr);
         EXPECT_EQ(world().kept.introNeighbour, nullptr);
       }},
      {3550, [&] { EXPECT_NE(objectWithSegment<FadingText>(111), nullptr); }},
      {4735, [&] { EXPECT_NE(objectWithSegment<FadingText>(114), nullptr); }},
      {introLength - 1, [&] { EXPECT_EQ(world().gameState, GameState::Intro); }},
      {introLength,
       [&] {
         EXPECT_EQ(world().gameState, GameState::Title);
         EXPECT_EQ(world().stateTick, 0);
         EXPECT_EQ(world().objectList, nullptr);
       }},
  };
  for (int32_t t = 1; t <= introLength; ++t) {
    tickPainting();
    ASSERT_EQ(world().stateTick, world().gameState == GameState::Intro ? t : 0);
    if (auto check = checks.find(t); check != checks.end()) {
      SCOPED_TRACE("tick " + std::to_string(t));
      check->second();
    }
  }
}

TEST_F(IntroStory, ChangesTheViewOnlyAtItsZoomPanAndResetStepsAndAsksForARepaintEachTime) {
  std::vector<int32_t> viewChanges;
  std::vector<int32_t> repaintRequests;
  for (int32_t t = 1; t <= introLength; ++t) {
    const Matrix before = view();
    const int invalidations = window.recorder.invalidations();
    tickPainting();
    if (!(view() == before)) viewChanges.push_back(t);
    const int asked = window.recorder.invalidations() - invalidations;
    if (asked) repaintRequests.push_back(t);
    EXPECT_LE(asked, 1) << t;
  }
  std::vector<int32_t> zoomsAndPans;
  for (int32_t t = 641; t <= 669; t += 2) zoomsAndPans.push_back(t);
  for (int32_t t = 673; t <= 723; t += 2) zoomsAndPans.push_back(t);
  for (int32_t t = 841; t <= 879; t += 2) zoomsAndPans.push_back(t);
  for (int32_t t = 887; t <= 925; t += 2) zoomsAndPans.push_back(t);
  ASSERT_EQ(zoomsAndPans.size(), 41u + 40u);

  std::vector<int32_t> expectedChanges = zoomsAndPans;
  // Tick 1 undoes the fixture's view; 670 closes in on ZAVO; 883 moves left of the centre. The
  // resets of 1135 and 2458 find the view normal already.
  for (int32_t t : {1, 670, 883}) expectedChanges.push_back(t);
  std::sort(expectedChanges.begin(), expectedChanges.end());
  EXPECT_EQ(viewChanges, expectedChanges);

  std::vector<int32_t> expectedRequests = zoomsAndPans;
  for (int32_t t : {1, 670, 883, 1135, 2458}) expectedRequests.push_back(t);
  std::sort(expectedRequests.begin(), expectedRequests.end());
  EXPECT_EQ(repaintRequests, expectedRequests);
}

TEST_F(IntroStory, TheScreenHoldsOnlyTheLiveObjectsWheneverTheViewStandsStill) {
  int checked = 0;
  for (int32_t t = 1; t <= introLength; ++t) {
    const Matrix before = view();
    tickPainting();
    // After a view change the old images wait for the repaint that the next tick makes.
    if (!(view() == before)) continue;
    ASSERT_TRUE(onlyLiveObjectsDrawn()) << "tick " << t;
    ++checked;
  }
  EXPECT_EQ(checked, introLength - 84);
  EXPECT_EQ(litPixels(), 0);  // the story ends on an empty field
}

// The slots point into the world; a world cleared from outside the story (a new game, a screen
// chosen from the menu, the shutdown) must not leave them pointing at deleted objects.
TEST_F(IntroStory, ClearingTheWorldMidStoryForgetsEverySlot) {
  struct Way {
    const char* name;
    std::function<void()> clear;
  };
  for (const Way& way : {Way{"new game",
                             [this] {
                               stopGame(world());
                               startGame(world(), 0, 100);
                             }},
                         Way{"title", [this] { abandonGame(world(), GameState::Title); }},
                         Way{"shutdown", [this] { stopGame(world()); }}}) {
    SCOPED_TRACE(way.name);
    enterState(world(), GameState::Intro);
    runPainting(2700);  // both planets and a robot ship are in place
    ASSERT_NE(world().kept.introPlanet, nullptr);
    ASSERT_NE(world().kept.introRobotShip, nullptr);
    way.clear();
    for (GameObject* slot : {world().kept.introFace, world().kept.introPlanet, world().kept.introNeighbour,
                             world().kept.introCollector, world().kept.introRobotShip})
      EXPECT_EQ(slot, nullptr);
    clearWorld(world());
  }
}

TEST_F(IntroStory, ChoosingTheIntroductionAgainMidStoryStartsItAfreshAndRunsToTheTitle) {
  runPainting(2700);  // a robot ship is in flight, the planets and their slots are filled
  ASSERT_NE(world().kept.introRobotShip, nullptr);
  abandonGame(world(), GameState::Intro);
  EXPECT_EQ(world().objectList, nullptr);
  for (int32_t t = 1; t <= introLength; ++t) {
    tickPainting();
    if (t == 2) {
      EXPECT_EQ(objectsOf<IntroCatFace>(world()).size(), 1u);
    }
    if (t == 3530) {
      EXPECT_EQ(world().objectList, nullptr);
    }
  }
  EXPECT_EQ(world().gameState, GameState::Title);
  EXPECT_TRUE(onlyLiveObjectsDrawn());
}

// The story's four slots are kept pointers like the others: leaving the story mid-way, for a
// screen or for a game, must not leave them pointing at objects the clear deleted (the soak found
// introPlanet still set after New during the story).
TEST_F(IntroStory, LeavingTheStoryMidWayForgetsItsSlots) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Title", [this] { abandonGame(world(), GameState::Title); }},
      {"High scores", [this] { abandonGame(world(), GameState::HighScores); }},
      {"New",
       [this] {
         stopGame(world());
         startGame(world(), 0, 100);
       }},
  };
  for (const auto& [way, leave] : ways) {
    enterState(world(), GameState::Intro);
    runPainting(2700);  // the planets, the neighbour and the robot ship are in their slots
    ASSERT_NE(world().kept.introPlanet, nullptr) << way;
    ASSERT_NE(world().kept.introRobotShip, nullptr) << way;
    leave();
    EXPECT_EQ(world().kept.introPlanet, nullptr) << way;
    EXPECT_EQ(world().kept.introNeighbour, nullptr) << way;
    EXPECT_EQ(world().kept.introCollector, nullptr) << way;
    EXPECT_EQ(world().kept.introRobotShip, nullptr) << way;
  }
}

}  // namespace
