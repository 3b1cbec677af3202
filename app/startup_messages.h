// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// StartupMessages: turns Qt's failure to reach a display, while the
// application object is being created, into one German line on standard
// error and exit status 1.
//
// Without a reachable display (DISPLAY unset, or naming a server that does
// not answer) no platform plugin can start; Qt then prints a few English
// lines and ends the program through qFatal, that is abort() and exit status
// 134, which looks like a crash. While a StartupMessages object exists it
// holds Qt's messages back: exactly that fatal message ends the program with
// the German line instead, and the held messages are dropped; any other
// message is passed on unchanged when the object ends, so a start that
// succeeds loses nothing.
#pragma once

namespace app {

class StartupMessages {
 public:
  StartupMessages();
  ~StartupMessages();
  StartupMessages(const StartupMessages&) = delete;
  StartupMessages& operator=(const StartupMessages&) = delete;
};

}  // namespace app
