// The reference for the program's start-up: a minimal Qt Widgets window of
// the main window's place and size, built and linked as the program is.
// scripts/measure-startup.sh times both from exec to the first paint.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.move(254, 116);
  window.resize(1126, 618);
  window.show();
  return QApplication::exec();
}
