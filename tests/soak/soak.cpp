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
  SoakWindow() { setGameWindow(this); }
  ~SoakWindow() override { setGameWindow(nullptr); }

  void playSound(SoundId) override {}
  void showHelp() override {}
  void askHighScoreName() override {
    static const char* const names[] = {"ZAVO", "a tibbon", "Quenmar 50%", "", "123456789012345678", "?!#"};
    setEnteredName(world(), names[between(0, 5)]);
    ++figures.highScoresEntered;
    world().dialogDoneEvent.post();
  }
  void enablePause(bool) override {}
  void invalidate() override { paintAsked = true; }
  void showError(const std::string& text) override { fail("error box \"" + text + "\""); }

  // The repaint: a held game's scene is drawn by the window itself, as the shell does.
  void servePaint() {
    if (!paintAsked) return;
    paintAsked = false;
    if (world().holdCount > 0) {
      gameSurface().fillBlack();
      drawAllObjects(world());
      gameSurface().present();
    }
    world().repaintPending = true;
  }

 private:
  bool paintAsked = false;
};

// The lists link only live objects, each once, and the blast count is the blasts that exist.
void checkLists() {
  std::unordered_set<const GameObject*> objects;
  int blasts = 0;
  for (GameObject* obj = world().objectList; obj; obj = obj->nextObject) {
    if (!objects.insert(obj).second) fail("an object is twice on objectList");
    if (dynamic_cast<Blast*>(obj)) ++blasts;
  }
  if (blasts != world().liveBlasts)
    fail("liveBlasts is " + std::to_string(world().liveBlasts) + " with " + std::to_string(blasts));
  if (blasts > 4) fail("more than four blasts");
  for (GameObject* h = world().hostileList; h; h = h->nextInGroup)
    if (!objects.count(h) || !h->inHostileList)
      fail("hostileList holds an object that is not a live hostile");
  for (GameObject* d = world().defenseList; d; d = d->nextInGroup)
    if (!objects.count(d) || !d->inDefenseList)
      fail("defenseList holds an object that is not a live defender");
}

// After a world clear: no object, no list entry, no count and no kept pointer is left.
void checkCleared(const char* when) {
  const std::string after = std::string(" after ") + when;
  if (world().objectList || world().hostileList || world().defenseList)
    fail("an object list is not empty" + after);
  if (world().liveBlasts != 0) fail("liveBlasts is " + std::to_string(world().liveBlasts) + after);
  if (world().liveHostileCount != 0)
    fail("liveHostileCount is " + std::to_string(world().liveHostileCount) + after);
  const struct {
    const char* name;
    const GameObject* pointer;
  } kept[] = {{"shieldObject", world().kept.shieldObject},
              {"shieldPercentText", world().kept.shieldPercentText},
              {"waveNumberText", world().kept.waveNumberText},
              {"scoreNumberText", world().kept.scoreNumberText},
              {"pausedText", world().kept.pausedText},
              {"resumeText", world().kept.resumeText},
              {"restartCaptionText", world().kept.restartCaptionText},
              {"restartCodeText", world().kept.restartCodeText},
              {"clickPromptText", world().kept.clickPromptText},
              {"introFace", world().kept.introFace},
              {"introPlanet", world().kept.introPlanet},
              {"introNeighbour", world().kept.introNeighbour},
              {"introCollector", world().kept.introCollector},
              {"introRobotShip", world().kept.introRobotShip}};
  for (const auto& k : kept)
    if (k.pointer) fail(std::string(k.name) + " still points at an object" + after);
}

// New and Restart clear the world first, whatever screen or game it holds.
void clearForCommand(const char* command) {
  const bool wasInGame = isGameScreen(world().gameState);
  if (!stopGame(world())) fail("the game did not stop");
  checkCleared(command);
  figures.gamesEndedByCommand += wasInGame;
}

void newGame() {
  clearForCommand("New");
  startGame(world(), 0, 100);
  ++figures.gamesStarted;
}

void restartFromCode() {
  char code[7];
  encodeRestartCode(between(0, 60), between(0, 130), code);
  if (oneIn(4)) code[between(0, 5)] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"[between(0, 31)];
  const uint32_t result = decodeRestartCode(code);
  if (result == 0) return;  // the dialog refuses it and stays open; Cancel follows
  clearForCommand("Restart");
  if (restartGameFrom(world(), result)) fail("the restart asked the window to quit");
  ++figures.restarts;
  ++figures.gamesStarted;
}

