// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/evaluation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/huffman_code.h"

namespace coding {

Evaluation Evaluate(std::string_view cleaned_text, std::string_view code_string) {
  Evaluation result;
  result.Decoding = DecodeGroups(code_string);
  const std::string& symbols = result.Decoding.Symbols;
  result.Comparison = CompareWithCleaned(symbols, cleaned_text);
  // A code string has at least four characters per symbol, so its symbols
  // stay far below the counters' limit.
  CountSymbols(symbols,
               static_cast<std::uint32_t>(std::min<std::size_t>(
                   symbols.size(), std::numeric_limits<std::uint32_t>::max())),
               result.Counts);
  // The figures and the table share one optimal code.
  const HuffmanCode optimal = BuildHuffmanCode(result.Counts);
  result.Figures = ComputeFigures(result.Counts, optimal);
  result.Rows = BuildSymbolRows(result.Counts, optimal);
  result.Ambiguity = FindFirstAmbiguity(symbols);
  return result;
}

}  // namespace coding
