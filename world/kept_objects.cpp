// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The kept object pointers and their clearing.
#include "world/kept_objects.h"

#include "world/game_object.h"

void clearKeptObjects(World& w) { w.kept = {}; }
