// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample text that the input memo holds at start: a short German news
// text that exercises every cleaning rule: capital and small letters, the
// small umlauts and sharp s, numbers of one to four digits, the marks
// . , : - and lines that end in a space or a hyphen.
#include "ui/sample_text.h"

#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

const std::vector<std::string>& SampleText() {
  static const std::vector<std::string> lines = {
      "Berlin, 14. März: Der Wetterdienst meldet für das Wochenende "_win1252,
      "deutlich mildere Temperaturen. Nach einer frostigen Woche mit ",
      "Tiefstwerten von bis zu 12 Grad unter null steigen die Werte ",
      "am Samstag in weiten Teilen des Landes auf 8 bis 15 Grad. ",
      "Im Süden scheint häufig die Sonne, im Norden ziehen dichte "_win1252,
      "Wolken auf, und an der Küste weht ein frischer Wind aus "_win1252,
      "Südwesten. Die Straßen bleiben nach Angaben der Polizei meist "_win1252,
      "frei, doch in höheren Lagen ist am Morgen noch mit Glätte zu "_win1252,
      "rechnen, vor allem im Harz und im Allgäu."_win1252,
      "Hamburg: Im Hafen wurden im vergangenen Jahr 7800 Schiffe ",
      "abgefertigt, 3 Prozent mehr als im Jahr davor. Der Umschlag ",
      "stieg auf 114 Millionen Tonnen. Die Hafenbehörde führt das "_win1252,
      "vor allem auf die Containerschiffe zurück, die größer werden "_win1252,
      "und immer mehr Ladung an Bord haben. Für das laufende Jahr "_win1252,
      "erwartet sie ein ruhigeres Geschäft."_win1252,
      "München: Die Stadtbibliothek öffnet ab dem 1. April auch am "_win1252,
      "Sonntag. Von 10 bis 18 Uhr können Leserinnen und Leser dann "_win1252,
      "Bücher ausleihen, Zeitungen lesen und an den 25 öffentlichen "_win1252,
      "Rechnern arbeiten. Das Angebot ist vorerst auf ein Jahr be-",
      "fristet, die Kosten von 4600 Euro pro Monat trägt die Stadt."_win1252,
      "Köln: Beim Halbmarathon am Sonntag gehen 2026 Läuferinnen und "_win1252,
      "Läufer an den Start. Die Strecke führt über 21 Kilometer vom "_win1252,
      "Dom am Rheinufer entlang bis zum Stadion und zurück. Wegen der "_win1252,
      "Sperrungen fahren mehrere Buslinien zwischen 7 und 14 Uhr ",
      "Umleitungen, die Bahnen verkehren dagegen nach Plan.",
      "Sport: Im Pokalspiel am Mittwochabend gewann der Tabellen-",
      "führer mit 3:1. Nach 9 Minuten fiel das erste Tor, kurz "_win1252,
      "vor der Pause der Ausgleich. Erst in der Schlussphase ",
      "entschied der eingewechselte Stürmer die Partie."_win1252,
  };
  return lines;
}

}  // namespace ui
