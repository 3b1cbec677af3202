// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_figures.h"

#include <cmath>

namespace coding {
namespace {

// Compares the table's code with other codes on the basis of symbol counts. ComputeFigures totals
// the table's bits, takes the lower bound from Entropy and the optimal size from the Huffman code
// it is handed, which must belong to the same counts. Percent divides unchecked and relies on the
// early return for zero symbols.
double Percent(std::uint64_t part, std::uint64_t whole) {
  return 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

double Entropy(const SymbolCounts& counts) {
  const std::uint64_t total = TotalCount(counts);
  if (total == 0) return 0.0;
  const auto n = static_cast<double>(total);
  double entropy = 0.0;
  // Each term p·log2(1/p) is >= 0, and exactly 0 for p = 1, so one symbol
  // alone gives exactly 0 rather than a rounding remainder.
  for (const std::uint32_t count : counts) {
    // An absent symbol would give 0 times infinity, a NaN that would spoil the whole sum.
    if (count == 0) continue;
    const auto c = static_cast<double>(count);
    // Counts 3 and 1 give 0.75 · log2(4/3) + 0.25 · log2(4), about 0.81 bits per symbol.
    entropy += c / n * std::log2(n / c);
  }
  return entropy;
}

std::optional<CodeFigures> ComputeFigures(const SymbolCounts& counts, const HuffmanCode& optimal) {
  const std::uint64_t symbols = TotalCount(counts);
  if (symbols == 0) return std::nullopt;

  std::uint64_t bits = 0;
  for (const CodeEntry& entry : CodeTable) {
    bits += std::uint64_t{CountOf(counts, entry)} * entry.Code.size();
  }
  const double entropy = Entropy(counts);
  const auto n = static_cast<double>(symbols);

  CodeFigures f{};
  f.Symbols = symbols;
  f.Bits = bits;
  f.BitsPerSymbol = static_cast<double>(bits) / n;
  f.AnsiBits = kAnsiBitsPerSymbol * symbols;
  f.PercentOfAnsi = Percent(bits, f.AnsiBits);
  f.FixedBits = kFixedBitsPerSymbol * symbols;
  f.PercentOfFixed = Percent(bits, f.FixedBits);
  f.Entropy = entropy;
  f.EntropyBound = entropy * n;
  f.OptimalBits = optimal.TotalBits;
  f.OptimalBitsPerSymbol = static_cast<double>(optimal.TotalBits) / n;
  // Both totals become doubles before the subtraction, since an unsigned difference would wrap
  // when the table needs fewer bits: 90 against 100 gives -10.
  f.PercentOverOptimal = 100.0 *
                         (static_cast<double>(bits) - static_cast<double>(optimal.TotalBits)) /
                         static_cast<double>(optimal.TotalBits);
  return f;
}

}  // namespace coding
