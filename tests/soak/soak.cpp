// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Plays whole games headless for as many ticks as asked, with a scripted player and random menu
// commands, and checks after every game's end that nothing of it is left behind.
//
// Usage: soak [--ticks N] [--seed S]. Exits 0 when every check held; 1, naming the tick, the
// seed and the check, at the first that did not. Built with TIBBON_SANITIZE, any memory or
// undefined-behaviour fault on the way ends it with the sanitizer's report.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <unordered_set>

#include "core/game.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "core/restart_game.h"
#include "hostiles/hostile_count.h"
#include "platform/game_window.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/high_scores.h"
#include "screens/restart_code.h"
#include "screens/wave_flow.h"
#include "tools/wave_scene.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/kept_objects.h"
#include "world/shield.h"
#include "world/status_display.h"

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the soak is one run of this program, and
// every step of it reads these: the window size as the window-size command stores it for the profile, what
// the run was asked for, what it counted and its random draws.
int storedWindowSize = 5;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

struct Options {
  long ticks = 1'000'000;
  uint32_t seed = 0x50A4;
};

struct Figures {
  long ticks = 0;
  long heldSteps = 0;
  int gamesStarted = 0;
  int gamesOver = 0;
  int gamesEndedByCommand = 0;
  int victories = 0;
  int highScoresEntered = 0;
  int highestWave = 0;
  int restarts = 0;
  int abandons = 0;
  int pauses = 0;
  int holds = 0;
  int resizes = 0;
  int randomClicks = 0;
  long shots = 0;
};

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
Options options;
Figures figures;
std::mt19937 chance;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

bool oneIn(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(chance) == 0; }
int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(chance); }

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "soak: FAILED at tick %ld (seed %u): %s\n", figures.ticks, options.seed, what.c_str());
  std::exit(1);
}

// The user-interface thread as far as the game asks anything of it: the name dialog is answered
// at once, a paint request is served after the tick, and an error box is a failure, since with
// one thread every wait for the mutex is granted.
class SoakWindow final : public GameWindow {
 public:
  explicit SoakWindow(World& w) : world_(w) { w.surface().showIn(this); }
  ~SoakWindow() override { world_.surface().showIn(nullptr); }

  void playSound(SoundId) override {}
  void showHelp() override {}
  void askHighScoreName() override {
    static const char* const names[] = {"ZAVO", "a tibbon", "Quenmar 50%", "", "123456789012345678", "?!#"};
    setEnteredName(world_, names[between(0, 5)]);
    ++figures.highScoresEntered;
    world_.dialogDoneEvent.post();
  }
  void enablePause(bool) override {}
  void invalidate() override { paintAsked = true; }
  void showError(const std::string& text) override { fail("error box \"" + text + "\""); }

  // The repaint: a held game's scene is drawn by the window itself, as the shell does.
  void servePaint() {
    if (!paintAsked) return;
    paintAsked = false;
    if (world_.holdCount > 0) {
      world_.surface().fillBlack();
      drawAllObjects(world_);
      world_.surface().present();
    }
    world_.repaintPending = true;
  }

 private:
  World& world_;
  bool paintAsked = false;
};

// The lists link only live objects, each once, and the blast count is the blasts that exist.
void checkLists(World& w) {
  std::unordered_set<const GameObject*> objects;
  int blasts = 0;
  for (GameObject* obj = w.objectList; obj; obj = obj->nextObject) {
    if (!objects.insert(obj).second) fail("an object is twice on objectList");
    if (dynamic_cast<Blast*>(obj)) ++blasts;
  }
  if (blasts != w.liveBlasts)
    fail("liveBlasts is " + std::to_string(w.liveBlasts) + " with " + std::to_string(blasts));
  if (blasts > 4) fail("more than four blasts");
  for (GameObject* h = w.hostileList; h; h = h->nextInGroup)
    if (!objects.count(h) || !h->inHostileList)
      fail("hostileList holds an object that is not a live hostile");
  for (GameObject* d = w.defenseList; d; d = d->nextInGroup)
    if (!objects.count(d) || !d->inDefenseList)
      fail("defenseList holds an object that is not a live defender");
}

