// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the evaluation window, each named once with what it is called
// and how its value is made: the figures, the columns of the per-symbol
// table and the readability lines. The window shows them and the copy for a
// spreadsheet is made from the same rows, so that a label cannot come apart
// from its value.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/coding.h"

namespace ui {

// One number of a figure as the copy for a spreadsheet has it: on a line of
// its own, under a label of its own, without words around it.
struct FigureNumber {
  std::string_view CopyLabel;
  std::string (*Value)(const coding::CodeFigures& figures);
};

// A row of the "Kennzahlen" box: its label, and its value as the window
// shows it, which may say several numbers in one line.
struct FigureRow {
  std::string_view Label;
  std::string (*Shown)(const coding::CodeFigures& figures);
  std::span<const FigureNumber> Numbers;  // its lines in the copy, in order
};

// A column of the per-symbol table: its head and the cell of one symbol.
struct SymbolColumn {
  std::string_view Head;
  // True for a value of the coded text, empty while there is nothing to
  // evaluate; false for one of the code table, shown always.
  bool OfText;
  std::string (*Cell)(const coding::SymbolRow& row);
};

// A line of the "Lesbarkeit" box: its label and its value, which is empty
// where it has nothing to say.
struct ReadabilityRow {
  std::string_view Label;
  std::string (*Value)(const coding::Evaluation& evaluation);
};

inline constexpr std::size_t kFigureCount = 7;
inline constexpr std::size_t kTableColumns = 7;
inline constexpr std::size_t kReadabilityCount = 6;

// In the order the window shows them.
extern const std::array<FigureRow, kFigureCount> kFigureRows;
extern const std::array<SymbolColumn, kTableColumns> kSymbolColumns;
extern const std::array<ReadabilityRow, kReadabilityCount> kReadabilityRows;

}  // namespace ui
