// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Dialog units from the font's metrics, rounded to the nearest pixel.
#include "sound/dialog_units.h"

#include <QFontMetrics>

DialogUnits::DialogUnits(const QFont& font, int clientHeight) : clientHeight_(clientHeight) {
  const QFontMetrics metrics(font);
  charWidth_ = metrics.averageCharWidth();
  charHeight_ = metrics.height();
}

int DialogUnits::across(int units) const { return (units * charWidth_ + 2) / 4; }

int DialogUnits::up(int units) const { return (units * charHeight_ + 4) / 8; }

QRect DialogUnits::rect(int x, int y, int cx, int cy) const {
  return QRect(across(x), up(clientHeight_) - up(y + cy), across(cx), up(y + cy) - up(y));
}

QSize DialogUnits::size(int cx, int cy) const { return QSize(across(cx), up(cy)); }
