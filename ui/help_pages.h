// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of the guide that the window "Hilfe" shows, in the order of its
// list: each an HTML file of the program's resources (ui/help/, built in by
// ui/CMakeLists.txt) with the title the list and a screen reader give it and
// a line on what it tells, for the list of pages on the first page. A window
// added to the program brings its page here: a row in the table and its file
// in the resources, nothing else.
#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

struct HelpPage {
  std::string_view file;     // in the resources' folder of the pages
  std::string_view title;    // Windows-1252, as the page's heading reads
  std::string_view summary;  // Windows-1252, what the page tells
};

inline constexpr std::array kHelpPages = {
    HelpPage{"start.html", "Willkommen", "was das Programm zeigt, und wie man Hilfe findet."},
    HelpPage{"hauptfenster.html", "Das Hauptfenster Schritt für Schritt"_win1252,
             "vom eigenen Text zum Code."},
    HelpPage{"tastatur.html", "Die Tastatur", "alle Tasten des Programms."},
    HelpPage{"auswertung.html", "Das Fenster Auswertung (Strg+I)",
             "wie gut der Code für deinen Text ist, mit Tabelle, Balken und Codebäumen."_win1252},
    HelpPage{"schritte.html", "Das Fenster Schritte (F7)",
             "das Bereinigen und das Codieren Schritt für Schritt ansehen."_win1252},
    HelpPage{"decodieren.html", "Das Fenster Decodieren (F8)",
             "Bits wieder als Text lesen, und wie viele Lesarten ein Block hat."},
    // Each further window's page goes here, after the windows before it.
    HelpPage{"eingaben.html", "Lange und ungewöhnliche Eingaben"_win1252,
             "was bei leeren, sehr langen oder fremden Texten geschieht."},
    HelpPage{"zahlen.html", "Was die Zahlen bedeuten",
             "Bit je Zeichen, Entropie, der optimale Code und warum die Code-Gruppen ihre "
             "Leerzeichen brauchen."},
};

// The resource address of a page, "qrc:/hilfe/<file>".
QUrl HelpPageAddress(const HelpPage& page);
// The page's place in kHelpPages for an address (its anchor ignored).
std::optional<std::size_t> HelpPageIndex(const QUrl& address);

// Where a page's HTML wants the list of the pages after the first.
inline constexpr char16_t kHelpContentsMark[] = u"<!-- Seitenliste -->";
// That list, a link to each page with its title and summary.
QString HelpContentsHtml();

}  // namespace ui
