// The sample text that the input memo holds at start: a short German news
// text that exercises every cleaning rule: capital and small letters, the
// small umlauts and sharp s, numbers of one to four digits, the marks
// . , : - and lines that end in a space or a hyphen.
#include "ui/sample_text.h"

namespace ui {

const std::vector<std::string>& SampleText() {
  // Laid out by hand: a literal is split where a hex escape meets a letter.
  // clang-format off
  static const std::vector<std::string> lines = {
      "Berlin, 14. M\xE4rz: Der Wetterdienst meldet f\xFCr das Wochenende ",
      "deutlich mildere Temperaturen. Nach einer frostigen Woche mit ",
      "Tiefstwerten von bis zu 12 Grad unter null steigen die Werte ",
      "am Samstag in weiten Teilen des Landes auf 8 bis 15 Grad. ",
      "Im S\xFC" "den scheint h\xE4ufig die Sonne, im Norden ziehen dichte ",
      "Wolken auf, und an der K\xFCste weht ein frischer Wind aus ",
      "S\xFC" "dwesten. Die Stra\xDF" "en bleiben nach Angaben der Polizei meist ",
      "frei, doch in h\xF6heren Lagen ist am Morgen noch mit Gl\xE4tte zu ",
      "rechnen, vor allem im Harz und im Allg\xE4u.",
      "Hamburg: Im Hafen wurden im vergangenen Jahr 7800 Schiffe ",
      "abgefertigt, 3 Prozent mehr als im Jahr davor. Der Umschlag ",
      "stieg auf 114 Millionen Tonnen. Die Hafenbeh\xF6rde f\xFChrt das ",
      "vor allem auf die Containerschiffe zur\xFC" "ck, die gr\xF6\xDF" "er werden ",
      "und immer mehr Ladung an Bord haben. F\xFCr das laufende Jahr ",
      "erwartet sie ein ruhigeres Gesch\xE4" "ft.",
      "M\xFCnchen: Die Stadtbibliothek \xF6" "ffnet ab dem 1. April auch am ",
      "Sonntag. Von 10 bis 18 Uhr k\xF6nnen Leserinnen und Leser dann ",
      "B\xFC" "cher ausleihen, Zeitungen lesen und an den 25 \xF6" "ffentlichen ",
      "Rechnern arbeiten. Das Angebot ist vorerst auf ein Jahr be-",
      "fristet, die Kosten von 4600 Euro pro Monat tr\xE4gt die Stadt.",
      "K\xF6ln: Beim Halbmarathon am Sonntag gehen 2026 L\xE4uferinnen und ",
      "L\xE4ufer an den Start. Die Strecke f\xFChrt \xFC" "ber 21 Kilometer vom ",
      "Dom am Rheinufer entlang bis zum Stadion und zur\xFC" "ck. Wegen der ",
      "Sperrungen fahren mehrere Buslinien zwischen 7 und 14 Uhr ",
      "Umleitungen, die Bahnen verkehren dagegen nach Plan.",
      "Sport: Im Pokalspiel am Mittwochabend gewann der Tabellen-",
      "f\xFChrer mit 3:1. Nach 9 Minuten fiel das erste Tor, kurz ",
      "vor der Pause der Ausgleich. Erst in der Schlussphase ",
      "entschied der eingewechselte St\xFCrmer die Partie.",
  };
  // clang-format on
  return lines;
}

}  // namespace ui
