// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where --help and --version print. A Windows program built for the window
// subsystem starts without a console: its output reaches a pipe or a file it
// was redirected to, but not the console it was started from. There it
// attaches to that console first.
#pragma once

namespace app {

// Makes standard output and standard error reach the console the program was
// started from, where they reach nothing yet, and lets that console show
// UTF-8. Does nothing where a program always has them (Linux).
void UseParentConsole();

}  // namespace app
