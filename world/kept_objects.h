// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Pointers that parts of the game keep to particular objects, so that they can delete them later.
// They live in the world's `kept` record; `clearWorld` nulls every one of them before it deletes the objects.
#pragma once

#include "world/game_object.h"
#include "world/world.h"

void clearKeptObjects(World& w);

// Deletes the kept object, if any, and nulls the pointer.
template <class T>
void deleteKeptObject(T*& kept) {
  delete kept;
  kept = nullptr;
}
