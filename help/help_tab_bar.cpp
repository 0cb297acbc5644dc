// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Tabs drawn by the style as east tabs, with the text written across instead of turned.
#include "help/help_tab_bar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

HelpTabBar::HelpTabBar(QSize tabSize, QWidget* parent) : QTabBar(parent), tabSize_(tabSize) {
  setShape(QTabBar::RoundedEast);
  setExpanding(false);
  setUsesScrollButtons(false);
}

QSize HelpTabBar::tabSizeHint(int) const { return tabSize_; }

void HelpTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab tab;
    initStyleOption(&tab, i);
    painter.drawControl(QStyle::CE_TabBarTabShape, tab);
    painter.drawItemText(tab.rect, Qt::AlignCenter, tab.palette, isTabEnabled(i), tabText(i),
                         QPalette::WindowText);
  }
}
