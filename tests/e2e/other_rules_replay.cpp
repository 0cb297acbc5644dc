// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Writes a replay file's game again as if recorded under other rules of play, well formed and
// summed, as a build whose waves, kinds or shapes differ would write it.
//   other_rules_replay IN OUT
#include <QFile>
#include <cstdio>
#include <variant>
#include <vector>

#include "screens/replay_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: other_rules_replay IN OUT\n", stderr);
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) return 1;
  const QByteArray bytes = in.readAll();
  const auto read = decodeReplay(
      std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
  const GameRecord* record = std::get_if<GameRecord>(&read);
  if (!record) {
    std::fputs("other_rules_replay: the file is no playable replay\n", stderr);
    return 1;
  }
  const std::vector<uint8_t> other = encodeReplay(*record, rulesIdentity() ^ 1u);
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  const auto size = static_cast<qint64>(other.size());
  return out.write(reinterpret_cast<const char*>(other.data()), size) == size ? 0 : 1;
}
