// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The live launched-object count.
#include "hostiles/hostile_count.h"

int16_t liveHostileCount = 0;