// After a world clear: no object, no list entry, no count and no kept pointer is left.
void checkCleared(World& w, const char* when) {
  const std::string after = std::string(" after ") + when;
  if (w.objectList || w.hostileList || w.defenseList) fail("an object list is not empty" + after);
  if (w.liveBlasts != 0) fail("liveBlasts is " + std::to_string(w.liveBlasts) + after);
  if (w.liveHostileCount != 0) fail("liveHostileCount is " + std::to_string(w.liveHostileCount) + after);
  const struct {
    const char* name;
    const GameObject* pointer;
  } kept[] = {{"shieldObject", w.kept.shieldObject},
              {"shieldPercentText", w.kept.shieldPercentText},
              {"waveNumberText", w.kept.waveNumberText},
              {"scoreNumberText", w.kept.scoreNumberText},
              {"pausedText", w.kept.pausedText},
              {"resumeText", w.kept.resumeText},
              {"restartCaptionText", w.kept.restartCaptionText},
              {"restartCodeText", w.kept.restartCodeText},
              {"clickPromptText", w.kept.clickPromptText},
              {"introFace", w.kept.introFace},
              {"introPlanet", w.kept.introPlanet},
              {"introNeighbour", w.kept.introNeighbour},
              {"introCollector", w.kept.introCollector},
              {"introRobotShip", w.kept.introRobotShip}};
  for (const auto& k : kept)
    if (k.pointer) fail(std::string(k.name) + " still points at an object" + after);
}

// New and Restart clear the world first, whatever screen or game it holds.
void clearForCommand(World& w, const char* command) {
  const bool wasInGame = isGameScreen(w.gameState);
  if (!stopGame(w)) fail("the game did not stop");
  checkCleared(w, command);
  figures.gamesEndedByCommand += wasInGame;
}

void newGame(World& w) {
  clearForCommand(w, "New");
  startGame(w, 0, 100);
  ++figures.gamesStarted;
}

void restartFromCode(World& w) {
  char code[7];
  encodeRestartCode(between(0, 60), between(0, 130), code);
  if (oneIn(4)) code[between(0, 5)] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"[between(0, 31)];
  const uint32_t result = decodeRestartCode(code);
  if (result == 0) return;  // the dialog refuses it and stays open; Cancel follows
  clearForCommand(w, "Restart");
  if (restartGameFrom(w, result)) fail("the restart asked the window to quit");
  ++figures.restarts;
  ++figures.gamesStarted;
}

void abandonToScreen(World& w) {
  static const GameState screens[] = {GameState::Title, GameState::HighScores, GameState::Intro};
  const bool wasInGame = isGameScreen(w.gameState);
  abandonGame(w, screens[between(0, 2)]);
  checkCleared(w, "abandoning to a screen");
  figures.gamesEndedByCommand += wasInGame;
  ++figures.abandons;
}

void resizeWindow(World& w) {
  // What the window-size commands do; a stored size outside 4..9 is clamped first.
  storedWindowSize = clampWindowSize(between(3, 10));
  GameLock lock(w.gameMutex, GameLock::holdLimit);
  if (!lock) fail("the mutex was not granted for a resize");
  resizePlayfield(w.surface(), storedWindowSize);
  ++figures.resizes;
}

Point pixelOf(const Surface& surface, int32_t x, int32_t y) {
  return transformPoint(surface.viewMatrix(), Point{x, y});
}

// A player of a given skill: how often a shot goes off at the nearest hostile, how far it misses,
// and how soon the planet is clicked once the restart code is shown.
struct Player {
  int shotOneIn = 3;
  int missPixels = 4;
  int clickDelay = 20;
  int waiting = 0;

  void newSkill() {
    shotOneIn = between(1, 12);
    missPixels = between(0, 30);
    clickDelay = between(5, 200);
  }

  void play(World& w) {
    if (w.gameState == GameState::Playing) {
      if (!oneIn(static_cast<uint32_t>(shotOneIn))) return;
      if (const auto target = nearestHostileInWindow(w)) {
        const Point p = pixelOf(w.surface(), target->x, target->y);
        fireBlast(w, {p.x + between(-missPixels, missPixels), p.y + between(-missPixels, missPixels)});
        ++figures.shots;
      }
    } else if (w.kept.clickPromptText) {
      if (++waiting < clickDelay) return;
      waiting = 0;
      const Point p = pixelOf(w.surface(), 0, 0);
      clickOnWorld(w, {p.x + between(-3, 3), p.y + between(-3, 3)});
    }
  }
};

