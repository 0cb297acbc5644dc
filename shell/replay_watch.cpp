// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Replay menu and the replay being watched in the game window.
#include "shell/replay_watch.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <variant>
#include <vector>

#include "core/game.h"
#include "core/game_commands.h"
#include "core/game_control.h"
#include "core/replay_run.h"
#include "screens/high_scores.h"
#include "screens/replay_file.h"
#include "shell/main_frame.h"
#include "shell/replay_store.h"
#include "shell/window_run.h"
#include "world/game_sync.h"
#include "world/world.h"

namespace {

// Decodes replay bytes from the store, a file dialog, a drop or the command line and plays them in
// the game's world, one run at a time. These ways in meet in watch(), which ends the current run,
// starts the new one and sets the title. The finish comes back through ended(), queued to the
// user-interface thread, or straight from Esc or a replacing replay. The run is shared with the
// game thread, so it is freed only once the world has stopped pointing at it.
constexpr const char* replayFilter = "Tibbon replays (*.tibbonreplay);;All files (*)";

}  // namespace

// The replay being watched, and the window it plays in. User-interface thread only, but for the
// run, which the game thread reads under the game mutex.
class ReplayWatch final : public QObject {
 public:
  ReplayWatch(Game& game, MainFrame& frame, WindowRun& run, const ReplayStore* store);

