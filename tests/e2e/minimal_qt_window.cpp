// One empty Qt window and nothing else, for comparing resident memory with the game's.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal Qt window"));
  window.resize(500, 500);
  window.show();
  return QApplication::exec();
}
