// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Running the program's handlers so that a failure escaping one is shown to
// the user instead of ending the program. The controls run their handlers
// through RunHandler; how a failure is shown is up to the application object,
// which installs its reporter here, so that no control needs the application.
#pragma once

#include <exception>
#include <functional>

namespace platform {

// Shows a failure that escaped a handler.
using FailureReporter = std::function<void(std::exception_ptr failure)>;

// Installs the reporter that ReportFailure calls; an empty one (the start
// state) drops failures, as nothing is left to show them with.
void SetFailureReporter(FailureReporter reporter);

// Hands `failure` to the installed reporter.
void ReportFailure(std::exception_ptr failure);

// Runs `handler`, reporting any failure that escapes it.
void RunHandler(const std::function<void()>& handler);

}  // namespace platform
