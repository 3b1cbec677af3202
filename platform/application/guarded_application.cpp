// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/guarded_application.h"

#include <exception>

#include "platform/controls/handler_guard.h"

namespace platform {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The exception stops here because Qt's event loop does not support exceptions passing through
    // it; false then tells the sender that the event was not handled.
    ReportFailure(std::current_exception());
    return false;
  }
}

}  // namespace platform
