// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Explosion effects: a shared dot shape drawn growing, turned and fading.
#pragma once

#include <cstdint>

#include "world/game_object.h"

extern const uint32_t sparklePalette[10];

// What sets the three kinds apart, one row each.
struct LargeBurstKind {
  static constexpr int32_t shape = 6;             // ShapeId::SparksLarge: 50 random dots within ±999
  static constexpr int32_t life = 64;             // the age at which the burst dies
  static constexpr int scaleShift = 10;           // the scale at age a is a shifted left by this (16.16)
  static constexpr uint32_t fadeStep = 0x020202;  // taken from each colour byte per tick, never borrowing
};
struct MediumBurstKind {
  static constexpr int32_t shape = 5;  // ShapeId::SparksMedium
  static constexpr int32_t life = 30;
  static constexpr int scaleShift = 12;
  static constexpr uint32_t fadeStep = 0x030303;
};
struct SmallBurstKind {
  static constexpr int32_t shape = 4;  // ShapeId::SparksSmall
  static constexpr int32_t life = 20;
  static constexpr int scaleShift = 12;
  static constexpr uint32_t fadeStep = 0x070707;
};

template <class Kind>
class SparkBurst final : public GameObject {
 public:
  SparkBurst(World& w, int32_t startX, int32_t startY);
  ~SparkBurst() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t angle;  // 16.16 degrees, a whole number of degrees chosen at creation
  uint32_t colour = 0xFFFFFF;
};

using LargeSparkBurst = SparkBurst<LargeBurstKind>;
using MediumSparkBurst = SparkBurst<MediumBurstKind>;
using SmallSparkBurst = SparkBurst<SmallBurstKind>;

extern template class SparkBurst<LargeBurstKind>;
extern template class SparkBurst<MediumBurstKind>;
extern template class SparkBurst<SmallBurstKind>;
