// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The failure that the program raises for the user to read, and the German
// text that the error box shows for any failure that escapes a handler.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

// A failure whose text is meant for the user: German, in Windows-1252. The
// error box shows it as it is.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& win1252_text) : std::runtime_error(win1252_text) {}
};

// The German text, in Windows-1252, shown for `failure`: a Failure's own
// text, a fixed text for running out of memory, a standard exception's
// what() after a German lead-in, and a fixed text for anything else.
std::string ExceptionMessage(std::exception_ptr failure);

}  // namespace platform
