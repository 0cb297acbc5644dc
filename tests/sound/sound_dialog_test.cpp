// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sound dialog: what it shows for the settings, what "Done" keeps, and the command that
// runs it modal to the game window while holding the game.
#include "sound/sound_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <thread>

#include "core/game.h"
#include "core/game_commands.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "shell/sound_command.h"
#include "shell/window_run.h"
#include "sound_fixture.h"

namespace {

template <typename T>
T* control(QWidget& dialog, const char* name) {
  T* found = dialog.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

struct Controls {
  explicit Controls(QWidget& dialog)
      : enable(control<QCheckBox>(dialog, "enableSounds")),
        card(control<QRadioButton>(dialog, "soundCard")),
        speaker(control<QRadioButton>(dialog, "pcSpeaker")),
        label(control<QLabel>(dialog, "volumeLabel")),
        slider(control<QSlider>(dialog, "volumeSlider")),
        done(control<QAbstractButton>(dialog, "done")),
        cancel(control<QAbstractButton>(dialog, "cancel")) {}
  QCheckBox* enable;
  QRadioButton* card;
  QRadioButton* speaker;
  QLabel* label;
  QSlider* slider;
  QAbstractButton* done;
  QAbstractButton* cancel;
};

Settings withSound(uint32_t flags, uint8_t volume) {
  Settings s{};
  s.soundFlags = flags;
  s.volume = volume;
  return s;
}

}  // namespace

TEST(SoundDialog, ShowsItsTitleAndTexts) {
  SoundDialog dialog(withSound(0, 70), nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Tibbon Sound Control");
  Controls c(dialog);
  EXPECT_EQ(c.enable->text(), "Enable Sounds");
  EXPECT_EQ(c.card->text(), "Sound Card");
  EXPECT_EQ(c.speaker->text(), "PC Speaker");
  EXPECT_EQ(c.label->text(), "Volume");
  EXPECT_EQ(c.done->text(), "Done");
  EXPECT_EQ(c.cancel->text(), "Cancel");
  QStringList texts;
  for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const char* scale : {"100%", "50%", "0%"}) EXPECT_TRUE(texts.contains(scale)) << scale;
  EXPECT_EQ(c.slider->maximum() - c.slider->minimum(), 10);
  EXPECT_TRUE(static_cast<QPushButton*>(c.done)->isDefault());
}

TEST(SoundDialog, ControlsFollowTheSettingsAndTheChecks) {
  struct Case {
    uint32_t flags;
    uint8_t volume;
    bool enabled, speaker;
    int position;
    bool sourceEnabled, volumeEnabled;
  };
  // clang-format off
  const Case cases[] = {
      // flags volume  enabled speaker position  source  volume
      {0, 70, true, false, 3, true, true},
      {0, 75, true, false, 3, true, true},  // 75 div 10 = 7
      {0, 100, true, false, 0, true, true},
      {0, 0, true, false, 10, true, true},
      {1, 70, false, false, 3, false, false},
      {2, 70, true, true, 3, true, false},
      {3, 40, false, true, 6, false, false},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << k.flags << " volume " << int{k.volume});
    SoundDialog dialog(withSound(k.flags, k.volume), nullptr);
    Controls c(dialog);
    EXPECT_EQ(c.enable->isChecked(), k.enabled);
    EXPECT_EQ(c.speaker->isChecked(), k.speaker);
    EXPECT_EQ(c.card->isChecked(), !k.speaker);
    EXPECT_EQ(dialog.sliderPosition(), k.position);
    EXPECT_EQ(c.card->isEnabled(), k.sourceEnabled);
    EXPECT_EQ(c.speaker->isEnabled(), k.sourceEnabled);
    EXPECT_EQ(c.slider->isEnabled(), k.volumeEnabled);
    EXPECT_EQ(c.label->isEnabled(), k.volumeEnabled);
  }

  // Clicking the check box and the radio buttons updates the rest.
  SoundDialog dialog(withSound(0, 70), nullptr);
  Controls c(dialog);
  c.speaker->click();
  EXPECT_FALSE(c.slider->isEnabled());
  EXPECT_TRUE(c.speaker->isEnabled());
  c.enable->click();
  EXPECT_FALSE(c.speaker->isEnabled());
  EXPECT_FALSE(c.card->isEnabled());
  c.enable->click();
  c.card->click();
  EXPECT_TRUE(c.slider->isEnabled());
  EXPECT_TRUE(c.label->isEnabled());
}

