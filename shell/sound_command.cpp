// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Sound command: the game held while the sound dialog is open, then the sound restarted.
#include "shell/sound_command.h"

#include "core/game_commands.h"
#include "shell/window_run.h"
#include "sound/settings.h"
#include "sound/sound_dialog.h"
#include "sound/sound_output.h"

bool runSoundDialog(QWidget* owner, WindowRun& run, Settings& settings, GameCommands& game,
                    SoundOutput& sound) {
  // The game stands still while the dialog is open; a game that cannot be had in time does not
  // keep the dialog from opening.
  bool done = false;
  {
    const GameLock freeze = game.freezeForDialog();
    SoundDialog dialog(settings, owner);
    dialog.setWindowModality(Qt::WindowModal);
    done = run.execModal(dialog) == QDialog::Accepted;
    if (done) dialog.store(settings);
  }
  sound.restart();
  return done;
}
