// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// One half of a circle of includes, for proving that the circle check sees one.
#pragma once

#include "circle/back.h"