TEST(SoundDialog, KeepsTheVolumeInStepsOfTen) {
  for (int position = 0; position <= 10; ++position) {
    SoundDialog dialog(withSound(0, 70), nullptr);
    Controls c(dialog);
    // The handle's place from the top, whichever way the slider counts.
    c.slider->setValue(c.slider->maximum() - position);
    ASSERT_EQ(dialog.sliderPosition(), position);
    Settings kept = withSound(0, 70);
    dialog.store(kept);
    EXPECT_EQ(kept.volume, 100 - 10 * position);
  }
  // The slider's top is 100%: moving the handle up with the keyboard raises the volume.
  SoundDialog dialog(withSound(0, 50), nullptr);
  Controls c(dialog);
  QTest::keyClick(c.slider, Qt::Key_Up);
  Settings kept{};
  dialog.store(kept);
  EXPECT_EQ(kept.volume, 60);
  // A volume that is not a multiple of ten comes back as one, though nothing moved.
  SoundDialog untouched(withSound(0, 75), nullptr);
  untouched.store(kept);
  EXPECT_EQ(kept.volume, 70);
}

TEST(SoundDialog, DoneSetsTheTwoBitsAndKeepsTheOthers) {
  SoundDialog dialog(withSound(0x30 | soundOffFlag, 70), nullptr);
  Controls c(dialog);
  c.enable->click();
  c.speaker->click();
  Settings kept = withSound(0x30 | soundOffFlag, 70);
  dialog.store(kept);
  EXPECT_EQ(kept.soundFlags, 0x30u | speakerFlag);

  // Sound off keeps the source that was chosen.
  c.enable->click();
  dialog.store(kept);
  EXPECT_EQ(kept.soundFlags, 0x30u | speakerFlag | soundOffFlag);
}

// Runs the Sound command and acts on the open dialog once it shows.
class SoundCommand : public SoundTest {
 protected:
  World& world() { return game_.world(); }
  GameCommands& commands() { return game_.commands(); }
  Game game_;

  bool run(const std::function<void(SoundDialog&)>& act) {
    owner_.show();
    QTimer::singleShot(0, [&] {
      SoundDialog* dialog = owner_.findChild<SoundDialog*>();
      ASSERT_NE(dialog, nullptr);
      modality_ = dialog->windowModality();
      focusOnEnable_ = dialog->focusWidget() == dialog->findChild<QWidget*>("enableSounds");
      // The game stands still while the dialog is open.
      std::thread([&] {
        gameFree_ = static_cast<bool>(GameLock(world().gameMutex, std::chrono::milliseconds(10)));
      }).join();
      act(*dialog);
    });
    return runSoundDialog(&owner_, run_, settings, commands(), device);
  }

  WindowRun run_;
  QWidget owner_;
  Qt::WindowModality modality_ = Qt::NonModal;
  bool gameFree_ = true;
  bool focusOnEnable_ = false;
};

TEST_F(SoundCommand, DoneKeepsTheChoiceAndRestartsTheSound) {
  settings.volume = 70;
  const bool done = run([](SoundDialog& dialog) {
    Controls c(dialog);
    c.slider->setValue(c.slider->maximum() - 5);
    c.speaker->click();
    c.done->click();
  });
  EXPECT_TRUE(done);
  EXPECT_EQ(modality_, Qt::WindowModal);
  EXPECT_TRUE(focusOnEnable_);
  EXPECT_FALSE(gameFree_);
  EXPECT_EQ(settings.volume, 50);
  EXPECT_EQ(settings.soundFlags, speakerFlag);
  // Opened again for the speaker: stored sounds no longer play, beeps do.
  device.waitUntilDone();
  EXPECT_NE(device.id(), 0);
  device.play(SoundId::Title);
  EXPECT_EQ(device.voicesPlaying(), 0);
  device.play(SoundId::BigExplosion);
  EXPECT_EQ(device.voicesPlaying(), 1);
  // The game is free again.
  EXPECT_TRUE(GameLock(world().gameMutex, std::chrono::milliseconds(0)));
}

TEST_F(SoundCommand, CancelAndClosingChangeNothingButStillRestartTheSound) {
  for (bool closeWindow : {false, true}) {
    SCOPED_TRACE(closeWindow ? "closed" : "cancelled");
    settings.volume = 70;
    device.open();
    device.play(SoundId::BigExplosion);
    ASSERT_EQ(device.voicesPlaying(), 1);
    const bool done = run([closeWindow](SoundDialog& dialog) {
      Controls c(dialog);
      c.enable->click();
      c.slider->setValue(0);
      if (closeWindow)
        dialog.close();
      else
        c.cancel->click();
    });
    EXPECT_FALSE(done);
    EXPECT_FALSE(gameFree_);
    EXPECT_EQ(settings.volume, 70);
    EXPECT_EQ(settings.soundFlags, 0u);
    // Closed and opened again: what was playing has stopped.
    device.waitUntilDone();
    EXPECT_NE(device.id(), 0);
    EXPECT_EQ(device.voicesPlaying(), 0);
  }
}
