// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fuzzes the replay file's reader with any bytes, whole files and well-summed bodies alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>
#include <vector>

#include "screens/replay_file.h"

namespace {

uint32_t fnv32(std::span<const uint8_t> bytes) {
  uint32_t hash = 2166136261u;
  for (uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
  return hash;
}

void put(std::vector<uint8_t>& out, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A record that reads must write back to a file that reads as the same record.
void roundTrips(const std::variant<GameRecord, ReplayError>& read) {
  if (!std::holds_alternative<GameRecord>(read)) return;
  const GameRecord& record = std::get<GameRecord>(read);
  const auto again = decodeReplay(encodeReplay(record));
  if (!std::holds_alternative<GameRecord>(again) || std::get<GameRecord>(again) != record) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  // As a whole file: the sum almost never holds, so the header's paths are what this reaches.
  roundTrips(decodeReplay(bytes));

  // As the body of a file of this program's header and a good sum, to reach the body's reader.
  std::vector<uint8_t> file(replayMagic.begin(), replayMagic.end());
  put(file, replayFormatVersion, 2);
  put(file, rulesIdentity(), 8);
  put(file, size, 4);
  file.insert(file.end(), bytes.begin(), bytes.end());
  put(file, fnv32(file), 4);
  const auto read = decodeReplay(file);
  if (std::holds_alternative<ReplayError>(read) && std::get<ReplayError>(read) != ReplayError::Corrupt)
    std::abort();
  roundTrips(read);
  return 0;
}
