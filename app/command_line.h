// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: --help and --version answer on standard output
// and end the program; any other argument starts the window as without one
// (Qt's own arguments such as -platform keep working). Read before any Qt
// application object exists, so that both work without a display.
#pragma once

#include <optional>

namespace app {

// When the arguments hold --help or --version (the first of them wins),
// prints the usage text or the version and returns the exit status (0);
// otherwise returns nothing and the program starts its window.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace app
