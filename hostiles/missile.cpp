// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The missile: a straight flight at the planet from where it was fired, not counted as launched.
#include "hostiles/missile.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "platform/game_window.h"
#include "render/shape_library.h"

namespace {

constexpr int32_t missileSpeed = 20;

}  // namespace

Missile::Missile(World& w, int32_t startX, int32_t startY)
    : StraightFlyer(w, segmentOf(missileKind.shape), startX, startY, w.wave.toughnessLevel / 49,
                    missileSpeed) {
  draw();
  points = strength;
}

Missile::~Missile() { retire(); }

void Missile::draw() {
  // Each fresh image takes a new random angle, so the asterisk flickers as it flies.
  drawTurned(drawn ? 0 : static_cast<int32_t>(gameRandom(world(), 360)) * degree);
}

void fireMissile(const GameObject& firer) {
  firer.world().window().playSound(SoundId::MissileLaunch);
  makeObject<Missile>(firer.world(), firer.x, firer.y);
}

const HostileKind missileKind = {
    "Missile",
    ShapeId::Asterisk,
    [](World& w, int32_t x, int32_t y) -> GameObject* { return makeObject<Missile>(w, x, y); },
    {},  // never launched: only ever fired by other hostiles
};
