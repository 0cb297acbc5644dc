// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Qt events that carry game requests and repaints to the game window's event handler.
#pragma once

#include <QEvent>

#include "platform/sound_id.h"

// Game code asks for a sound.
class PlaySoundEvent final : public QEvent {
 public:
  static inline const Type eventType = static_cast<Type>(QEvent::registerEventType());
  explicit PlaySoundEvent(SoundId soundId) : QEvent(eventType), sound(soundId) {}
  const SoundId sound;
};

// Game code asks for the high-score name; its thread waits for the dialog to be done.
inline const QEvent::Type highScoreNameEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
// Game code asks for the help window.
inline const QEvent::Type showHelpEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// The repaint that an invalidation of the client area asks for.
inline const QEvent::Type gamePaintEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
// The game thread has put a new frame into the front buffer.
inline const QEvent::Type frameReadyEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
