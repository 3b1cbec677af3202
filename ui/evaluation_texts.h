// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The German texts of the evaluation window, made from one evaluation of a
// coded text: the status line, the values of the rows (evaluation_rows.h),
// the chart's bars, scale and description, the two code trees
// (code_tree_texts.h), and the tab-separated copy for a spreadsheet. Kept
// apart from the window so that every wording can be checked without one.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "platform/pictures/bar_chart_picture.h"
#include "platform/text/win1252_literal.h"
#include "ui/code_tree_texts.h"
#include "ui/evaluation_rows.h"

namespace ui {

using platform::operator""_win1252;

// How the optimal code for the text is built, as the table's note says it.
inline constexpr std::string_view kHuffmanNote =
    "Optimaler Code nach Huffman: Bei gleicher Anzahl wird zuerst der Teil mit dem "
    "kleineren Tabellenrang zusammengefasst. Die Codes sind kanonisch: nach Länge, "
    "dann nach Tabellenrang. Ein Zeichen, das nicht vorkommt, bekommt keinen Code."_win1252;

// How the reader gives one tree the whole page, and both trees it again.
inline constexpr std::string_view kTreeAloneHint =
    "Doppelklick oder Leertaste: dieser Baum allein und größer, noch einmal: beide Bäume"_win1252;

// The chart's title; its second colour marks where the text departs from
// the table's order.
inline constexpr std::string_view kChartTitle =
    "Anteile in Prozent, in der Reihenfolge der Codetabelle – rot: häufiger als das Zeichen links davon, hier weicht der Text von der Rangfolge der Tabelle ab"_win1252;

// Row r-1 for the symbol of table rank r, cells under kSymbolColumns.
using SymbolTable = std::array<std::array<std::string, kTableColumns>, coding::kSymbolCount>;

struct EvaluationTexts {
  bool HasFigures = false;                        // false: nothing to evaluate yet
  std::string Status;                             // one line above everything
  std::array<std::string, kFigureCount> Figures;  // the values of kFigureRows
  // Why the table's code can be shorter than the optimal code; empty unless it is.
  std::string FiguresNote;
  SymbolTable Table;
  std::array<std::string, kReadabilityCount> Readability;  // the values of kReadabilityRows
  std::vector<platform::TChartBar> Bars;                   // in table order
  double ChartMaximum = 0.0;
  std::vector<platform::TChartTick> ChartTicks;
  std::string ChartDescription;
  CodeTreeTexts TableTree;
  CodeTreeTexts OptimalTree;
};

// Everything the window shows for `evaluation`.
EvaluationTexts FormatEvaluation(const coding::Evaluation& evaluation);

// For a spreadsheet: the table as one block of cells under its one header
// line, then after an empty line "label TAB value" rows, one for each
// number of kFigureRows and one for each line of kReadabilityRows (with an
// empty value where the window shows none). Lines end in LF. Empty when
// there is nothing to evaluate.
std::string CopyText(const coding::Evaluation& evaluation);

}  // namespace ui