void abandonToScreen() {
  static const GameState screens[] = {GameState::Title, GameState::HighScores, GameState::Intro};
  const bool wasInGame = isGameScreen(world().gameState);
  abandonGame(world(), screens[between(0, 2)]);
  checkCleared("abandoning to a screen");
  figures.gamesEndedByCommand += wasInGame;
  ++figures.abandons;
}

void resizeWindow() {
  // What the window-size commands do; a stored size outside 4..9 is clamped first.
  storedWindowSize = clampWindowSize(between(3, 10));
  GameLock lock(world().gameMutex, GameLock::holdLimit);
  if (!lock) fail("the mutex was not granted for a resize");
  resizePlayfield(gameSurface(), storedWindowSize);
  ++figures.resizes;
}

Point pixelOf(int32_t x, int32_t y) { return transformPoint(gameSurface().viewMatrix(), Point{x, y}); }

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

  void play() {
    if (world().gameState == GameState::Playing) {
      if (!oneIn(static_cast<uint32_t>(shotOneIn))) return;
      if (const auto target = nearestHostileInWindow()) {
        const Point p = pixelOf(target->x, target->y);
        fireBlast(world(), {p.x + between(-missPixels, missPixels), p.y + between(-missPixels, missPixels)});
        ++figures.shots;
      }
    } else if (world().kept.clickPromptText) {
      if (++waiting < clickDelay) return;
      waiting = 0;
      const Point p = pixelOf(0, 0);
      clickOnWorld(world(), {p.x + between(-3, 3), p.y + between(-3, 3)});
    }
  }
};

struct Holds {
  bool deactivated = false;  // the window lost activation to another application
  bool minimised = false;
  long until = 0;

  void maybeTake(long step) {
    if (deactivated || minimised || !oneIn(4000)) return;
    bool& which = oneIn(2) ? deactivated : minimised;
    which = holdGame(world());
    if (!which) fail("a hold was not granted");
    until = step + between(1, 300);
    ++figures.holds;
  }
  void maybeRelease(long step) {
    if ((deactivated || minimised) && step >= until) {
      releaseGame(world());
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
  SoakWindow window;
  prepareSurface(5);
  storedWindowSize = 5;
  world().randomSeed = options.seed;
  enterState(world(), GameState::Title);

  Player player;
  Holds holds;
  long step = 0;  // ticks of the timer, held or not
  GameState before = world().gameState;
  const auto start = std::chrono::steady_clock::now();

  while (figures.ticks < options.ticks) {
    ++step;
    // The menu, about as often as a restless player uses it.
    if (isGameScreen(world().gameState) ? oneIn(30000) : oneIn(1500)) {
      newGame();
      player.newSkill();
    } else if (oneIn(25000)) {
      restartFromCode();
      player.newSkill();
    } else if (oneIn(40000)) {
      abandonToScreen();
    } else if (oneIn(5000) || (world().paused && oneIn(200))) {
      togglePause(world());
      figures.pauses += world().paused;
    } else if (oneIn(15000)) {
      resizeWindow();
    } else if (oneIn(60)) {
      const int side = gameSurface().width();
      const Point p{between(-5, side + 5), between(-5, side + 7)};
      fireBlast(world(), p);
      clickOnWorld(world(), p);
      ++figures.randomClicks;
    }
    holds.maybeTake(step);
    holds.maybeRelease(step);
    window.servePaint();

    // The game thread stands still while the game is held.
    if (world().holdCount > 0) {
      if (!world().paused && !holds.deactivated && !holds.minimised) fail("the game is held by nobody");
      ++figures.heldSteps;
      continue;
    }
    player.play();
    runGameTick(world());
    ++figures.ticks;
    window.servePaint();
    checkLists();

    if (world().gameState == GameState::Victory && before != GameState::Victory) ++figures.victories;
    if (isGameScreen(world().gameState) && world().waveNumber > figures.highestWave)
      figures.highestWave = world().waveNumber;
    if (before == GameState::GameOver && world().gameState == GameState::Title) {
      // The game-over screen has swept every hostile; the title's first tick clears the rest,
      // which is done here first so that the clear can be looked at.
      if (world().hostileList || world().liveHostileCount != 0)
        fail("hostiles outlived the game-over screen");
      if (!stopGame(world())) fail("the world was not cleared for the title");
      checkCleared("the game-over screen");
      ++figures.gamesOver;
    }
    before = world().gameState;
  }

  if (world().paused) endPause(world());
  holds.maybeRelease(step + 1000);
  abandonGame(world(), GameState::Title);
  checkCleared("the end of the soak");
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
