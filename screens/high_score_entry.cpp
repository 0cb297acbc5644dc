// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A new high score: the place, the name asked of the user-interface thread, the immediate save.
#include "screens/high_score_entry.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/game_window.h"
#include "screens/high_scores.h"
#include "screens/profile_store.h"
#include "world/game_record.h"
#include "world/game_state.h"
#include "world/game_sync.h"
#include "world/status_display.h"

void setEnteredName(World& w, std::string_view typed) {
  const std::size_t length = typed.size() < playerNameLength ? typed.size() : playerNameLength;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = typed[i];
    w.enteredName[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  w.enteredName[length] = '\0';
}

namespace {

// The screen shows what is stored, other copies' scores included. A profile that is no profile
// is never written: the entry stays in this run's table.
void storeHighScore(World& w, const HighScoreEntry& entry) {
  if (std::optional<HighScoreTable> stored = storeInProfile(w, entry))
    w.highScores = *stored;
  else
    rankHighScore(w.highScores, entry);
}

}  // namespace

void enterHighScore(World& w) {
  if (w.replay) return;
  HighScoreEntry entry{static_cast<int32_t>(w.score), 0, {}};
  // Only a score that beats this run's tenth entry asks for a name.
  HighScoreTable probe = w.highScores;
  if (makeHighScorePlace(probe, entry.scoreValue) < 0) return;

  // Reset before posting: the dialog may be done before this thread starts to wait.
  w.dialogDoneEvent.reset();
  w.window().askHighScoreName();
  w.dialogDoneEvent.wait();
  // The ticks that passed while the dialog was open are dropped, not caught up.
  w.tickEvent.reset();

  entry.waveReached = w.waveNumber;
  const char* const name = w.enteredName;
  const std::size_t length = std::find(name, name + playerNameLength, '\0') - name;
  std::memcpy(entry.playerName, name, length);
  entry.playerName[length] = '\0';
  recordInput(w, RecordedKind::Name, 0, 0, entry.playerName);
  storeHighScore(w, entry);
}

void enterHighScoreOfLeftGame(World& w) {
  if (w.replay || w.gameState != GameState::GameOver || w.stateTick >= highScoreEntryTick) return;
  // Once only, whichever way out comes first.
  w.stateTick = highScoreEntryTick;
  HighScoreEntry entry{static_cast<int32_t>(w.score), static_cast<int32_t>(w.waveNumber), {}};
  HighScoreTable probe = w.highScores;
  if (makeHighScorePlace(probe, entry.scoreValue) < 0) return;
  storeHighScore(w, entry);
}
