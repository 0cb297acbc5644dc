// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The in-memory Settings record, all zeros until the profile is read.
#include "sound/settings.h"

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the profile's one record.
Settings settings{};