  bool watch(std::span<const uint8_t> file, const QString& who);
  bool watchFile(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  void fillHighScoreMenu();
  void setSpeed(int speed);
  void saveAs();
  // On the user-interface thread once the game thread has ended the replay (or Esc did).
  void ended(ReplayEnd end, const ReplayRun* which);
  void showProblem(const QString& text);

  World& world_;
  GameCommands& game_;
  QPointer<MainFrame> frame_;
  WindowRun& windowRun_;
  // The kept games; null: none are kept.
  const ReplayStore* store_;
  // The frame's title as it was at construction; ended() puts it back after each replay.
  QString ownTitle_;
  QMenu* highScoreMenu_ = nullptr;
  // Owned here while the world points at it; ended() gives up this ownership if the world still
  // does after the stop.
  std::unique_ptr<ReplayRun> run_;
  // The undecoded bytes of the replay now playing, for saveAs(); empty when none plays.
  std::vector<uint8_t> watchedFile_;
  // Outlasts a single run: watch() gives it to the next replay. It starts at 1 to match the item
  // buildMenu() checks.
  int speed_ = 1;
};

ReplayWatch::ReplayWatch(Game& game, MainFrame& frame, WindowRun& run, const ReplayStore* store)
    : QObject(&frame),
      world_(game.world()),
      game_(game.commands()),
      frame_(&frame),
      windowRun_(run),
      store_(store),
      ownTitle_(frame.windowTitle()) {
  buildMenu();
  frame.setAcceptDrops(true);
  frame.installEventFilter(this);
  // The application's filter sees a key before the widget with the focus does, so Esc reaches this
  // object wherever the focus is.
  qApp->installEventFilter(this);
}

void ReplayWatch::buildMenu() {
  // After the bar's own menus and commands, so that each of theirs keeps its place.
  QMenu* menu = frame_->menuBar()->addMenu(QStringLiteral("&Replay"));
  QAction* last = menu->addAction(QStringLiteral("Watch the &last game"));
  connect(last, &QAction::triggered, this, [this] {
    const auto file = store_ ? store_->lastGame() : std::nullopt;
    if (!file)
      showProblem(QStringLiteral("No game has been kept yet."));
    else
      watch(*file, QStringLiteral("the last game"));
  });
  highScoreMenu_ = menu->addMenu(QStringLiteral("Watch a &high score's game"));
  connect(highScoreMenu_, &QMenu::aboutToShow, this, [this] { fillHighScoreMenu(); });
  QAction* open = menu->addAction(QStringLiteral("&Open replay file..."));
  connect(open, &QAction::triggered, this, [this] {
    GameLock frozen = game_.freezeForDialog();
    const QString path = QFileDialog::getOpenFileName(frame_, QStringLiteral("Open Replay"), QString(),
                                                      QString::fromLatin1(replayFilter));
    if (!path.isEmpty()) watchFile(path);
  });
  QAction* save = menu->addAction(QStringLiteral("&Save replay as..."));
  connect(save, &QAction::triggered, this, [this] { saveAs(); });
  menu->addSeparator();
  // The group is exclusive, so checking one speed unchecks the one before.
  auto* speeds = new QActionGroup(menu);
  for (int speed : {1, 2, 4}) {
    QAction* item = menu->addAction(QStringLiteral("Speed \u00D7&%1").arg(speed));
    item->setCheckable(true);
    item->setChecked(speed == 1);
    speeds->addAction(item);
    connect(item, &QAction::triggered, this, [this, speed] { setSpeed(speed); });
  }
}

void ReplayWatch::fillHighScoreMenu() {
  // The list is rebuilt at each opening, since scores and kept games may have changed; without the
  // clearing, entries would pile up.
  highScoreMenu_->clear();
  int place = 0;
  for (const HighScoreEntry& entry : world_.highScores.entries) {
    ++place;
    // The place was counted before the skip, so a later entry keeps its number in the table: with
    // the second entry empty, the third is still shown as 3.
    if (entry.scoreValue <= 0) continue;
    const QString name = QString::fromLatin1(entry.playerName);
    // The digit is also the item's access key, so the tenth place is shown as 0 (10 % 10).
    QAction* item = highScoreMenu_->addAction(QStringLiteral("&%1  %2  %3 (wave %4)")
                                                  .arg(place % 10)
                                                  .arg(name)
                                                  .arg(entry.scoreValue)
                                                  .arg(entry.waveReached));
    const auto file = store_ ? store_->highScoreGame(entry) : std::nullopt;
    item->setEnabled(file.has_value());
    if (file) {
      const QString who = QStringLiteral("%1's game, %2 points").arg(name).arg(entry.scoreValue);
      // The closure holds its own copy of the bytes, as the local one is gone by the time the item
      // is chosen.
      connect(item, &QAction::triggered, this, [this, bytes = *file, who] { watch(bytes, who); });
    }
  }
  if (highScoreMenu_->isEmpty())
    highScoreMenu_->addAction(QStringLiteral("No high scores"))->setEnabled(false);
}

// Decoding comes first, so a bad file gives its box and leaves a replay already playing alone.
// Past that point the old replay is ended even if the new one then fails to start.
bool ReplayWatch::watch(std::span<const uint8_t> file, const QString& who) {
  std::variant<GameRecord, ReplayError> read = decodeReplay(file);
  if (const ReplayError* error = std::get_if<ReplayError>(&read)) {
    showProblem(
        QString::fromUtf8(replayErrorText(*error).data(), static_cast<int>(replayErrorText(*error).size())));
    return false;
  }
  if (run_) ended({ReplayOutcome::Ended, 0, 0}, run_.get());
  auto run = std::make_unique<ReplayRun>();
  run->record = std::move(std::get<GameRecord>(read));
  run->speed = speed_;
  QPointer<ReplayWatch> self(this);
  // The callback only posts, so ended() runs later from the event loop and never inside the
  // caller. By then this object may be gone, hence the guarded pointer, or another run may have
  // taken over, hence `which`, which is compared but not dereferenced.
  run->ended = [self, which = run.get()](const ReplayEnd& end) {
    QMetaObject::invokeMethod(
        qApp,
        [self, end, which] {
          if (self) self->ended(end, which);
        },
        Qt::QueuedConnection);
  };
  const std::string name = run->record.playerName();
  QString title = who;
  // The recorded player is added only when `who` does not already name them: "the last game" by
  // Ann becomes "the last game (Ann)", while "Ann's game, 500 points" stays as it is.
  if (!name.empty() && !who.contains(QString::fromLatin1(name.c_str())))
    title += QStringLiteral(" (%1)").arg(QString::fromLatin1(name.c_str()));
  // The run the world points at is replaced only while no replay is fed from it.
  if (world_.replay) return false;
  run_ = std::move(run);
  if (!startReplay(world_, *run_)) {
    run_.reset();
    return false;
  }
  // Bytes and title are set only after a successful start, so a failed one leaves the window's own
  // title and nothing watched. The bytes are copied because the span belongs to the caller.
  watchedFile_.assign(file.begin(), file.end());
  frame_->setWindowTitle(replayWindowTitle(title));
  return true;
}

bool ReplayWatch::watchFile(const QString& path) {
  QFile file(path);
  // A file of exactly the limit is still taken; a larger one is refused before any of it is read
  // into memory.
  if (!file.open(QIODevice::ReadOnly) || file.size() > ReplayStore::fileSizeLimit) {
    showProblem(QStringLiteral("The replay file %1 cannot be read.").arg(QFileInfo(path).fileName()));
    return false;
  }
  const QByteArray bytes = file.readAll();
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  return watch(std::span(data, static_cast<std::size_t>(bytes.size())), QFileInfo(path).fileName());
}

void ReplayWatch::setSpeed(int speed) {
  // Kept before the lock is tried: if the lock is not had in time, the running replay keeps its
  // speed and the next one starts with the new choice.
  speed_ = speed;
  if (!run_) return;
  GameLock lock(world_.gameMutex, GameLock::commandLimit);
  if (lock) run_->speed = speed;
}

void ReplayWatch::saveAs() {
  // A copy, because the replay can end while the file dialog is open, and ended() clears the
  // original. With no replay playing, the last kept game is saved instead.
  std::vector<uint8_t> file = watchedFile_;
  if (file.empty() || !run_) {
    if (const auto last = store_ ? store_->lastGame() : std::nullopt) file = *last;
  }
  if (file.empty()) {
    showProblem(QStringLiteral("No game has been kept yet."));
    return;
  }
  QString path;
  {
    // The freeze covers the dialog alone; the game is let go before the file is written or a
    // problem box is shown.
    GameLock frozen = game_.freezeForDialog();
    path =
        QFileDialog::getSaveFileName(frame_, QStringLiteral("Save Replay"),
                                     QStringLiteral("game.tibbonreplay"), QString::fromLatin1(replayFilter));
  }
  if (path.isEmpty()) return;
  QFile out(path);
  // A short write counts as a failure like a failed open. The flush brings out an error in
  // buffered data now, while it can still be reported.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size())) !=
          static_cast<qint64>(file.size()) ||
      !out.flush())
    showProblem(QStringLiteral("The replay could not be saved as %1.").arg(QFileInfo(path).fileName()));
}

