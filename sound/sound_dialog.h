// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sound dialog: sound on or off, the card or the PC speaker, and the volume.
#pragma once

#include <QDialog>

#include "sound/settings.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

// The slider counts 0 (100%) at the top to 10 (0%) at the bottom, so volumes go in steps of 10.
constexpr int sliderPositionOf(int volume) { return 10 - volume / 10; }
constexpr int volumeOf(int sliderPosition) { return 100 - 10 * sliderPosition; }

class SoundDialog final : public QDialog {
 public:
  // Filled from `from`; centred on the screen of `owner` (or the primary screen).
  SoundDialog(const Settings& from, QWidget* owner);

  // What "Done" keeps: the flags' two bits (the others as they were) and the volume.
  void store(Settings& to) const;
  int sliderPosition() const;

 private:
  void updateSoundDialogControls();

  QCheckBox* enableSounds_;
  QRadioButton* soundCard_;
  QRadioButton* pcSpeaker_;
  QLabel* volumeLabel_;
  QSlider* volumeSlider_;
};
