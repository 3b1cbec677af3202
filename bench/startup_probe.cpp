// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded into a Qt program with LD_PRELOAD, it ends the program as soon as
// its first window has been painted, and prints the wall-clock time of that
// moment to standard error ("first-paint-ns <nanoseconds since the epoch>"),
// so that a driver can time a start from exec to the first painted window
// without changing the program. scripts/measure-startup.sh uses it to set
// the program beside bench/minimal_window.cpp, started the same way.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class FirstPaintProbe : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      seen_ = true;
      // Once the whole paint (every child, the flush to the screen) is done.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "first-paint-ns %lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
        // Without tearing anything down: only the start is measured.
        _exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// Runs inside the QApplication constructor.
void InstallProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaintProbe); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
