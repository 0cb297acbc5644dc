// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The notebook's major tabs: stacked on the right of the pages with their text upright, each
// of a fixed size.
#pragma once

#include <QSize>
#include <QTabBar>

class HelpTabBar final : public QTabBar {
 public:
  HelpTabBar(QSize tabSize, QWidget* parent);

 protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize tabSize_;
};
