// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A small window that drags one file's URL as a file manager does, from a press of button 1 on it.
//   drag_file FILE
// Once the drag is over it prints "dropped" when the window the button was released over took
// the file, else "not taken", and goes on running until it is ended: the taker reads the URL
// from it after the drop, as from a file manager.
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource final : public QWidget {
 public:
  explicit DragSource(QUrl url) : url_(std::move(url)) {
    setWindowTitle(QStringLiteral("drag_file"));
    resize(120, 120);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    auto* drag = new QDrag(this);
    auto* file = new QMimeData;
    file->setUrls({url_});
    drag->setMimeData(file);
    const bool taken = drag->exec(Qt::CopyAction) == Qt::CopyAction;
    std::puts(taken ? "dropped" : "not taken");
    std::fflush(stdout);
  }

 private:
  QUrl url_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: drag_file FILE\n", stderr);
    return 2;
  }
  DragSource source(QUrl::fromLocalFile(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()));
  source.move(0, 0);
  source.show();
  return QApplication::exec();
}
