// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The part every hostile kind shares: the turned or plain draw, destruction with a burst,
// removal at the field's edge, and when firing is allowed.
#pragma once

#include <cstdint>
#include <new>

#include "world/game_object.h"
#include "world/spark_burst.h"

class Hostile : public GameObject {
 public:
  static constexpr ObjectGroup listGroup = ObjectGroup::Hostile;
  // Every kind but the asteroid and the energy pack: destroyed with a small burst.
  void collide(GameObject* other) override;

 protected:
  using GameObject::GameObject;

  // A fresh image is turned `rotation` (16.16 degrees) counter-clockwise about the shape's
  // centre and moved to (x, y); an erase repeats the stored transform.
  void drawTurned(int32_t rotation);
  // A fresh image is moved to (x, y) without turning.
  void drawPlaced();

  // The reaction to being destroyed: dead, and a burst where it stood. Nothing of `other`
  // is used, so the game-over screen's null partner destroys it the same way.
  template <class Burst>
  void destroyWithBurst() {
    dead = true;
    makeObject<Burst>(world(), x, y);
  }

  // One tick along the course: the 16.16 position moves by the velocity and the whole-unit
  // position follows it, rounding toward minus infinity.
  void moveBy(int32_t& exactX, int32_t& exactY, int32_t velocityX, int32_t velocityY);

  // Beyond the field the object is finished without a burst and without being drawn again.
  bool leaveIfOutsideField();
};

// Strafers, swoop ships and snipers fire only in play and on the title screen.
bool firingStateForShips(const World& w);
