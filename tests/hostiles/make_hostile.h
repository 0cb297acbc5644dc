// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Builds any hostile kind through its row, for tests that run over all of them.
#pragma once

#include <span>
#include <string>

#include "hostiles/hostile_kinds.h"
#include "hostiles/wave_parameters.h"

// A kind is named by its row.
using Kind = const HostileKind*;

inline const std::span<const Kind> allKinds{hostileKinds};

inline std::string nameOf(Kind kind) { return std::string(kind->name); }

// makeObject hands the objects to the lists, which own them.
inline GameObject* makeHostile(World& w, Kind kind, int32_t x, int32_t y) { return kind->make(w, x, y); }
