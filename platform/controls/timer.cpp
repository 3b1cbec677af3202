// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/timer.h"

#include <exception>

#include "platform/controls/handler_guard.h"

namespace platform {

// Runs the handler set at the moment of each tick, and catches what it throws, since exceptions
// must not pass through Qt's event loop.
TTimer::TTimer(QObject* owner) : QObject(owner) {
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (!OnTimer) return;
    try {
      OnTimer();
    } catch (...) {
      timer_.stop();
      ReportFailure(std::current_exception());
    }
  });
}

void TTimer::SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled) {
    // Starting a running timer begins its interval anew, which puts off the next tick.
    timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace platform
