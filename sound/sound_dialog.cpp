// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sound dialog's controls, their rules and the command that runs it.
#include "sound/sound_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>

#include "sound/dialog_units.h"
#include "sound/sound_device.h"

namespace {

// The dialog is 160 × 96 units with its title bar; the controls reach 89 units up.
constexpr int dialogWidth = 160;
// The 96 units less four for the title bar. The highest control, the volume label, spans 81 to 89
// and so ends three units below the top edge.
constexpr int clientHeight = 92;

// The scale beside the slider: the increment and its text.
struct ScaleMark {
  int position;
  const char* text;
};
// The texts agree with volumeOf: position 5 gives 100 - 50 = 50. A change to the slider's scale
// has to be made here as well.
constexpr ScaleMark scaleMarks[] = {{0, "100%"}, {5, "50%"}, {10, "0%"}};

QScreen* screenOf(QWidget* owner) {
  if (owner && owner->screen()) return owner->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

// Places the controls by hand, without a layout, then fills them from `from`, and connects the
// toggles only after that. Filling therefore sets off no update, and the one explicit call gives
// the first enabled state.
SoundDialog::SoundDialog(const Settings& from, QWidget* owner) : QDialog(owner) {
  // Qt::CustomizeWindowHint drops the default title bar buttons, so only the hints named here
  // count.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Tibbon Sound Control");
  const DialogUnits units(font(), clientHeight);
  setFixedSize(units.size(dialogWidth, clientHeight));

  enableSounds_ = new QCheckBox("Enable Sounds", this);
  enableSounds_->setObjectName("enableSounds");
  enableSounds_->setGeometry(units.rect(14, 75, 78, 10));

  // A frame only: the radio buttons are the dialog's own, as in the template.
  auto* source = new QGroupBox("Sound Source", this);
  source->setGeometry(units.rect(10, 28, 77, 39));
  // Radio buttons with the same parent exclude each other in Qt, so checking one unchecks the
  // other. store() relies on this when it looks at pcSpeaker_ alone.
  soundCard_ = new QRadioButton("Sound Card", this);
  soundCard_->setObjectName("soundCard");
  soundCard_->setGeometry(units.rect(17, 46, 65, 10));
  pcSpeaker_ = new QRadioButton("PC Speaker", this);
  pcSpeaker_->setObjectName("pcSpeaker");
  pcSpeaker_->setGeometry(units.rect(17, 34, 65, 10));

  volumeLabel_ = new QLabel("Volume", this);
  volumeLabel_->setObjectName("volumeLabel");
  volumeLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  volumeLabel_->setGeometry(units.rect(90, 81, 64, 8));

  // The slider's value runs the other way from its position (10 at the top), so that the
  // arrow keys move the handle the way they point.
  const QRect sliderArea = units.rect(90, 23, 64, 59);
  volumeSlider_ = new QSlider(Qt::Vertical, this);
  volumeSlider_->setObjectName("volumeSlider");
  volumeSlider_->setRange(0, 10);
  volumeSlider_->setSingleStep(1);
  volumeSlider_->setPageStep(1);
  volumeSlider_->setTickPosition(QSlider::TicksBothSides);
  volumeSlider_->setTickInterval(1);
  const int sliderWidth = sliderArea.width() / 2;
  volumeSlider_->setGeometry(sliderArea.x(), sliderArea.y(), sliderWidth, sliderArea.height());
  const int handle = volumeSlider_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, volumeSlider_);
  const int textHeight = units.up(8);
  for (const ScaleMark& mark : scaleMarks) {
    auto* text = new QLabel(mark.text, this);
    // The handle's centre travels from half a handle below the top to half a handle above the
    // bottom, so the marks are spread over the height less one handle. With a height of 110 and a
    // handle of 10, position 5 lies at 5 + 50 = 55, the middle.
    const int centre = sliderArea.y() + handle / 2 +
                       QStyle::sliderPositionFromValue(0, 10, mark.position, sliderArea.height() - handle);
    text->setGeometry(sliderArea.x() + sliderWidth, centre - textHeight / 2, sliderArea.width() - sliderWidth,
                      textHeight);
  }

  auto* done = new QPushButton("Done", this);
  done->setObjectName("done");
  done->setDefault(true);
  done->setGeometry(units.rect(24, 4, 51, 14));
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cancel");
  cancel->setGeometry(units.rect(78, 4, 51, 14));
  // Both buttons only close the dialog with a result; the choices reach the settings through
  // store().
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  enableSounds_->setChecked(!(from.soundFlags & soundOffFlag));
  (from.soundFlags & speakerFlag ? pcSpeaker_ : soundCard_)->setChecked(true);
  // Volume 75 gives 75 / 10 = 7, position 3 and value 7, which store() writes back as 70: a volume
  // between two steps is rounded down.
  volumeSlider_->setValue(10 - sliderPositionOf(from.volume));
  updateSoundDialogControls();
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(enableSounds_), static_cast<QAbstractButton*>(soundCard_),
        static_cast<QAbstractButton*>(pcSpeaker_)})
    connect(button, &QAbstractButton::toggled, this, [this] { updateSoundDialogControls(); });
  enableSounds_->setFocus();

  // The screen's own origin is added because a second screen need not start at 0: at x 1920 and
  // 1280 wide, a dialog of 320 goes to 1920 + 480 = 2400.
  const QRect screen = screenOf(owner)->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

// Works out the whole state from the buttons as they are now, so it may run twice when a change of
// radio button toggles both. The volume can be set only for the card, with sounds on.
void SoundDialog::updateSoundDialogControls() {
  const bool on = enableSounds_->isChecked();
  soundCard_->setEnabled(on);
  pcSpeaker_->setEnabled(on);
  const bool volume = on && soundCard_->isChecked();
  volumeSlider_->setEnabled(volume);
  volumeLabel_->setEnabled(volume);
}

int SoundDialog::sliderPosition() const { return 10 - volumeSlider_->value(); }

// Disabled controls keep their choice, so the source and the volume are stored even with sounds
// off.
void SoundDialog::store(Settings& to) const {
  if (pcSpeaker_->isChecked())
    to.soundFlags |= speakerFlag;
  else
    to.soundFlags &= ~speakerFlag;
  if (enableSounds_->isChecked())
    to.soundFlags &= ~soundOffFlag;
  else
    to.soundFlags |= soundOffFlag;
  // The position stays within 0 to 10, so the volume is 0 to 100 and fits the byte.
  to.volume = static_cast<uint8_t>(volumeOf(sliderPosition()));
}
