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

void clickOnWorld(World& w, Point pixel) {
  // As long as a shot waits: a click that cannot get the game in time is dropped, and the
  // player simply clicks again.
  if (w.replay) return;
  GameLock lock(w.gameMutex, w.lockLimits.shot);
  if (!lock) return;
  if (!w.kept.clickPromptText) return;
  // Converted under the mutex: the game thread changes the view during the introduction.
  if (clickOnWorldAt(w, windowToWorld(w.surface(), pixel))) w.surface().present();
}

bool clickOnWorldAt(World& w, Point at) {
  if (!w.kept.clickPromptText) return false;
  const int64_t x = at.x;
  const int64_t y = at.y;
  if (x * x + y * y >= reachSquared) return false;
  deleteKeptObject(w.kept.restartCaptionText);
  deleteKeptObject(w.kept.restartCodeText);
  deleteKeptObject(w.kept.clickPromptText);
  recordInput(w, RecordedKind::Click, at.x, at.y);
  return true;
}
