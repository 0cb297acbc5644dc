// The dive ship's straight course at the planet.
#include "hostiles/dive_ship.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"
#include "world/spark_burst.h"

DiveShip::DiveShip(int32_t x, int32_t y)
    : Hostile(segmentOf(ShapeId::Dart), x, y, 20, toughnessLevel / 2, 1),
      exactX(exactUnits(x)),
      exactY(exactUnits(y)),
      speed(atMost(speedLevel / 2 + 8, 60)) {
  heading = directionToPlanet(x, y);
  rotation = rotationFromHeading(heading);
  const Velocity v = velocityFromHeading(heading, speed);
  velocityX = v.x;
  velocityY = v.y;
  points = 2 * strength;
  draw();
  addToHostileList(this);
}

DiveShip::~DiveShip() { retire(); }

void DiveShip::tick() {
  eraseIfDrawn();
  moveBy(exactX, exactY, velocityX, velocityY);
  if (leaveIfOutsideField()) return;
  draw();
}

void DiveShip::draw() { drawTurned(rotation); }

void DiveShip::collide(GameObject*) { destroyWithBurst<SmallSparkBurst>(); }
