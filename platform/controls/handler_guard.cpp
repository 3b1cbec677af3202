// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/handler_guard.h"

#include <utility>

namespace platform {
namespace {

// Held in a function-local static, so it is built on the first call, whichever of the functions
// below comes first.
FailureReporter& InstalledReporter() {
  static FailureReporter reporter;
  return reporter;
}

}  // namespace

void SetFailureReporter(FailureReporter reporter) { InstalledReporter() = std::move(reporter); }

void ReportFailure(std::exception_ptr failure) {
  if (const FailureReporter& reporter = InstalledReporter()) reporter(std::move(failure));
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    // The exception is taken while the catch block still handles it; outside one,
    // current_exception() would give a null pointer.
    ReportFailure(std::current_exception());
  }
}

}  // namespace platform
