// The missile: a straight flight at the planet from where it was fired, not counted as launched.
#include "hostiles/missile.h"

#include "hostiles/course.h"
#include "hostiles/sounds.h"
#include "hostiles/wave_parameters.h"
#include "platform/game_window.h"
#include "platform/messages.h"
#include "render/shape_library.h"
#include "world/game_object.h"
#include "world/spark_burst.h"

Missile::Missile(int32_t x, int32_t y)
    : Hostile(segmentOf(ShapeId::Asterisk), x, y, 20, toughnessLevel / 49, 1),
      exactX(exactUnits(x)),
      exactY(exactUnits(y)) {
  heading = directionToPlanet(x, y);
  const Velocity v = velocityFromHeading(heading, speed);
  velocityX = v.x;
  velocityY = v.y;
  draw();
  addToHostileList(this);
  points = strength;
}

Missile::~Missile() { retire(); }

void Missile::tick() {
  eraseIfDrawn();
  moveBy(exactX, exactY, velocityX, velocityY);
  if (leaveIfOutsideField()) return;
  draw();
}

void Missile::draw() {
  // Each fresh image takes a new random angle, so the asterisk flickers as it flies.
  drawTurned(drawn ? 0 : static_cast<int32_t>(gameRandom(360)) * degree);
}

void Missile::collide(GameObject*) { destroyWithBurst<SmallSparkBurst>(); }

void fireMissile(const GameObject& firer) {
  gameWindow().postMessage(WM_PLAYSOUND, soundMissileLaunch);
  (void)new (std::nothrow) Missile(firer.x, firer.y);
}
