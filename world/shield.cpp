// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shield: a ring in a grey that shows its strength, with its percentage at the top right.
#include "world/shield.h"

#include <cstdio>
#include <new>

#include "platform/game_window.h"
#include "render/shape_library.h"
#include "world/game_state.h"
#include "world/kept_objects.h"
#include "world/text_objects.h"

namespace {

constexpr int32_t shieldRadius = 140;
constexpr int32_t changed = 2;  // the change mark in `phase`: renew the image and the text
constexpr int32_t steady = 1;
constexpr int32_t percentSegment = segmentOf(TextSegment::ShieldPercent);

void renewPercentText(World& w, int32_t strength) {
  deleteKeptObject(w.kept.shieldPercentText);
  // The introduction's shield is a picture of the story and shows no number.
  if (w.gameState == GameState::Intro) return;
  char text[16];
  std::snprintf(text, sizeof text, "%lu%%", static_cast<unsigned long>(static_cast<uint32_t>(strength)));
  w.kept.shieldPercentText = makeObject<PlacedText>(w, percentSegment, text, 0xFFFFFF, 850, 900, 0x8000);
}

}  // namespace

Shield::Shield(World& w, int32_t startX, int32_t startY, int32_t initialStrength)
    : GameObject(w, segmentOf(ShapeId::Shield), startX, startY, shieldRadius, initialStrength, changed) {
  // Not drawn here: the first tick shows it together with its percentage.
}

// The percentage text is not the shield's to delete; clearWorld takes it with everything else.
Shield::~Shield() { retire(); }

void Shield::tick() {
  if (strength < 0) strength = 0;
  if (phase == changed) {
    eraseIfDrawn();
    renewPercentText(world(), strength);
    phase = steady;
  }
  // On the screen exactly while it has strength.
  if ((strength > 0) != static_cast<bool>(drawn)) draw();
}

void Shield::draw() {
  if (!drawn) {
    // Grey from 57 (strength 1) to 255 (strength 100), the same level in each colour byte.
    const uint32_t level = static_cast<uint32_t>(2 * strength + 55) & 0xFF;
    colour = level * 0x010101;
    matrix = placementMatrix(x, y);
  }
  drawSegmentWithMatrix(colour);
}

void Shield::collide(GameObject* other) {
  if (!other || other->dead) return;
  phase = changed;
  strength -= other->strength + 1;
  if (strength > 0) {
    radius = shieldRadius;
  } else {
    // Failed: out of the collision pass until an energy pack gives it strength again.
    strength = 0;
    radius = 0;
  }
  other->collide(this);
  world().window().playSound(SoundId::ShieldHit);
}

void Shield::addShield(int32_t amount) {
  if (strength >= fullShieldStrength) return;
  strength += amount;
  if (strength > fullShieldStrength) strength = fullShieldStrength;
  if (strength > 0) radius = shieldRadius;
  phase = changed;
}
