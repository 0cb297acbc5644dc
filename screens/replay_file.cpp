// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Writing and reading the replay file. HACKING.md describes the layout.
#include "screens/replay_file.h"

#include <array>
#include <cstring>

#include "hostiles/hostile_kinds.h"
#include "hostiles/wave_table.h"
#include "render/shape_library.h"
#include "world/text_objects.h"

namespace {

// Raised when a hostile kind's behaviour changes in a way the tables above do not show.
constexpr uint32_t kindsRevision = 1;

// Magic, format version, rules identity and payload length: 22 bytes. `decodeReplay` slices by
// these sizes, so they must change together with what `encodeReplay` writes.
constexpr std::size_t headerSize = 8 + 2 + 8 + 4;
constexpr std::size_t sumSize = 4;
// A name holds at most this many characters (the high-score table's limit).
constexpr std::size_t longestName = 15;
// No wave before the last can be started from, and no shield is above full.
constexpr uint64_t highestStartWave = waveCount - 1;
constexpr uint64_t fullShield = 100;
constexpr int32_t firstPopup = segmentOf(TextSegment::FirstPopup);
constexpr uint64_t lastPopup = segmentOf(TextSegment::LastPopup);

// 32-bit FNV-1a: each byte is xored in before the multiplication, which wraps modulo 2^32.
uint32_t fnv32(std::span<const uint8_t> bytes) {
  uint32_t hash = 2166136261u;
  for (uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
  return hash;
}

struct Fnv64 {
  uint64_t hash = 14695981039346656037ull;
  void add(std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  }
  // Feeds eight bytes, lowest first, so the hash does not depend on the machine's byte order.
  void add(uint64_t value) {
    for (int i = 0; i < 8; ++i) hash = (hash ^ ((value >> (8 * i)) & 0xFFu)) * 1099511628211ull;
  }
};

// Appends numbers to `bytes`, lowest part first. The methods of the same names in `Reader` undo
// these, so a change here needs its counterpart there.
class Writer {
 public:
  std::vector<uint8_t> bytes;
  void fixed(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  // Seven bits go in each byte, and the top bit says that more follow: 300 becomes 0xAC 0x02. Zero
  // still takes one byte.
  void varint(uint64_t value) {
    while (value >= 0x80) {
      bytes.push_back(static_cast<uint8_t>(value | 0x80));
      value >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(value));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. Working in 64 bits keeps the shift from overflowing, and the result fits in
  // 32 bits.
  void signedVarint(int32_t value) {
    const auto wide = static_cast<int64_t>(value);
    varint(static_cast<uint64_t>((wide << 1) ^ (wide >> 63)));
  }
};

// Reads within its bytes only; past the end, or on a malformed number, it fails and stays failed.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  // A failed read returns 0, which can also be a proper value, so callers must test this before
  // they rely on what they read.
  bool failed = false;
  [[nodiscard]] bool atEnd() const { return at_ == bytes_.size(); }
  [[nodiscard]] std::size_t left() const { return bytes_.size() - at_; }

  uint64_t fixed(int size) {
    if (failed || left() < static_cast<std::size_t>(size)) return fail();
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(bytes_[at_++]) << (8 * i);
    return value;
  }
  // Takes at most ten bytes; a number whose tenth byte still announces another fails.
  uint64_t varint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (failed || atEnd()) return fail();
      const uint8_t b = bytes_[at_++];
      value |= static_cast<uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return value;
    }
    return fail();
  }
  // A value of at most `limit`.
  uint64_t bounded(uint64_t limit) {
    const uint64_t value = varint();
    return value <= limit ? value : fail();
  }
  int32_t signedVarint() {
    // The folded form of an `int32_t` never exceeds 32 bits, so a larger number is malformed.
    // Unfolding 3 gives 1 ^ -1 = -2.
    const uint64_t raw = bounded(0xFFFFFFFFu);
    return static_cast<int32_t>(static_cast<int64_t>(raw >> 1) ^ -static_cast<int64_t>(raw & 1));
  }

 private:
  uint64_t fail() {
    failed = true;
    return 0;
  }
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The field order is the format: `readPayload` takes the fields in the same sequence, and nothing
// in the bytes names them.
std::vector<uint8_t> payloadOf(const GameRecord& r) {
  Writer w;
  w.varint(r.seed);
  w.varint(static_cast<uint32_t>(r.startWave));
  w.varint(static_cast<uint32_t>(r.startShield));
  w.varint(static_cast<uint32_t>(r.popupSegment));
  w.varint(r.ticks);
  w.fixed(r.finished ? 1 : 0, 1);
  w.varint(r.finalScore);
  w.varint(static_cast<uint32_t>(r.finalWave));
  w.varint(worldCheckInterval);
  w.varint(r.inputs.size());
  uint32_t last = 0;
  for (const RecordedInput& in : r.inputs) {
    // Ticks are stored as distances from the input before, so the inputs must be in tick order:
    // 10, 10, 25 is written as 10, 0, 15.
    w.varint(in.tick - last);
    last = in.tick;
    w.fixed(static_cast<uint8_t>(in.kind), 1);
    if (in.kind == RecordedKind::Name) {
      // A longer name is cut here, because `readPayload` refuses a length above the limit.
      const std::size_t length = in.name.size() < longestName ? in.name.size() : longestName;
      w.varint(length);
      w.bytes.insert(w.bytes.end(), in.name.begin(), in.name.begin() + static_cast<std::ptrdiff_t>(length));
    } else {
      w.signedVarint(in.x);
      w.signedVarint(in.y);
    }
  }
  w.varint(r.checks.size());
  for (uint32_t check : r.checks) w.fixed(check, 4);
  return w.bytes;
}

// Fills `r` as it goes, so after a false return the record is only partly set and must be dropped.
bool readPayload(Reader& in, GameRecord& r) {
  r.seed = static_cast<uint32_t>(in.bounded(0xFFFFFFFFu));
  r.startWave = static_cast<int32_t>(in.bounded(highestStartWave));
  r.startShield = static_cast<int32_t>(in.bounded(fullShield));
  r.popupSegment = static_cast<int32_t>(in.bounded(lastPopup));
  // `bounded` checks only the upper end of the range; the lower end needs its own test.
  if (r.popupSegment < firstPopup) return false;
  r.ticks = static_cast<uint32_t>(in.bounded(0xFFFFFFFFu));
  const uint64_t flags = in.fixed(1);
  if (flags > 1) return false;
  r.finished = flags == 1;
  r.finalScore = static_cast<uint32_t>(in.bounded(0xFFFFFFFFu));
  r.finalWave = static_cast<int32_t>(in.bounded(waveCount));
  if (in.varint() != worldCheckInterval) return false;
  // Every input takes at least two bytes, so a count beyond that is no count.
  const uint64_t count = in.bounded(in.left() / 2);
  if (in.failed) return false;
  r.inputs.reserve(count);
  uint64_t tick = 0;
  for (uint64_t i = 0; i < count && !in.failed; ++i) {
    RecordedInput input;
    // The sum is 64 bits wide and was at most `r.ticks` before this addition, so it cannot wrap
    // before the next line refuses a tick past the game's end.
    tick += in.bounded(r.ticks);
    if (tick > r.ticks) return false;
    input.tick = static_cast<uint32_t>(tick);
    const uint64_t kind = in.fixed(1);
    if (kind == static_cast<uint8_t>(RecordedKind::Name)) {
      input.kind = RecordedKind::Name;
      const uint64_t length = in.bounded(longestName);
      for (uint64_t c = 0; c < length && !in.failed; ++c) {
        const auto ch = static_cast<char>(in.fixed(1));
        // Only printable ASCII passes. Bytes above 127 are refused whether `char` is signed or
        // not, and so is the 0 of a failed read.
        if (ch < ' ' || ch > '~') return false;
        input.name.push_back(ch);
      }
    } else if (kind == static_cast<uint8_t>(RecordedKind::Blast) ||
               kind == static_cast<uint8_t>(RecordedKind::Click)) {
      input.kind = static_cast<RecordedKind>(kind);
      input.x = in.signedVarint();
      input.y = in.signedVarint();
    } else {
      return false;
    }
    r.inputs.push_back(std::move(input));
  }
  const uint64_t checks = in.varint();
  // The number of checks must follow from the length of the game: with an interval of 100, 250
  // ticks would need exactly 2. Comparing it with the bytes left, four to a check, comes before
  // the reservation, so a false count cannot ask for a huge one.
  if (in.failed || checks != r.ticks / worldCheckInterval || checks > in.left() / 4) return false;
  r.checks.reserve(checks);
  for (uint64_t i = 0; i < checks; ++i) r.checks.push_back(static_cast<uint32_t>(in.fixed(4)));
  // Bytes left over after the last check make the payload malformed too.
  return !in.failed && in.atEnd();
}

}  // namespace

std::string_view replayErrorText(ReplayError error) {
  switch (error) {
    case ReplayError::NotAReplay:
      return "The file is not a Tibbon replay.";
    case ReplayError::NewerFormat:
      return "The replay was saved by a newer version of Tibbon and cannot be played by this one.";
    case ReplayError::OtherRules:
      return "The replay was recorded with other rules of play than this version of Tibbon has, so it "
             "cannot be played.";
    case ReplayError::Truncated:
      return "The replay file is cut short.";
    case ReplayError::Corrupt:
      return "The replay file is damaged.";
  }
  // Reached only by a value that is none of the enumerators.
  return "The replay file is damaged.";
}

uint64_t rulesIdentity() {
  // Computed on the first call and kept. The order of the rows, kinds and shapes counts as well as
  // their contents.
  static const uint64_t identity = [] {
    Fnv64 f;
    f.add(kindsRevision);
    f.add(static_cast<uint64_t>(worldCheckInterval));
    for (const WaveRow& row : waveTable)
      f.add(
          std::to_array({row.seconds, row.speedLevel, row.toughnessLevel, row.maxHostiles, row.fireChance}));
    for (const HostileKind* kind : hostileKinds) {
      f.add(static_cast<uint64_t>(kind->shape));
      f.add(kind->launchWeights);
    }
    for (const LibraryShape& shape : libraryShapes()) {
      f.add(static_cast<uint64_t>(shape.id));
      // The size goes in ahead of the bytes so that moving a byte from the end of one stream to
      // the start of the next still alters the input.
      f.add(static_cast<uint64_t>(shape.stream().size()));
      f.add(shape.stream());
    }
    return f.hash;
  }();
  return identity;
}

std::vector<uint8_t> encodeReplay(const GameRecord& record) { return encodeReplay(record, rulesIdentity()); }

std::vector<uint8_t> encodeReplay(const GameRecord& record, uint64_t identity) {
  const std::vector<uint8_t> payload = payloadOf(record);
  Writer w;
  w.bytes.assign(replayMagic.begin(), replayMagic.end());
  w.fixed(replayFormatVersion, 2);
  w.fixed(identity, 8);
  w.fixed(payload.size(), 4);
  w.bytes.insert(w.bytes.end(), payload.begin(), payload.end());
  // The sum is taken before `fixed` appends it, so it covers everything from the magic to the
  // payload's end.
  w.fixed(fnv32(w.bytes), 4);
  return w.bytes;
}

// The order of the tests decides which error is reported: magic, version, length, checksum, rules,
// then the payload's contents.
std::variant<GameRecord, ReplayError> decodeReplay(std::span<const uint8_t> bytes) {
  if (bytes.size() < replayMagic.size() ||
      std::memcmp(bytes.data(), replayMagic.data(), replayMagic.size()) != 0)
    return ReplayError::NotAReplay;
  Reader header(bytes.subspan(replayMagic.size()));
  const uint64_t version = header.fixed(2);
  if (header.failed) return ReplayError::Truncated;
  // A later form may lay out everything after its version otherwise, so nothing more is read.
  if (version > replayFormatVersion) return ReplayError::NewerFormat;
  if (version == 0) return ReplayError::Corrupt;
  const uint64_t identity = header.fixed(8);
  const uint64_t length = header.fixed(4);
  // The header was read in full, so the subtraction cannot go below zero. A payload length of 10
  // needs 22 + 10 + 4 = 36 bytes: 35 count as truncated, 37 as corrupt.
  if (header.failed || bytes.size() - headerSize < length + sumSize) return ReplayError::Truncated;
  if (bytes.size() != headerSize + length + sumSize) return ReplayError::Corrupt;
  const std::span<const uint8_t> summed = bytes.first(headerSize + length);
  Reader sum(bytes.subspan(headerSize + length));
  if (sum.fixed(4) != fnv32(summed)) return ReplayError::Corrupt;
  // Tested after the checksum, so a damaged identity is reported as corruption and not as other
  // rules.
  if (identity != rulesIdentity()) return ReplayError::OtherRules;
  GameRecord record;
  Reader payload(bytes.subspan(headerSize, length));
  // The payload reader sees only the payload's bytes, so running out inside it means badly formed
  // contents, not a shortened file.
  if (!readPayload(payload, record)) return ReplayError::Corrupt;
  return record;
}
