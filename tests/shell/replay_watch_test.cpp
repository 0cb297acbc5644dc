// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's Replay menu and its drops: a replay dropped on the window plays with its title
// saying so, a damaged one gives one box and leaves the game as it was; its speeds and Save As.
#include "shell/replay_watch.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <vector>

#include "core/game_thread.h"
#include "core/replay_run.h"
#include "screens/replay_file.h"
#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Runs the replay watch on the fixture's main frame. A test writes a replay into a temporary
// directory, drops it on the window as events, and then looks at the game, the window's title and
// the boxes shown.
class ReplayWatchTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Needs the main frame, so it follows the base class's set-up.
    installReplayWatch(testGame, *mainFrame(), run, nullptr, {});
  }
  void TearDown() override {
    // A replay may still be playing when a test ends. It is stopped, and the events this queued
    // are handled, while the world and the window still exist.
    stopReplay(world());
    QCoreApplication::processEvents();
    ShellTest::TearDown();
  }

  // The name is the same for each call, so a second file overwrites the first; the title test
  // expects that name. The file is closed on return, which puts its bytes on the disk before the
  // drop.
  QString fileWith(const std::vector<uint8_t>& bytes) {
    QString path = dir.filePath(QStringLiteral("dropped.tibbonreplay"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }
  void drop(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A drop comes after the drag has entered the window and been taken.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the events may point to the local `data`.
    QApplication::sendEvent(mainFrame(), &enter);
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainFrame(), &event);
    QCoreApplication::processEvents();
  }

  QTemporaryDir dir;
};

// The Replay menu's item of `text` in `frame`, or null.
QAction* replayItem(const MainFrame& frame, const QString& text) {
  for (const QAction* bar : frame.menuBar()->actions()) {
    // Items such as Pause and Help sit on the bar without a menu and are passed over.
    if (bar->text() != QStringLiteral("&Replay") || !bar->menu()) continue;
    for (QAction* item : bar->menu()->actions())
      if (item->text() == text) return item;
  }
  return nullptr;
}

// The ampersand marks the access key and is part of the text compared: speed 2 is looked up as
// "Speed ×&2". Null when the menu has no such speed.
QAction* speedItem(const MainFrame& frame, int speed) {
  return replayItem(frame, QStringLiteral("Speed \u00D7&%1").arg(speed));
}

// The recorded name ACE is the one the title shows. Its 15 ticks outlast the speed test, whose
// longest run takes 3 timer ticks at speed 4, 12 in all.
GameRecord shortGame() {
  GameRecord record;
  record.seed = 1234;
  record.ticks = 15;
  record.inputs = {{3, RecordedKind::Name, 0, 0, "ACE"}};
  return record;
}

TEST_F(ReplayWatchTest, TheReplayMenuComesAfterTheBarsOwnItems) {
  QStringList texts;
  for (const QAction* item : mainFrame()->menuBar()->actions()) texts << item->text();
  EXPECT_EQ(texts, (QStringList{"&Game", "&Options", "&Pause", "&Help", "&Replay"}));
}

TEST_F(ReplayWatchTest, AReplayDroppedOnTheWindowPlaysUnderItsTitle) {
  const QString ownTitle = mainFrame()->windowTitle();
  const AnsweringRunner boxes(run, QMessageBox::Ok);
  drop(fileWith(encodeReplay(shortGame())));
  EXPECT_TRUE(replayPlaying(world()));
  // Made of the file's name without its directory and, in brackets, the player's name from the
  // record.
  EXPECT_EQ(mainFrame()->windowTitle(), replayWindowTitle("dropped.tibbonreplay (ACE)"));
  EXPECT_TRUE(boxes.seen().empty());

  // Another file in its place ends the first.
  drop(fileWith(encodeReplay(shortGame())));
  EXPECT_TRUE(replayPlaying(world()));
  stopReplay(world());
  // The window's own title is expected back after the event loop has run, not straight after the
  // stop.
  QCoreApplication::processEvents();
  EXPECT_EQ(mainFrame()->windowTitle(), ownTitle);
}

