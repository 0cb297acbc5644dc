// Where the window hands over to the parts that come with their own features: the restart,
// sound and high-score name dialogs, sound playback and the help window. Those not yet built
// do nothing.
#pragma once

// Start-up: checks the restart-code tables; false stops the start-up (the check has reported).
bool checkRestartCodeTables();

// The Restart command: its dialog and the game it restarts.
void restartCommand();

// The Sound command: the sound dialog, then the sound restarted with the new settings.
void runSoundDialog();
void startSound();
void shutSoundDown();
// One of the seven sounds, on the PC speaker or the audio card.
void playGameSound(int soundId, bool onSpeaker);

// The high-score name dialog, modal to the game window.
void runHighScoreNameDialog();

// Opens the help window, or brings it to the front when it is open.
void showHelpWindow();
