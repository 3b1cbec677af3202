// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The QApplication under the application object: it catches a failure that
// escapes any event handler (a timer, a paint, a key) and reports it through
// the handler guard, instead of letting it end the program.
#pragma once

#include <QApplication>

namespace platform {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
