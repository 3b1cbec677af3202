// The German texts of the evaluation window, made from one evaluation of a
// coded text: the figures, the table, the readability lines, the chart's
// bars, scale and description, and the tab-separated copy for a
// spreadsheet. Kept apart from the window so that every wording can be
// checked without one. Numbers are German, with a decimal comma and without
// a thousands separator, so that they read as the main window's numbers do
// (the figure "Bits" is the main window's "Anzahl der Ausgabe-Bits").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "platform/controls/bar_chart.h"
#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

inline constexpr std::size_t kFigureCount = 7;
inline constexpr std::array<std::string_view, kFigureCount> kFigureLabels = {
    "Zeichen",           "Bits",     "Bit je Zeichen", "ANSI 8 Bit",
    "Fester 5-Bit-Code", "Entropie", "Optimaler Code",
};

inline constexpr std::size_t kTableColumns = 7;
inline constexpr std::array<std::string_view, kTableColumns> kTableHeads = {
    "Zeichen", "Anzahl", "Anteil %", "Rang Tabelle", "Rang Text", "Code Tabelle", "Optimaler Code",
};

inline constexpr std::size_t kReadabilityCount = 6;
inline constexpr std::array<std::string_view, kReadabilityCount> kReadabilityLabels = {
    "Code-Gruppen", "Präfixpaare"_win1252, "Blocksatz", "Bitfolge", "Gemeint", "Auch lesbar als",
};

// How the optimal code for the text is built, as the table's note says it.
inline constexpr std::string_view kHuffmanNote =
    "Optimaler Code nach Huffman: Bei gleicher Anzahl wird zuerst der Teil mit dem\n"
    "kleineren Tabellenrang zusammengefasst. Die Codes sind kanonisch: nach Länge,\n"
    "dann nach Tabellenrang. Ein Zeichen, das nicht vorkommt, bekommt keinen Code."_win1252;

// The chart's title; its second colour marks where the text departs from
// the table's order.
inline constexpr std::string_view kChartTitle =
    "Anteile in Prozent, in der Reihenfolge der Codetabelle – rot: häufiger als das "
    "Zeichen links davon, hier weicht der Text von der Rangfolge der Tabelle ab"_win1252;

struct EvaluationTexts {
  bool HasFigures = false;                        // false: nothing to evaluate yet
  std::string Status;                             // one line above everything
  std::array<std::string, kFigureCount> Figures;  // values under kFigureLabels
  // Why the table's code can be shorter than the optimal code; empty unless it is.
  std::string FiguresNote;
  // Row r-1 for the symbol of table rank r, cells under kTableHeads.
  std::array<std::array<std::string, kTableColumns>, coding::kSymbolCount> Table;
  std::array<std::string, kReadabilityCount> Readability;  // under kReadabilityLabels
  std::vector<platform::TChartBar> Bars;                   // in table order
  double ChartMaximum = 0.0;
  std::vector<platform::TChartTick> ChartTicks;
  std::string ChartDescription;
};

// German number texts: `value` with `decimals` places and a decimal comma
// ("4,31"; never "-0,0"), and a whole number without separators ("7842").
std::string GermanDecimal(double value, int decimals);
std::string GermanInteger(std::uint64_t value);

// Everything the window shows for `evaluation`.
EvaluationTexts FormatEvaluation(const coding::Evaluation& evaluation);

// The figures (one "label TAB number" line each) and, after an empty line,
// the table with its one header line, for a spreadsheet; lines end in LF.
// Empty when there is nothing to evaluate.
std::string CopyText(const coding::Evaluation& evaluation);

}  // namespace ui