TEST_F(ReplayWatchTest, ADamagedOrForeignFileGivesOneBoxAndPlaysNothing) {
  const QString ownTitle = mainFrame()->windowTitle();
  std::vector<uint8_t> damaged = encodeReplay(shortGame());
  // Flips one bit in the middle; the beginning and the length stay as they were, so the file must
  // be reported as a damaged replay and not as something else.
  damaged[damaged.size() / 2] ^= 0x40;
  struct Case {
    std::vector<uint8_t> bytes;
    ReplayError error;
  };
  // The second file is whole but carries a rules identity one higher than the game's, which must
  // be told apart from damage. The third is the start of a GIF image.
  const Case cases[] = {{damaged, ReplayError::Corrupt},
                        {encodeReplay(shortGame(), rulesIdentity() + 1), ReplayError::OtherRules},
                        {{'G', 'I', 'F', '8', '9', 'a'}, ReplayError::NotAReplay}};
  for (const Case& c : cases) {
    // A new runner for each case, so the count below is of this case's boxes.
    const AnsweringRunner boxes(run, QMessageBox::Ok);
    drop(fileWith(c.bytes));
    // Has to stop the test on failure, since the next lines index the first box.
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "Tibbon Replay");
    EXPECT_EQ(boxes.seen()[0].text, replayErrorText(c.error));
    EXPECT_FALSE(replayPlaying(world()));
    EXPECT_EQ(mainFrame()->windowTitle(), ownTitle);
  }
}

TEST_F(ReplayWatchTest, EachSpeedPlaysThatManyRecordedTicksToOneOfTheTimer) {
  const AnsweringRunner boxes(run, QMessageBox::Ok);
  for (const int speed : {1, 2, 4}) {
    SCOPED_TRACE(speed);
    ASSERT_NE(speedItem(*mainFrame(), speed), nullptr);
    // Chosen before the drop: the speed belongs to the menu and holds for the next replay.
    speedItem(*mainFrame(), speed)->trigger();
    drop(fileWith(encodeReplay(shortGame())));
    ASSERT_TRUE(replayPlaying(world()));
    for (uint32_t tick = 1; tick <= 3; ++tick) {
      runGameTick(world());
      // At speed 4 the three timer ticks must leave the replay at 4, 8 and 12.
      EXPECT_EQ(world().replay->tick, tick * static_cast<uint32_t>(speed));
    }
    stopReplay(world());
    QCoreApplication::processEvents();
  }
  // A speed chosen while a replay plays goes on from where it is.
  speedItem(*mainFrame(), 1)->trigger();
  drop(fileWith(encodeReplay(shortGame())));
  runGameTick(world());
  speedItem(*mainFrame(), 4)->trigger();
  runGameTick(world());
  // One tick at speed 1 and then one at speed 4: 1 + 4 = 5. A restart on the change of speed would
  // give 4.
  EXPECT_EQ(world().replay->tick, 5u);
  EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(ReplayWatchTest, SaveAsWritesTheWatchedFileByteForByte) {
  const std::vector<uint8_t> bytes = encodeReplay(shortGame());
  drop(fileWith(bytes));
  ASSERT_TRUE(replayPlaying(world()));
  const QString saved = dir.filePath(QStringLiteral("saved.tibbonreplay"));
  // The save dialog, answered with the new file's name as a player types it.
  bool answered = false;
  // The trigger below does not return until the save dialog is closed, so the answer has to come
  // from a timer that runs inside the dialog's own event loop.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    // Until the dialog is up there is no modal widget, and the timer tries again 10 ms later. Once
    // answered, further timeouts do nothing.
    auto* dialog = answered ? nullptr : qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answered = true;
    dialog->selectFile(saved);
    // Called by name because accept() is protected in QFileDialog, and queued so that the dialog
    // closes after this handler has returned.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  answer.start(10);
  const AnsweringRunner boxes(run, QMessageBox::Ok);
  replayItem(*mainFrame(), QStringLiteral("&Save replay as..."))->trigger();
  answer.stop();
  // Without this a dialog that did not appear would show up merely as a missing file.
  ASSERT_TRUE(answered);
  EXPECT_TRUE(boxes.seen().empty());
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), bytes);
}

}  // namespace
