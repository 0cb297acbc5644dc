// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The three spark bursts: a shared dot shape drawn growing, turned and fading out.
#include "world/spark_burst.h"

#include "render/shape_library.h"

// Gives each burst a random turn at creation and draws it at once. Each tick then erases it, dims
// and ages it, and redraws it larger, until its kind's life is reached.
const uint32_t sparklePalette[10] = {
    0xFFFF00, 0xBFFF00, 0x3FBFFF, 0xBFBFFF, 0xBF7FFF, 0xFF00FF, 0xFF00BF, 0xFF0000, 0xFFBF00, 0xBFBFBF,
};

static_assert(LargeBurstKind::shape == static_cast<int32_t>(ShapeId::SparksLarge));
static_assert(MediumBurstKind::shape == static_cast<int32_t>(ShapeId::SparksMedium));
static_assert(SmallBurstKind::shape == static_cast<int32_t>(ShapeId::SparksSmall));

template <class Kind>
SparkBurst<Kind>::SparkBurst(World& w, int32_t startX, int32_t startY)
    : GameObject(w, Kind::shape, startX, startY, 0, 1, 1),
      angle(static_cast<int32_t>(gameRandom(w, 360)) << 16) {
  draw();
}

template <class Kind>
SparkBurst<Kind>::~SparkBurst() {
  retire();
}

template <class Kind>
void SparkBurst<Kind>::tick() {
  // Erased first, while colour and matrix still match the image on the screen.
  eraseIfDrawn();
  if (phase == Kind::life) {
    dead = true;
    return;
  }
  colour -= Kind::fadeStep;
  ++phase;
  draw();
}

template <class Kind>
void SparkBurst<Kind>::draw() {
  // Recomputed only while erased, so erasing reuses the drawn placement. Large kind at age 64: 64
  // << 10 = 65536, scale 1.0.
  if (!drawn) matrix = placementMatrix(x, y, phase << Kind::scaleShift, angle);
  drawSegmentWithMatrix(colour);
}

// The member bodies are visible only here, so a new kind needs its own instantiation line.
template class SparkBurst<LargeBurstKind>;
template class SparkBurst<MediumBurstKind>;
template class SparkBurst<SmallBurstKind>;
