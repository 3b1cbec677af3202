// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/symbol_rows.h"

#include <algorithm>
#include <numeric>

namespace coding {

// Joins each table entry with its count, share and optimal code, then ranks the rows by count in a
// second pass. That pass sorts row indexes rather than the rows, which stay in table order, and
// writes each index's place back as its text rank. With three symbols counted 5, 0, 5, the index
// order is 0, 2, 1 and the text ranks are 1, 3, 2.
std::array<SymbolRow, kSymbolCount> BuildSymbolRows(const SymbolCounts& counts,
                                                    const HuffmanCode& optimal) {
  const std::uint64_t total = TotalCount(counts);

  std::array<SymbolRow, kSymbolCount> rows;
  for (std::size_t r = 0; r < kSymbolCount; ++r) {
    const CodeEntry& entry = CodeTable[r];
    const std::uint32_t count = CountOf(counts, entry);
    rows[r] = SymbolRow{
        entry, count,
        total == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(total), 0,
        optimal.Codes[r]};
  }

  std::array<std::size_t, kSymbolCount> by_count;
  std::iota(by_count.begin(), by_count.end(), std::size_t{0});
  std::stable_sort(by_count.begin(), by_count.end(),
                   [&](std::size_t a, std::size_t b) { return rows[a].Count > rows[b].Count; });
  for (std::size_t place = 0; place < kSymbolCount; ++place) {
    rows[by_count[place]].TextRank = static_cast<unsigned>(place + 1);
  }
  return rows;
}

}  // namespace coding
