// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Sound command: the game held while the sound dialog is open, then the sound restarted.
#include "shell/sound_command.h"

#include "shell/modal_run.h"
#include "sound/settings.h"
#include "sound/sound_device.h"
#include "sound/sound_dialog.h"
#include "world/game_sync.h"

bool runSoundDialog(QWidget* owner, SoundOutput& sound) {
  // The game stands still while the dialog is open; a game that cannot be had in time does not
  // keep the dialog from opening.
  bool done = false;
  {
    GameLock lock(world().gameMutex, GameLock::commandLimit);
    SoundDialog dialog(settings, owner);
    dialog.setWindowModality(Qt::WindowModal);
    done = execModal(dialog) == QDialog::Accepted;
    if (done) dialog.store(settings);
  }
  sound.restart();
  return done;
}

bool runSoundDialog(QWidget* owner) { return runSoundDialog(owner, soundDevice()); }
