// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The help window's layout, its page turning and the one window that may be open.
#include "help/help_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

#include "help/help_pages.h"
#include "help/help_tab_bar.h"
#include "help/help_text.h"

namespace {

// The font of every part of the window, the title bar's being the desktop's own.
QFont helpFont() {
  QFont font = QApplication::font();
  font.setPointSize(10);
  return font;
}

constexpr QRgb paleGrey = 0xCCCCCC;

// A tab widget with the notebook's own tabs (the tab bar can only be set by a subclass).
class Notebook final : public QTabWidget {
 public:
  Notebook(QSize tabSize, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new HelpTabBar(tabSize, this));
    setTabPosition(QTabWidget::East);
  }
};

}  // namespace

HelpWindow::HelpWindow(GameWindow& errors) : errors_(errors) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Tibbon Online Help");
  setObjectName("TibbonClassHelp");
  setFont(helpFont());
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(paleGrey));
  setPalette(grey);
  setAutoFillBackground(true);

  // The sizes follow the font: W its average character width, H its line height. Positions in
  // the layout count from the bottom-left of the client area; the desktop draws the title bar.
  const QFontMetrics metrics(font());
  const int w = metrics.averageCharWidth();
  const int h = metrics.height();
  const int clientWidth = 88 * w + 40;
  const int clientHeight = 21 * h + 76;
  setFixedSize(clientWidth, clientHeight);

  auto* frame = new QWidget(this);
  frame->setObjectName("notebook");
  const int frameHeight = 21 * h + 40;
  frame->setGeometry(2, clientHeight - 32 - frameHeight, 88 * w + 20, frameHeight);

  // Status line at the left, the page buttons at the bottom right, the major tabs on the right.
  constexpr int pageButton = 20;
  notebook_ = new Notebook(QSize(18 * w, h + 8), frame);
  notebook_->setGeometry(0, 0, frame->width(), frameHeight - pageButton - 4);
  status_ = new QLabel(frame);
  status_->setObjectName("status");
  status_->setGeometry(4, frameHeight - pageButton - 2, frame->width() - 2 * pageButton - 12, pageButton);
  auto* back = new QToolButton(frame);
  back->setObjectName("previousPage");
  back->setArrowType(Qt::LeftArrow);
  back->setGeometry(frame->width() - 2 * pageButton - 4, frameHeight - pageButton - 2, pageButton,
                    pageButton);
  auto* forward = new QToolButton(frame);
  forward->setObjectName("nextPage");
  forward->setArrowType(Qt::RightArrow);
  forward->setGeometry(frame->width() - pageButton - 2, frameHeight - pageButton - 2, pageButton, pageButton);
  connect(back, &QToolButton::clicked, this, [this] { turnToPage(currentPage_ - 1); });
  connect(forward, &QToolButton::clicked, this, [this] { turnToPage(currentPage_ + 1); });
  // The notebook's own keys for turning pages.
  auto* nextKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_PageDown), this);
  connect(nextKey, &QShortcut::activated, this, [this] { turnToPage(currentPage_ + 1); });
  auto* previousKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_PageUp), this);
  connect(previousKey, &QShortcut::activated, this, [this] { turnToPage(currentPage_ - 1); });

  auto* done = new QPushButton("&Done", this);
  done->setObjectName("done");
  done->setDefault(true);
  done->setGeometry(clientWidth - 110, clientHeight - 2 - 3 * h / 2, 100, 3 * h / 2);
  connect(done, &QPushButton::clicked, this, &QWidget::close);
  // Accelerator table 107: Alt+D and Alt with a capital D. The button shows its mnemonic but
  // leaves the keys to the one shortcut, so the two cannot clash.
  done->setShortcut(QKeySequence());
  auto* accelerator = new QShortcut(this);
  accelerator->setKeys({QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_D)});
  connect(accelerator, &QShortcut::activated, this, &QWidget::close);

  buildPages();
  connect(notebook_, &QTabWidget::currentChanged, this, &HelpWindow::topicSelected);
  turnToPage(0);
  notebook_->setFocus();
}

void HelpWindow::buildPages() {
  const std::span<const HelpPage> pages = helpPages();
  for (size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].tabText) {
      auto* view = new QPlainTextEdit;
      view->setReadOnly(true);
      view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      QPalette colours = view->palette();
      colours.setColor(QPalette::Base, Qt::white);
      colours.setColor(QPalette::Text, Qt::black);
      view->setPalette(colours);
      topics_.push_back({static_cast<int>(i), 0, pages[i].tabText, view});
      notebook_->addTab(view, pages[i].tabText);
    }
    // The table starts with a topic, so every page has one.
    ++topics_.back().pageCount;
    topicOfPage_.push_back(static_cast<int>(topics_.size()) - 1);
  }
}

void HelpWindow::turnToPage(int page) {
  if (page < 0 || page >= static_cast<int>(topicOfPage_.size())) return;
  currentPage_ = page;
  const Topic& topic = topics_[topicOfPage_[page]];
  {
    // Choosing a tab turns to its first page; turning to a later page must not.
    const QSignalBlocker quiet(notebook_);
    notebook_->setCurrentIndex(topicOfPage_[page]);
  }
  status_->setText(statusLine());
  // Every turn loads the page afresh; a page that cannot be loaded leaves the text as it was.
  if (const int id = helpPages()[page].resourceId)
    if (std::optional<QString> text = loadHelpText(id, errors_)) topic.view->setPlainText(*text);
}

void HelpWindow::topicSelected(int topic) {
  if (topic >= 0 && topic < static_cast<int>(topics_.size())) turnToPage(topics_[topic].firstPage);
}

QString HelpWindow::statusLine() const {
  if (currentPage_ < 0) return {};
  const Topic& topic = topics_[topicOfPage_[currentPage_]];
  return QString("Page %1 of %2 in %3")
      .arg(currentPage_ - topic.firstPage + 1)
      .arg(topic.pageCount)
      .arg(topic.name);
}

HelpWindows::~HelpWindows() { close(); }

void HelpWindows::show(QWidget* gameWindow, GameWindow& errors) {
  if (open_) {
    if (open_->isMinimized()) open_->showNormal();
    open_->raise();
    open_->activateWindow();
    return;
  }
  open_ = new HelpWindow(errors);
  // The style keeps a picture of each button it draws, keyed by the palette's identity; every
  // window's own grey palette is a new identity, so without this each opening would leave its
  // pictures behind until the cache's 10 MB are full.
  QObject::connect(open_, &QObject::destroyed, [] { QPixmapCache::clear(); });
  // The help window is no child of the game window, so the game's window-modal dialogs leave
  // it usable; it still goes when the game window goes.
  if (gameWindow) QObject::connect(gameWindow, &QObject::destroyed, open_, [this] { close(); });
  QScreen* screen =
      gameWindow && gameWindow->screen() ? gameWindow->screen() : QGuiApplication::primaryScreen();
  open_->show();
  // At the bottom-left corner of the screen, title bar and all (best effort: the desktop may
  // place windows itself).
  const QRect desk = screen->availableGeometry();
  open_->move(desk.left(), desk.bottom() + 1 - open_->frameGeometry().height());
  open_->raise();
  open_->activateWindow();
}

void HelpWindows::close() { delete open_.data(); }
