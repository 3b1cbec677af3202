#include "engine/evaluation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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
  result.Figures = ComputeFigures(result.Counts);
  result.Rows = BuildSymbolRows(result.Counts);
  result.Ambiguity = FindFirstAmbiguity(symbols);
  return result;
}

}  // namespace coding
