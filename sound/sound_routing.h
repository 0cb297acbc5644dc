// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Where a posted sound goes: nowhere with sound off, else to the speaker or the card.
#pragma once

#include <cstdint>

#include "platform/sound_id.h"

// The bits of `settings.soundFlags`.
inline constexpr uint32_t soundOffFlag = 1;
inline constexpr uint32_t speakerFlag = 2;

// The choice of where a played sound goes, made here and nowhere else: nothing with sound off; else the
// speaker's beeps when `soundFlags` chooses the speaker, the card's stored sound otherwise. The two players
// are handed in, so a test can see which one a sound reaches.
template <typename CardPlayer, typename SpeakerPlayer>
void routeSound(uint32_t soundFlags, SoundId id, CardPlayer&& playOnCard, SpeakerPlayer&& playOnSpeaker) {
  if (soundFlags & soundOffFlag) return;
  if (soundFlags & speakerFlag)
    playOnSpeaker(id);
  else
    playOnCard(id);
}
