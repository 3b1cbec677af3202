#include "engine/code_figures.h"

#include <cmath>

#include "engine/huffman_code.h"

namespace coding {
namespace {

std::uint64_t Total(const SymbolCounts& counts) {
  std::uint64_t total = 0;
  for (const std::uint32_t count : counts) total += count;
  return total;
}

double Percent(std::uint64_t part, std::uint64_t whole) {
  return 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

double Entropy(const SymbolCounts& counts) {
  const std::uint64_t total = Total(counts);
  if (total == 0) return 0.0;
  const auto n = static_cast<double>(total);
  double entropy = 0.0;
  // Each term p·log2(1/p) is >= 0, and exactly 0 for p = 1, so one symbol
  // alone gives exactly 0 rather than a rounding remainder.
  for (const std::uint32_t count : counts) {
    if (count == 0) continue;
    const auto c = static_cast<double>(count);
    entropy += c / n * std::log2(n / c);
  }
  return entropy;
}

std::optional<CodeFigures> ComputeFigures(const SymbolCounts& counts) {
  const std::uint64_t symbols = Total(counts);
  if (symbols == 0) return std::nullopt;

  std::uint64_t bits = 0;
  for (const CodeEntry& entry : CodeTable) {
    bits += static_cast<std::uint64_t>(counts[*SlotOf(entry.Symbol)]) * entry.Code.size();
  }
  const std::uint64_t optimal = BuildHuffmanCode(counts).TotalBits;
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
  f.OptimalBits = optimal;
  f.OptimalBitsPerSymbol = static_cast<double>(optimal) / n;
  f.PercentOverOptimal = 100.0 * (static_cast<double>(bits) - static_cast<double>(optimal)) /
                         static_cast<double>(optimal);
  return f;
}

}  // namespace coding
