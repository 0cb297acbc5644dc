// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The player's click on the planet that takes the restart code away.
#include "screens/click_on_world.h"

#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/wave_flow.h"
#include "world/game_record.h"
#include "world/game_sync.h"
#include "world/kept_objects.h"

namespace {

// The planet's collision radius, squared.
constexpr int64_t reachSquared = 80 * 80;

}  // namespace

void clickOnWorld(Point pixel) {
  // As long as a shot waits: a click that cannot get the game in time is dropped, and the
  // player simply clicks again.
  if (world().replay) return;
  GameLock lock(world().gameMutex, world().lockLimits.shot);
  if (!lock) return;
  if (!world().kept.clickPromptText) return;
  // Converted under the mutex: the game thread changes the view during the introduction.
  if (clickOnWorldAt(windowToWorld(pixel))) gameSurface().present();
}

bool clickOnWorldAt(Point at) {
  if (!world().kept.clickPromptText) return false;
  const int64_t x = at.x;
  const int64_t y = at.y;
  if (x * x + y * y >= reachSquared) return false;
  deleteKeptObject(world().kept.restartCaptionText);
  deleteKeptObject(world().kept.restartCodeText);
  deleteKeptObject(world().kept.clickPromptText);
  recordInput(RecordedKind::Click, at.x, at.y);
  return true;
}
