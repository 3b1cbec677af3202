// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/evaluation_rows.h"

#include <cmath>

#include "platform/text/win1252_literal.h"
#include "ui/german_number.h"
#include "ui/symbol_labels.h"

namespace ui {

using platform::operator""_win1252;
namespace {

using coding::CodeFigures;

// Holds the rows behind the evaluation's figures, its per-symbol table and its readability lines,
// each pairing a label with a function that turns a result into text. The number functions serve
// twice, alone in the FigureNumber lists and as parts of the window's longer lines, so both show
// the same rounding. The functions keep no state and read only the result passed to them. A
// readability function with nothing to say returns an empty string, so its row keeps its place.
std::string Percent(double value) { return GermanDecimal(value, 1) + " %"; }

// The figures' numbers, each as it stands alone in the copy and inside the
// window's lines.
std::string Symbols(const CodeFigures& f) { return GermanInteger(f.Symbols); }
std::string Bits(const CodeFigures& f) { return GermanInteger(f.Bits); }
// Values in bits per symbol get two decimals; percentages and the entropy bound get one.
std::string BitsPerSymbol(const CodeFigures& f) { return GermanDecimal(f.BitsPerSymbol, 2); }
std::string AnsiBits(const CodeFigures& f) { return GermanInteger(f.AnsiBits); }
// Returned without a percent sign, because in the list of numbers the label already says "in %";
// AnsiLine adds the sign itself.
std::string PercentOfAnsi(const CodeFigures& f) { return GermanDecimal(f.PercentOfAnsi, 1); }
std::string FixedBits(const CodeFigures& f) { return GermanInteger(f.FixedBits); }
std::string PercentOfFixed(const CodeFigures& f) { return GermanDecimal(f.PercentOfFixed, 1); }
std::string Entropy(const CodeFigures& f) { return GermanDecimal(f.Entropy, 2); }
std::string EntropyBound(const CodeFigures& f) { return GermanDecimal(f.EntropyBound, 1); }
std::string OptimalBits(const CodeFigures& f) { return GermanInteger(f.OptimalBits); }
std::string OptimalBitsPerSymbol(const CodeFigures& f) {
  return GermanDecimal(f.OptimalBitsPerSymbol, 2);
}
// Keeps its sign, which the label explains as "negativ: kürzer"; OptimalLine drops it and uses a
// word instead.
std::string PercentOverOptimal(const CodeFigures& f) {
  return GermanDecimal(f.PercentOverOptimal, 1);
}

// The window's lines of the figures that say more than one number.
std::string AnsiLine(const CodeFigures& f) {
  return AnsiBits(f) + " Bit – der Code braucht "_win1252 + PercentOfAnsi(f) + " % davon";
}
std::string FixedLine(const CodeFigures& f) {
  return FixedBits(f) + " Bit – der Code braucht "_win1252 + PercentOfFixed(f) + " % davon";
}
std::string EntropyLine(const CodeFigures& f) {
  return Entropy(f) + " Bit je Zeichen – Untergrenze "_win1252 + EntropyBound(f) + " Bit";
}
std::string OptimalLine(const CodeFigures& f) {
  std::string line =
      OptimalBits(f) + " Bit, " + OptimalBitsPerSymbol(f) + " Bit je Zeichen – "_win1252;
  // Decided on the exact bit counts, so that a difference too small to show
  // in one decimal still gets the right word.
  if (f.Bits == f.OptimalBits) return line + "der Code ist gleich lang";
  // The word gives the direction, so the sign is dropped: -3.2 reads "3,2 % kürzer". With 10001
  // bits against 10000 the number rounds to "0,0 %", yet the line still says "länger". "Kürzer" is
  // possible because the table has codes that begin other codes, which a prefix code may not have.
  return line + "der Code ist " + Percent(std::abs(f.PercentOverOptimal)) +
         (f.Bits > f.OptimalBits ? " länger"_win1252 : " kürzer"_win1252);
}

constexpr FigureNumber kSymbolsNumbers[] = {{"Zeichen", &Symbols}};
constexpr FigureNumber kBitsNumbers[] = {{"Bits", &Bits}};
constexpr FigureNumber kBitsPerSymbolNumbers[] = {{"Bit je Zeichen", &BitsPerSymbol}};
// One line of the window splits into two numbers here, so each label repeats the row's name to be
// understood without its neighbour.
constexpr FigureNumber kAnsiNumbers[] = {
    {"ANSI 8 Bit: Bits", &AnsiBits},
    {"ANSI 8 Bit: Anteil des Codes in %", &PercentOfAnsi},
};
constexpr FigureNumber kFixedNumbers[] = {
    {"Fester 5-Bit-Code: Bits", &FixedBits},
    {"Fester 5-Bit-Code: Anteil des Codes in %", &PercentOfFixed},
};
constexpr FigureNumber kEntropyNumbers[] = {
    {"Entropie: Bit je Zeichen", &Entropy},
    {"Entropie: Untergrenze in Bit", &EntropyBound},
};
constexpr FigureNumber kOptimalNumbers[] = {
    {"Optimaler Code: Bits", &OptimalBits},
    {"Optimaler Code: Bit je Zeichen", &OptimalBitsPerSymbol},
    {"Optimaler Code: Code länger in % (negativ: kürzer)"_win1252, &PercentOverOptimal},
};

// The cells of the per-symbol table.
std::string RowLabel(const coding::SymbolRow& row) { return std::string(row.Entry.Label); }
std::string Count(const coding::SymbolRow& row) { return GermanInteger(row.Count); }
// The percent sign stands in the column's head, not in the cells.
std::string Share(const coding::SymbolRow& row) { return GermanDecimal(row.Share, 1); }
std::string TableRank(const coding::SymbolRow& row) { return GermanInteger(row.Entry.Rank); }
std::string TextRank(const coding::SymbolRow& row) { return GermanInteger(row.TextRank); }
std::string TableCode(const coding::SymbolRow& row) { return std::string(row.Entry.Code); }
std::string OptimalCode(const coding::SymbolRow& row) { return row.OptimalCode; }

// The readability lines.
std::string Groups(const coding::Evaluation& e) {
  const coding::GroupDecoding& d = e.Decoding;
  if (d.Failure != coding::DecodeFailure::None) {
    // A code string that fails to read says where, even before any symbol.
    return "nicht lesbar ab Stelle " + GermanInteger(d.FailurePosition) + " des Codesatzes: " +
           (d.Failure == coding::DecodeFailure::StrayCharacter ? "fremdes Zeichen"
                                                               : "unbekannte Code-Gruppe");
  }
  // From here on the code string has been read without failure. Without figures there is no text
  // to compare it with, so the value stays empty.
  if (!e.Figures) return {};
  const coding::TextComparison& c = e.Comparison;
  if (c.Matches) {
    return GermanInteger(d.Symbols.size()) + " Zeichen gelesen – stimmt überein"_win1252;
  }
  std::string text = "weicht an Stelle " + GermanInteger(c.Position) + " ab: ";
  // One side may have run out of symbols, so each is tested before it is used. This relies on a
  // mismatch leaving a symbol on at least one side. Reading AB where ABC is meant gives "weicht an
  // Stelle 3 ab: Codesatz endet, bereinigt C".
  if (!c.Decoded) return text + "Codesatz endet, bereinigt " + SymbolLabel(*c.Cleaned);
  if (!c.Cleaned) return text + "bereinigter Text endet, gelesen " + SymbolLabel(*c.Decoded);
  return text + "gelesen " + SymbolLabel(*c.Decoded) + ", bereinigt " + SymbolLabel(*c.Cleaned);
}

// A property of the table, true whatever the text.
std::string PrefixPairs(const coding::Evaluation& e) {
  // The codes 000 and 0000 would count as such a pair, since the first begins the second.
  return GermanInteger(e.PrefixPairs) + " Codepaare, in denen ein Code Anfang des anderen ist";
}

// The block form's second reading; none while there is nothing to evaluate.
const coding::BlockAmbiguity* Ambiguity(const coding::Evaluation& e) {
  // The pointer leads into the evaluation passed in and is valid only as long as that lives. Null
  // covers two cases, no figures and no second reading.
  return e.Figures && e.Ambiguity ? &*e.Ambiguity : nullptr;
}

std::string Block(const coding::Evaluation& e) {
  // Tested before Ambiguity, whose null would not tell the two cases apart: without this line an
  // empty text would be reported as "eindeutig lesbar".
  if (!e.Figures) return {};
  const coding::BlockAmbiguity* a = Ambiguity(e);
  if (a == nullptr) return "eindeutig lesbar: dieser Text hat keine zweite Lesart";
  return "zweideutig ab Zeichen " + GermanInteger(a->SymbolPosition) + ", Bit " +
         GermanInteger(a->BitPosition);
}
// This line and the two after it show parts of the same ambiguity, so they are filled or empty
// together.
std::string BlockBits(const coding::Evaluation& e) {
  const coding::BlockAmbiguity* a = Ambiguity(e);
  return a != nullptr ? a->Bits : std::string();
}
std::string Meant(const coding::Evaluation& e) {
  const coding::BlockAmbiguity* a = Ambiguity(e);
  return a != nullptr ? SymbolLabels(a->TrueReading) : std::string();
}
std::string AlsoReadAs(const coding::Evaluation& e) {
  const coding::BlockAmbiguity* a = Ambiguity(e);
  return a != nullptr ? SymbolLabels(a->OtherReading) : std::string();
}

}  // namespace

// The form pairs row i with label i and value box i, so the order here is the order on screen.
// Removing a row without lowering kFigureCount still compiles and leaves a blank entry at the end.
const std::array<FigureRow, kFigureCount> kFigureRows = {{
    {"Zeichen", &Symbols, kSymbolsNumbers},
    {"Bits", &Bits, kBitsNumbers},
    {"Bit je Zeichen", &BitsPerSymbol, kBitsPerSymbolNumbers},
    {"ANSI 8 Bit", &AnsiLine, kAnsiNumbers},
    {"Fester 5-Bit-Code", &FixedLine, kFixedNumbers},
    {"Entropie", &EntropyLine, kEntropyNumbers},
    {"Optimaler Code", &OptimalLine, kOptimalNumbers},
}};

// The order has to match kColumnWidths in the form, which sets widths by the same index. The flag
// is false where the cell comes from the row's table entry and true where it is worked out for the
// text. The form breaks a head at its first space, so "Rang Text" takes two lines.
const std::array<SymbolColumn, kTableColumns> kSymbolColumns = {{
    {"Zeichen", false, &RowLabel},
    {"Anzahl", true, &Count},
    {"Anteil %", true, &Share},
    {"Rang Tabelle", false, &TableRank},
    {"Rang Text", true, &TextRank},
    {"Code Tabelle", false, &TableCode},
    {"Optimaler Code", true, &OptimalCode},
}};

// "Bitfolge", "Gemeint" and "Auch lesbar als" explain the result of "Blocksatz" and have values
// only when that line says "zweideutig".
const std::array<ReadabilityRow, kReadabilityCount> kReadabilityRows = {{
    {"Code-Gruppen", &Groups},
    {"Präfixpaare"_win1252, &PrefixPairs},
    {"Blocksatz", &Block},
    {"Bitfolge", &BlockBits},
    {"Gemeint", &Meant},
    {"Auch lesbar als", &AlsoReadAs},
}};

}  // namespace ui
