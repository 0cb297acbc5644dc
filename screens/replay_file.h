// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The replay file: a game's record in our own small, versioned binary form, and reading it back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "world/game_record.h"

// The form this program writes; a file of a higher one is refused as newer.
inline constexpr uint16_t replayFormatVersion = 1;
inline constexpr std::string_view replayMagic = "TIBBONRP";

// What a file that is no playable replay is.
enum class ReplayError : uint8_t {
  NotAReplay,   // too short for the header, or another kind of file
  NewerFormat,  // written by a later version of the game in a form this one does not know
  OtherRules,   // recorded under rules of play other than this program's
  Truncated,    // cut short
  Corrupt,      // changed since it was written, or never well formed
};

// One sentence for the player.
std::string_view replayErrorText(ReplayError error);

// A hash of what decides play: the wave table, the shapes' streams and the revision of the
// kinds' behaviour. A recording made under other rules would go another way, so it is refused.
uint64_t rulesIdentity();

std::vector<uint8_t> encodeReplay(const GameRecord& record);
// Any bytes at all: a record, or what is wrong with them.
std::variant<GameRecord, ReplayError> decodeReplay(std::span<const uint8_t> bytes);

// The same under a given rules identity (for tests of a file from other rules).
std::vector<uint8_t> encodeReplay(const GameRecord& record, uint64_t identity);
