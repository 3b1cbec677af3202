// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <cstdio>
#include <string_view>

#include "app/console.h"

namespace app {

namespace {

// Console text is UTF-8, unlike the window's Windows-1252: written as it
// reads, without the conversion the window's texts go through.
constexpr std::string_view kUsage =
    "Aufruf: tavik-codierung [--help | --version]\n"
    "\n"
    "Bereinigt einen deutschen Text auf 32 Zeichen, zählt sie neben der festen\n"
    "Codetabelle und übersetzt den Text in Codes von 3 bis 6 Bit. Ohne Option\n"
    "öffnet das Programm sein Fenster.\n"
    "\n"
    "  --help     diese Hilfe zeigen und beenden\n"
    "  --version  die Versionsnummer zeigen und beenden\n";

// The licence in one line, as GNU programs state it after their version.
constexpr std::string_view kLicence =
    "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
    "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      UseParentConsole();
      std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
      return 0;
    }
    if (argument == "--version") {
      UseParentConsole();
      std::printf("tavik-codierung %s\n%s", TAVIK_VERSION, kLicence.data());
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace app
