// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/evaluation_texts.h"

#include <algorithm>
#include <utility>

#include "platform/text/win1252_literal.h"
#include "ui/button_captions.h"
#include "ui/chart_scale.h"
#include "ui/german_number.h"

namespace ui {

using platform::operator""_win1252;
namespace {

// The cells of kSymbolColumns for every symbol; the text's values only when
// there is something to evaluate.
SymbolTable SymbolCells(const coding::Evaluation& e) {
  // Cells that the loop skips keep the empty string they start with. Without figures the columns
  // of the code table are still filled and those with OfText stay blank.
  SymbolTable table;
  for (std::size_t r = 0; r < e.Rows.size(); ++r) {
    for (std::size_t c = 0; c < kTableColumns; ++c) {
      const SymbolColumn& column = kSymbolColumns[c];
      if (!column.OfText || e.Figures) table[r][c] = column.Cell(e.Rows[r]);
    }
  }
  return table;
}

// The figures decide before the decoding failure does: a text that could be decoded only in part
// but still has figures is reported as evaluated. The failure is named only when there are no
// figures, and the last sentence remains for no figures and no failure.
std::string Status(const coding::Evaluation& e) {
  if (e.Figures) {
    return "Ausgewertet: der Codesatz des Hauptfensters, " + GermanInteger(e.Figures->Symbols) +
           " Zeichen.";
  }
  if (e.Decoding.Failure != coding::DecodeFailure::None) {
    return "Nichts auszuwerten: Schon die erste Code-Gruppe ist nicht lesbar.";
  }
  return "Noch nichts auszuwerten: Es gibt noch keinen Codesatz. Im Hauptfenster erst " +
         Quoted(kCleanButtonCaption) + ", dann " + Quoted(kGenerateButtonCaption) +
         " drücken."_win1252;
}

void SetChart(const coding::Evaluation& e, EvaluationTexts& texts) {
  double largest = 0;
  std::string shares;
  std::string departures;
  for (std::size_t r = 0; r < e.Rows.size(); ++r) {
    const coding::SymbolRow& row = e.Rows[r];
    // Only the neighbour to the left counts, not the largest so far: for counts 5, 3, 4 the third
    // symbol rises, since 4 > 3, though it stays below the first. Row 0 has no neighbour and never
    // rises.
    const bool rises = r > 0 && row.Count > e.Rows[r - 1].Count;
    const std::string share = GermanDecimal(row.Share, 1);
    // A symbol that does not occur gets a bar without a number above it, while the description
    // still lists its share.
    texts.Bars.push_back(
        {std::string(row.Entry.Label), row.Share, row.Count > 0 ? share : std::string(), rises});
    largest = std::max(largest, row.Share);
    shares += (r == 0 ? "" : "; ") + std::string(row.Entry.Label) + ' ' + share;
    if (rises) departures += (departures.empty() ? "" : ", ") + std::string(row.Entry.Label);
  }
  // The scale needs the largest share of all rows, so it follows the loop. It is set before the
  // return below, so that the chart has its axis even with nothing to evaluate.
  ChartScale scale = ScaleForShares(largest);
  texts.ChartMaximum = scale.Maximum;
  texts.ChartTicks = std::move(scale.Ticks);
  if (!e.Figures) {
    texts.ChartDescription = "Balkendiagramm der Anteile: noch nichts auszuwerten.";
    return;
  }
  texts.ChartDescription =
      "Balkendiagramm der Anteile in Prozent, in der Reihenfolge der Codetabelle: " + shares + ".";
  if (!departures.empty()) {
    texts.ChartDescription += " Häufiger als das Zeichen links davon: "_win1252 + departures + ".";
  }
}

// One line of the copy's table: the cells, a tab between two.
template <class Cells>
void AppendLine(std::string& text, const Cells& cells) {
  // A flag, because the text already holds earlier lines and a cell may be empty: "a", "", "b"
  // must give two tabs in a row, or the later cells would move one column to the left.
  bool first = true;
  for (const auto& cell : cells) {
    if (!first) text += '\t';
    text.append(cell);
    first = false;
  }
  text += '\n';
}

}  // namespace

EvaluationTexts FormatEvaluation(const coding::Evaluation& evaluation) {
  EvaluationTexts texts;
  const auto& figures = evaluation.Figures;
  texts.HasFigures = figures.has_value();
  texts.Status = Status(evaluation);
  if (figures) {
    for (std::size_t i = 0; i < kFigureCount; ++i) {
      texts.Figures[i] = kFigureRows[i].Shown(*figures);
    }
    // Strictly less: a table code exactly as long as the optimal one leaves the note empty.
    if (figures->Bits < figures->OptimalBits) {
      texts.FiguresNote =
          "Kürzer als der optimale Code geht nur, weil die Tabelle nicht präfixfrei ist:\nOhne die Leerzeichen der Code-Gruppen ist ihr Code nicht eindeutig lesbar."_win1252;
    }
  }
  texts.Table = SymbolCells(evaluation);
  for (std::size_t i = 0; i < kReadabilityCount; ++i) {
    texts.Readability[i] = kReadabilityRows[i].Value(evaluation);
  }
  // SetChart appends to the bars, so it must run once on fresh texts.
  SetChart(evaluation, texts);
  texts.TableTree = TableTreeTexts(evaluation);
  texts.OptimalTree = OptimalTreeTexts(evaluation);
  return texts;
}

std::string CopyText(const coding::Evaluation& evaluation) {
  const auto& figures = evaluation.Figures;
  // The rows below dereference the figures, so nothing may be built without them.
  if (!figures) return {};
  std::string text;
  std::array<std::string_view, kTableColumns> heads;
  for (std::size_t c = 0; c < kTableColumns; ++c) heads[c] = kSymbolColumns[c].Head;
  AppendLine(text, heads);
  for (const auto& cells : SymbolCells(evaluation)) AppendLine(text, cells);
  text += '\n';
  for (const FigureRow& row : kFigureRows) {
    // A row that shows several numbers in one line of the window is split here, one line of the
    // copy for each of its numbers.
    for (const FigureNumber& number : row.Numbers) {
      AppendLine(text,
                 std::array<std::string, 2>{std::string(number.CopyLabel), number.Value(*figures)});
    }
  }
  for (const ReadabilityRow& row : kReadabilityRows) {
    AppendLine(text, std::array<std::string, 2>{std::string(row.Label), row.Value(evaluation)});
  }
  return text;
}

}  // namespace ui
