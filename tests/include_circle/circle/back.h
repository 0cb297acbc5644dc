// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The other half of a circle of includes, for proving that the circle check sees one.
#pragma once

#include "circle/front.h"
