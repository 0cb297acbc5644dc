// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Places controls laid out in dialog units, counted from the bottom-left corner as the dialog
// templates give them: a unit is a quarter of the font's average character width across and an
// eighth of its height up.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class DialogUnits {
 public:
  // `clientHeight`: the height of the area under the title bar, in dialog units.
  DialogUnits(const QFont& font, int clientHeight);

  int across(int units) const;
  int up(int units) const;
  // A control at (x, y) from the bottom-left, cx across and cy up, in widget coordinates.
  QRect rect(int x, int y, int cx, int cy) const;
  QSize size(int cx, int cy) const;

 private:
  int charWidth_;
  int charHeight_;
  int clientHeight_;
};