// Reached from the queued callback, from Esc and from watch(). The box comes last, when run, bytes
// and title are already reset, because its own event loop may deliver further events. Only a
// desync is explained; other endings are silent.
void ReplayWatch::ended(ReplayEnd end, const ReplayRun* which) {
  // A replay that another one has replaced has nothing more to say.
  if (!run_ || run_.get() != which) return;
  stopReplay(world_);
  // A game thread that would not let go in time may still read the run: it is left to it.
  if (world_.replay == run_.get())
    static_cast<void>(run_.release());
  else
    run_.reset();
  watchedFile_.clear();
  frame_->setWindowTitle(ownTitle_);
  if (end.outcome == ReplayOutcome::Desync)
    showProblem(
        QStringLiteral("The replay went another way than the game it recorded, in wave %1: it was "
                       "recorded by a version of Tibbon that plays otherwise, or the file was changed.")
            .arg(end.wave));
}

void ReplayWatch::showProblem(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Tibbon Replay"), text, QMessageBox::Ok, frame_);
  // Going through the window run lets a test's runner answer the box and has it counted among the
  // open dialogs otherwise.
  windowRun_.runMessageBox(box);
}

bool ReplayWatch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      // Esc ends a replay before it can leave full screen.
      const auto* key = static_cast<QKeyEvent*>(event);
      // A menu or a dialog open takes its Esc itself.
      if (!run_ || key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier ||
          QApplication::activePopupWidget() || QApplication::activeModalWidget())
        break;
      // Accepting the ShortcutOverride keeps Qt from firing a shortcut on Esc and has the key come
      // as a KeyPress. Only that second event ends the replay, so one stroke acts once.
      event->accept();
      if (event->type() == QEvent::KeyPress) ended({ReplayOutcome::Ended, 0, 0}, run_.get());
      return true;
    }
    case QEvent::DragEnter:
      // Without acceptance here Qt would send no drop. Any URL passes at this stage; whether it is
      // a local file is checked at the drop, where only the first one counts.
      if (watched == frame_ && static_cast<QDragEnterEvent*>(event)->mimeData()->hasUrls()) {
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
      }
      break;
    case QEvent::Drop:
      if (watched == frame_) {
        const QList<QUrl> urls = static_cast<QDropEvent*>(event)->mimeData()->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
          static_cast<QDropEvent*>(event)->acceptProposedAction();
          const QString path = urls.first().toLocalFile();
          // Queued so that the drop is finished before the file is read, as watchFile() may open a
          // box that waits for the player.
          QMetaObject::invokeMethod(
              this, [this, path] { watchFile(path); }, Qt::QueuedConnection);
          return true;
        }
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

ReplayWatch* installReplayWatch(Game& game, MainFrame& frame, WindowRun& run, const ReplayStore* store,
                                const QString& fileToWatch) {
  auto* watch = new ReplayWatch(game, frame, run, store);  // owned by the frame
  if (!fileToWatch.isEmpty()) {
    // Runs once the event loop turns, after the caller has the pointer returned here; with the
    // watch as context, the call is dropped if the watch is destroyed first.
    QMetaObject::invokeMethod(
        watch, [watch, path = fileToWatch] { watch->watchFile(path); }, Qt::QueuedConnection);
  }
  return watch;
}

// The header leaves ReplayWatch incomplete, so its callers reach the member functions through this
// function and the next.
bool watchReplay(ReplayWatch& watch, std::span<const uint8_t> file, const QString& who) {
  return watch.watch(file, who);
}

bool watchReplayFile(ReplayWatch& watch, const QString& path) { return watch.watchFile(path); }

QString replayWindowTitle(const QString& who) {
  return QStringLiteral("Tibbon \u2014 Replay of %1").arg(who);
}
