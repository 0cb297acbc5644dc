// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's main window: it only carries the icon and the window-list entry, minimised.
#pragma once

#include <QWidget>

class InstallWindow : public QWidget {
 public:
  InstallWindow();
};
