// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Plays the user's part in a modal dialog: once a dialog of the given kind is the active modal
// widget, the action runs on it inside the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

template <class Dialog>
class DialogDriver {
 public:
  explicit DialogDriver(std::function<void(Dialog&)> act) : act_(std::move(act)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
        timer_.stop();
        ran_ = true;
        act_(*dialog);
      }
    });
    timer_.start();
  }
  bool ran() const { return ran_; }

 private:
  std::function<void(Dialog&)> act_;
  QTimer timer_;
  bool ran_ = false;
};
