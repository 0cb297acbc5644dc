// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The seven sound effects as stored RIFF WAVE files: the resources of type 102.
#pragma once

#include <span>

#include "platform/resources.h"

std::span<const ResourceEntry> soundResources();
// Makes the sounds visible to findResource; opening the sound device does it before it loads them.
void registerSoundResources();
