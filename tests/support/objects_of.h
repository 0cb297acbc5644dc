// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The live objects of one kind on objectList, newest first, as tests look for them.
#pragma once

#include <vector>

#include "world/game_object.h"

template <class T>
std::vector<T*> objectsOf(const World& w) {
  std::vector<T*> found;
  for (GameObject* obj = w.objectList; obj; obj = obj->nextObject)
    if (auto* t = dynamic_cast<T*>(obj)) found.push_back(t);
  return found;
}
