// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The compositor's scaling of a buffer on the output a screen is: found by name, else by logical
// place and size.
#include "launch/shown_scale.h"

#include <gtest/gtest.h>

TEST(ShownScale, TheScreensOutputIsFoundByNameElseByPlaceAndSize) {
  const std::vector<ShownOutput> outputs = {
      {"HEADLESS-1", 0, 0, 1280, 720, 1920, 1080, 2},  // 1.5, drawn at 2
      {"DP-2", 1280, 0, 1536, 864, 1920, 1080, 2},     // 1.25, drawn at 2
      {"", 2816, 0, 1920, 1080, 3840, 2160, 2},        // 2, unnamed
      {"eDP-1", 0, 720, 0, 0, 1920, 1080, 1},          // no logical size told
      {"X11-1", 0, 1800, 1920, 1080, 1920, 1080, 1},   // 1
  };
  EXPECT_DOUBLE_EQ(bufferScalingOf(outputs, "HEADLESS-1", 5, 5, 1, 1), 0.75);
  EXPECT_DOUBLE_EQ(bufferScalingOf(outputs, "DP-2", 0, 0, 0, 0), 0.625);
  EXPECT_DOUBLE_EQ(bufferScalingOf(outputs, "Unknown", 2816, 0, 1920, 1080), 1);
  EXPECT_DOUBLE_EQ(bufferScalingOf(outputs, "X11-1", 0, 0, 0, 0), 1);
  EXPECT_DOUBLE_EQ(bufferScalingOf(outputs, "Unknown", 2816, 0, 1920, 1000), 0);
  EXPECT_DOUBLE_EQ(bufferScalingOf(outputs, "eDP-1", 0, 720, 0, 0), 0);
  EXPECT_DOUBLE_EQ(bufferScalingOf({}, "HEADLESS-1", 0, 0, 1280, 720), 0);
}