struct Holds {
  bool deactivated = false;  // the window lost activation to another application
  bool minimised = false;
  long until = 0;

  void maybeTake(World& w, long step) {
    if (deactivated || minimised || !oneIn(4000)) return;
    bool& which = oneIn(2) ? deactivated : minimised;
    which = holdGame(w);
    if (!which) fail("a hold was not granted");
    until = step + between(1, 300);
    ++figures.holds;
  }
  void maybeRelease(World& w, long step) {
    if ((deactivated || minimised) && step >= until) {
      releaseGame(w);
      deactivated = minimised = false;
    }
  }
};

void parseOptions(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--ticks") == 0)
      options.ticks = std::strtol(argv[i + 1], nullptr, 10);
    else if (std::strcmp(argv[i], "--seed") == 0)
      options.seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 0));
    else
      break;
  }
  if (options.ticks <= 0) {
    std::fprintf(stderr, "usage: soak [--ticks N] [--seed S]\n");
    std::exit(2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  parseOptions(argc, argv);
  chance.seed(options.seed);
  Game game;
  World& w = game.world();
  SoakWindow window(w);
  prepareSurface(w, 5);
  storedWindowSize = 5;
  w.randomSeed = options.seed;
  enterState(w, GameState::Title);

  Player player;
  Holds holds;
  long step = 0;  // ticks of the timer, held or not
  GameState before = w.gameState;
  const auto start = std::chrono::steady_clock::now();

  while (figures.ticks < options.ticks) {
    ++step;
    // The menu, about as often as a restless player uses it.
    if (isGameScreen(w.gameState) ? oneIn(30000) : oneIn(1500)) {
      newGame(w);
      player.newSkill();
    } else if (oneIn(25000)) {
      restartFromCode(w);
      player.newSkill();
    } else if (oneIn(40000)) {
      abandonToScreen(w);
    } else if (oneIn(5000) || (w.paused && oneIn(200))) {
      togglePause(w);
      figures.pauses += w.paused;
    } else if (oneIn(15000)) {
      resizeWindow(w);
    } else if (oneIn(60)) {
      const int side = w.surface().width();
      const Point p{between(-5, side + 5), between(-5, side + 7)};
      fireBlast(w, p);
      clickOnWorld(w, p);
      ++figures.randomClicks;
    }
    holds.maybeTake(w, step);
    holds.maybeRelease(w, step);
    window.servePaint();

    // The game thread stands still while the game is held.
    if (w.holdCount > 0) {
      if (!w.paused && !holds.deactivated && !holds.minimised) fail("the game is held by nobody");
      ++figures.heldSteps;
      continue;
    }
    player.play(w);
    runGameTick(w);
    ++figures.ticks;
    window.servePaint();
    checkLists(w);

    if (w.gameState == GameState::Victory && before != GameState::Victory) ++figures.victories;
    if (isGameScreen(w.gameState) && w.waveNumber > figures.highestWave) figures.highestWave = w.waveNumber;
    if (before == GameState::GameOver && w.gameState == GameState::Title) {
      // The game-over screen has swept every hostile; the title's first tick clears the rest,
      // which is done here first so that the clear can be looked at.
      if (w.hostileList || w.liveHostileCount != 0) fail("hostiles outlived the game-over screen");
      if (!stopGame(w)) fail("the world was not cleared for the title");
      checkCleared(w, "the game-over screen");
      ++figures.gamesOver;
    }
    before = w.gameState;
  }

  if (w.paused) endPause(w);
  holds.maybeRelease(w, step + 1000);
  abandonGame(w, GameState::Title);
  checkCleared(w, "the end of the soak");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "soak: %ld ticks (%ld held steps) in %.1f s, seed %u: %d games started, %d ended by game over "
      "(%d won), %d by a command; highest wave %d; %d high scores entered; %ld shots, %d random "
      "clicks, %d restarts, %d abandons, %d pauses, %d holds, %d resizes; every check held\n",
      figures.ticks, figures.heldSteps, seconds, options.seed, figures.gamesStarted, figures.gamesOver,
      figures.victories, figures.gamesEndedByCommand, figures.highestWave, figures.highScoresEntered,
      figures.shots, figures.randomClicks, figures.restarts, figures.abandons, figures.pauses, figures.holds,
      figures.resizes);
  return 0;
}
