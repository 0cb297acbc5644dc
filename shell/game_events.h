// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Qt events that carry private messages, menu commands and paints to the game window's procedure.
#pragma once

#include <QEvent>
#include <cstdint>

// A private message posted by game code (WM_PLAYSOUND, WM_HIGHSCORENAME, WM_SHOWHELP).
class GameMessageEvent final : public QEvent {
 public:
  static inline const Type eventType = static_cast<Type>(QEvent::registerEventType());
  GameMessageEvent(int posted, intptr_t postedParam)
      : QEvent(eventType), message(posted), param(postedParam) {}
  const int message;
  const intptr_t param;
};

// A menu command, by menu item id.
class MenuCommandEvent final : public QEvent {
 public:
  static inline const Type eventType = static_cast<Type>(QEvent::registerEventType());
  explicit MenuCommandEvent(int itemId) : QEvent(eventType), id(itemId) {}
  const int id;
};

// The paint message that an invalidation of the client area asks for.
inline const QEvent::Type gamePaintEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
// The game thread has put a new frame into the front buffer.
inline const QEvent::Type frameReadyEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
