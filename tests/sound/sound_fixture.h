// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Keeps the settings and the sound device of one test from reaching the next.
#pragma once

#include <gtest/gtest.h>

#include "sound/settings.h"
#include "sound/sound_device.h"

class SoundTest : public testing::Test {
 protected:
  void SetUp() override { settings.volume = 70; }
  void TearDown() override { device.close(); }

  // Each test's own settings and output: nothing one test chose, opened or said is there for the
  // next.
  Settings settings{};
  SoundDevice device{settings};
};
