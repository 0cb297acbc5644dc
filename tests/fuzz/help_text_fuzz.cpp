// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fuzzes the help pages' text reading: any page bytes give the text the stored layout promises.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "help/help_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> page(data, size);
  const QString text = helpTextFromBytes(page);

  // One character for every byte before the first form feed, but for the dropped line ends;
  // the hard line break is the only line end that shows.
  qsizetype expected = 0;
  qsizetype breaks = 0;
  for (uint8_t byte : page) {
    if (byte == 0x0C) break;
    if (byte == 13 || byte == 10) continue;
    ++expected;
    if (byte == 0x19) ++breaks;
  }
  if (text.size() != expected || text.count(QChar('\n')) != breaks || text.contains(QChar('\r')))
    std::abort();
  return 0;
}
