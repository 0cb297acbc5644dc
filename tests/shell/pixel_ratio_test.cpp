// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Device pixel ratios that leave no usable window, and the pointer drawn at any ratio.
#include "launch/pixel_ratio.h"

#include <QCursor>
#include <QPixmap>
#include <cmath>
#include <cstring>
#include <limits>

#include "shell/game_images.h"
#include "tests/shell/shell_fixture.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(PixelRatio, OnlyARatioThatGivesAWindowOnTheScreenAndInMemoryServes) {
  struct Case {
    double ratio;
    double width, height;  // the screen in device pixels
    const char* fault;     // a part of the reason; null: it serves
  };
  const Case cases[] = {
      {1, 1280, 1024, nullptr},
      {2, 2560, 2048, nullptr},
      {0.5, 640, 512, nullptr},
      {1.25, 1600, 1280, nullptr},
      {1, 0, 0, nullptr},  // no screen known: only the ratio and memory count
      {0, 0, 0, "not a finite number"},
      {-1, -1280, -1024, "not a finite number"},
      {nan, 1280, 1024, "not a finite number"},
      {inf, 1280, 1024, "not a finite number"},
      {-inf, 1280, 1024, "not a finite number"},
      {1e-300, 1280, 1024, "too few device pixels"},
      {0.2, 256, 204, "too few device pixels"},
      {1e9, 1280, 1024, "memory"},
      {1e300, 1e300, 1e300, "memory"},
      {20, 25600, 20480, "memory"},
      {3, 1280, 1024, "larger than the screen"},
      {1, 1024, 400, "larger than the screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " on " << c.width << "x" << c.height);
    const char* fault = unusablePixelRatio(c.ratio, c.width, c.height, 400, 900);
    if (c.fault) {
      ASSERT_NE(fault, nullptr);
      EXPECT_NE(std::strstr(fault, c.fault), nullptr) << fault;
    } else {
      EXPECT_EQ(fault, nullptr) << fault;
    }
  }
}

TEST(PixelRatio, ThePointerIsDrawnAtAnyRatioWithinADesktopsPointerSize) {
  for (const double ratio : {1.0, 2.0, 0.25, 1e9, 1e300, inf, nan, 0.0, -1.0, 1e-300}) {
    SCOPED_TRACE(ratio);
    const QCursor pointer = makeGamePointer(ratio);
    const QPixmap image = pointer.pixmap();
    EXPECT_GE(image.width(), 3);
    EXPECT_LE(image.width(), 8 * 31 + 1);
    EXPECT_EQ(image.width(), image.height());
    EXPECT_EQ(pointer.hotSpot().x(), image.width() / 2);
  }
}

}  // namespace
