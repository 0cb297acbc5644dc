// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Where a posted sound is heard: nowhere with sound off, on the speaker when the settings choose
// it, on the card otherwise; first with the two players watched, then on the real output.
#include "sound/sound_routing.h"

#include <gtest/gtest.h>

#include <vector>

#include "sound/sound_device.h"
#include "sound/sound_resources.h"
#include "sound_fixture.h"

namespace {

enum class Heard { Nowhere, Card, Speaker };

struct Route {
  const char* name;
  uint32_t soundFlags;
  Heard heard;
};

// Bits other than the two sound bits are kept in the profile as they were; they choose nothing.
const Route routes[] = {
    {"on, card", 0, Heard::Card},
    {"on, speaker", speakerFlag, Heard::Speaker},
    {"off, card chosen", soundOffFlag, Heard::Nowhere},
    {"off, speaker chosen", soundOffFlag | speakerFlag, Heard::Nowhere},
    {"other bits, card", 0x30, Heard::Card},
    {"other bits, speaker", 0x30 | speakerFlag, Heard::Speaker},
    {"other bits, off", 0x30 | soundOffFlag | speakerFlag, Heard::Nowhere},
};

constexpr SoundId allSounds[] = {SoundId::Explosion, SoundId::BigExplosion,  SoundId::MissileLaunch,
                                 SoundId::ShieldHit, SoundId::EnergyRelease, SoundId::Victory,
                                 SoundId::Title};

}  // namespace

TEST(SoundRouting, EachSoundReachesTheOnePlayerTheFlagsChooseOrNone) {
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    std::vector<SoundId> card, speaker;
    for (SoundId id : allSounds)
      routeSound(
          route.soundFlags, id, [&card](SoundId played) { card.push_back(played); },
          [&speaker](SoundId played) { speaker.push_back(played); });
    const std::vector<SoundId> all(std::begin(allSounds), std::end(allSounds));
    EXPECT_EQ(card, route.heard == Heard::Card ? all : std::vector<SoundId>{}) << "on the card";
    EXPECT_EQ(speaker, route.heard == Heard::Speaker ? all : std::vector<SoundId>{}) << "on the speaker";
  }
}

// The window's sound output, on SDL's dummy output: restarted as the settings say, then handed a
// sound. The output is opened for the source the flags choose (for the card when they say off),
// so a sound sent to the wrong player, or played while off, changes what is playing.
using SoundOutputRouting = SoundTest;

TEST_F(SoundOutputRouting, TheWindowsSoundIsHeardWhereTheFlagsSay) {
  registerSoundResources();
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    settings.soundFlags = route.soundFlags & ~soundOffFlag;
    device.restart();
    device.waitUntilDone();
    ASSERT_NE(device.id(), 0);
    settings.soundFlags = route.soundFlags;
    // Long enough that it cannot end before the count, and it has beeps.
    device.play(SoundId::BigExplosion);
    EXPECT_EQ(device.voicesPlaying(), route.heard == Heard::Nowhere ? 0 : 1);
    device.close();
  }
}
