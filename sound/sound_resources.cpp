// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Registering the stored sounds with the program's resource table.
#include "sound/sound_resources.h"

void registerSoundResources() { registerResources(soundResources()); }
