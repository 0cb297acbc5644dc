// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The matrix and fixed-point helpers at the ends of their range, where the fuzzer found overflows.
#include "render/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "render/fixed_point.h"

namespace {

Matrix translation(int32_t dx, int32_t dy) {
  Matrix m = identityMatrix;
  m.m31 = dx;
  m.m32 = dy;
  return m;
}

// Within one unit, counted round the 32-bit circle.
bool nearlyAt(int32_t value, int32_t expected) {
  const auto gap = static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(expected));
  return gap >= -1 && gap <= 1;
}

TEST(MatrixHelpers, TranslationsAddRoundThe32BitCircle) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(combine(translation(top, bottom), translation(1, -1)), translation(bottom, top));
  EXPECT_EQ(transformPoint(translation(top, 5), {1, -7}), (Point{bottom, -2}));
  // In the range a picture uses, nothing changes.
  EXPECT_EQ(combine(translation(250, -250), translation(-1000, 1000)), translation(-750, 750));
}

// A turn or scale about a point keeps that point in place, however far out it lies: the fuzzer's
// reproducer turned by 12830 degrees about (1342177280, 1006632960), whose translation overflowed.
TEST(MatrixHelpers, TurningOrScalingAboutAFarCentreKeepsTheCentre) {
  const struct {
    int32_t angle;
    Point centre;
  } turns[] = {{840826880, {1342177280, 1006632960}},
               {90 << 16, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}},
               {-45 << 16, {-2000000000, 2000000000}},
               {30 << 16, {100, -50}}};
  for (const auto& turn : turns) {
    Matrix turned = identityMatrix;
    rotateMatrix(turned, turn.angle, turn.centre);
    const Point stays = transformPoint(turned, turn.centre);
    EXPECT_TRUE(nearlyAt(stays.x, turn.centre.x) && nearlyAt(stays.y, turn.centre.y))
        << turn.angle << " about " << turn.centre.x << ", " << turn.centre.y << " gives " << stays.x << ", "
        << stays.y;

    Matrix scaled = identityMatrix;
    scaleMatrix(scaled, 0x30000, -0x8000, turn.centre);
    const Point kept = transformPoint(scaled, turn.centre);
    EXPECT_TRUE(nearlyAt(kept.x, turn.centre.x) && nearlyAt(kept.y, turn.centre.y))
        << "scale about " << turn.centre.x << ", " << turn.centre.y;
  }
}

// The fuzzer's first report: a NaN reached the conversion to an integer, which is undefined.
TEST(FixedPoint, ConversionsTruncateTowardZeroAndHoldToTheRange) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int32_t expected;
  } cases[] = {{2.9, 2},     {-2.9, -2},      {0.0, 0},   {2147483647.9, top}, {-2147483648.9, bottom},
               {3e9, top},   {-3e9, bottom},  {inf, top}, {-inf, bottom},      {std::nan(""), 0},
               {1e300, top}, {-1e300, bottom}};
  for (const auto& c : cases) EXPECT_EQ(fx::truncate(c.value), c.expected) << c.value;
}

}  // namespace
