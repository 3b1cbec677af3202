// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for the program's start-up: a minimal Qt Widgets window of
// the main window's place and size, built and linked as the program is.
// scripts/measure-startup.sh times both from exec to the first paint.
// With --text the window also shows one line in Qt's default font: the
// least a window that shows any text pays for Qt's fonts (fontconfig's set-up,
// the font database, one font), which the bare window never needs.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.move(254, 116);
  window.resize(1126, 618);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* label = new QLabel(QStringLiteral("Tavik-Codierung"), &window);
    label->move(16, 16);
  }
  window.show();
  return QApplication::exec();
}
