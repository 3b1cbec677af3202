// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of the guide that the window "Hilfe" shows, in the order of its
// list: each an HTML file of the program's resources (ui/help/, built in by
// ui/CMakeLists.txt) with the title the list and a screen reader give it.
// A window added to the program brings its page here: a row in the table
// and its file in the resources, nothing else.
#pragma once

#include <QUrl>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

struct HelpPage {
  std::string_view file;   // in the resources' folder of the pages
  std::string_view title;  // Windows-1252, as the page's heading reads
};

inline constexpr std::array kHelpPages = {
    HelpPage{"start.html", "Willkommen"},
    HelpPage{"hauptfenster.html", "Das Hauptfenster Schritt für Schritt"_win1252},
    HelpPage{"tastatur.html", "Die Tastatur"},
    HelpPage{"auswertung.html", "Das Fenster Auswertung (Strg+I)"},
    HelpPage{"schritte.html", "Das Fenster Schritte (F7)"},
    // Each further window's page goes here, after the windows before it.
    HelpPage{"eingaben.html", "Lange und ungewöhnliche Eingaben"_win1252},
    HelpPage{"zahlen.html", "Was die Zahlen bedeuten"},
};

// The resource address of a page, "qrc:/hilfe/<file>".
QUrl HelpPageAddress(const HelpPage& page);
// The page's place in kHelpPages for an address (its anchor ignored).
std::optional<std::size_t> HelpPageIndex(const QUrl& address);

}  // namespace ui
