// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Keeping the record of the game in play, and the check of the world it carries.
#include "world/game_record.h"

#include <algorithm>

#include "world/game_object.h"
#include "world/world.h"

namespace {

// FNV-1a over the four bytes of each value, lowest first, so the hash does not depend on the
// machine's byte order.
struct Fnv {
  uint32_t hash = 2166136261u;
  void add(uint32_t value) {
    for (int i = 0; i < 4; ++i) hash = (hash ^ ((value >> (8 * i)) & 0xFFu)) * 16777619u;
  }
  void add(int32_t value) { add(static_cast<uint32_t>(value)); }
};

void endRecord(World& w, bool finished) {
  w.recording = false;
  w.record.finished = finished;
  w.record.finalScore = w.score;
  w.record.finalWave = w.waveNumber;
  // Called last, with the record complete and recording off, so a call back into recordInput or
  // recordTick adds nothing.
  if (w.recordEnded) w.recordEnded(w.record);
}

}  // namespace

std::string GameRecord::playerName() const {
  // Searched from the back, so the last name given wins.
  const auto named = std::find_if(inputs.rbegin(), inputs.rend(),
                                  [](const RecordedInput& in) { return in.kind == RecordedKind::Name; });
  return named == inputs.rend() ? std::string() : named->name;
}

uint32_t worldCheck(const World& w) {
  Fnv f;
  f.add(w.score);
  f.add(w.waveNumber);
  f.add(static_cast<uint32_t>(w.gameState));
  f.add(w.stateTick);
  f.add(w.randomSeed);
  f.add(static_cast<int32_t>(w.liveBlasts));
  f.add(static_cast<int32_t>(w.liveHostileCount));
  // List order counts: the same objects linked in another order can give another hash.
  for (const GameObject* obj = w.objectList; obj; obj = obj->nextObject) {
    f.add(obj->segmentId);
    f.add(obj->x);
    f.add(obj->y);
    f.add(obj->strength);
    f.add(obj->radius);
    f.add(obj->phase);
    f.add(static_cast<uint32_t>(obj->dead));
  }
  return f.hash;
}

void beginRecord(World& w, int32_t wave, int32_t shield) {
  if (w.replay) return;
  // Ended before the record is replaced, so recordEnded still gets the old game.
  if (w.recording) endRecord(w, false);
  w.record = GameRecord{};
  w.record.seed = w.randomSeed;
  w.record.startWave = wave;
  w.record.startShield = shield;
  w.record.popupSegment = w.popupSegmentPool;
  w.recording = true;
}

void recordInput(World& w, RecordedKind kind, int32_t x, int32_t y, const char* name) {
  if (!w.recording) return;
  w.record.inputs.push_back({w.record.ticks, kind, x, y, name});
}

void recordTick(World& w) {
  if (!w.recording) return;
  ++w.record.ticks;
  // Ticks 20 and 40 fill checks[0] and checks[1]. The check comes before the record can end, so a
  // last tick of 40 still has its own.
  if (w.record.ticks % worldCheckInterval == 0) w.record.checks.push_back(worldCheck(w));
  if (!isGameScreen(w.gameState)) endRecord(w, true);
}

void endRecordLeft(World& w) {
  // A game that recordTick has already ended keeps its finished mark.
  if (w.recording) endRecord(w, false);
}
