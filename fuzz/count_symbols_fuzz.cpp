// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for CountSymbols and CountColumn. The input is a 32-bit count n
// (four little-endian bytes) followed by any text, cleaned or not. The counts
// are compared with a count of the first n characters made here, also from
// counters that already stand above 16 bits' reach, and the text is cleaned
// once to see that every character of a cleaned text is counted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "engine/symbol_counting.h"
#include "engine/text_cleaning.h"
#include "fuzz_support.h"
#include "tests/reference/symbols.h"

namespace {

std::uint64_t Sum(const coding::SymbolCounts& counts) {
  return std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzzing::kMaxInputSize) return 0;
  const fuzzing::CountAndText input = fuzzing::SplitCountAndText(data, size);
  const std::uint32_t n = input.n;
  const std::string_view text = input.text;
  const std::string_view counted = text.substr(0, std::min<std::size_t>(n, text.size()));

  coding::SymbolCounts expected{};
  std::uint64_t with_slot = 0;
  for (const char c : text) {
    const auto slot = reference::SlotOf(c);
    TAVIK_FUZZ_CHECK(coding::SlotOf(c) == slot);
  }
  for (const char c : counted) {
    if (const auto slot = reference::SlotOf(c)) {
      ++expected[*slot];
      ++with_slot;
    }
  }

  coding::SymbolCounts counts{};
  coding::CountSymbols(text, n, counts);
  TAVIK_FUZZ_CHECK(counts == expected);
  TAVIK_FUZZ_CHECK(Sum(counts) == with_slot);

  // Counting adds to what the counters hold, and a counter carries on past
  // 65,535 instead of wrapping.
  coding::SymbolCounts preset;
  for (std::size_t slot = 0; slot < preset.size(); ++slot) {
    preset[slot] = 65535 - static_cast<std::uint32_t>(slot % 2);
  }
  coding::SymbolCounts added = preset;
  coding::CountSymbols(text, n, added);
  for (std::size_t slot = 0; slot < added.size(); ++slot) {
    TAVIK_FUZZ_CHECK(added[slot] == preset[slot] + expected[slot]);
  }

  // n only limits the counting: the first n characters and the rest, counted
  // one after the other, give the count of the whole text.
  coding::SymbolCounts in_two_parts{};
  coding::CountSymbols(text, n, in_two_parts);
  coding::CountSymbols(text.substr(counted.size()), std::numeric_limits<std::uint32_t>::max(),
                       in_two_parts);
  coding::SymbolCounts whole{};
  coding::CountSymbols(text, static_cast<std::uint32_t>(text.size()), whole);
  TAVIK_FUZZ_CHECK(in_two_parts == whole);

  // Row r of the column shows the counter of the symbol of rank r.
  const auto column = coding::CountColumn(added);
  for (std::size_t rank = 1; rank <= reference::kSymbolCount; ++rank) {
    const auto slot = reference::SlotOf(reference::kSymbolsByRank[rank - 1]);
    TAVIK_FUZZ_CHECK(slot.has_value());
    TAVIK_FUZZ_CHECK(column[rank - 1] == std::to_string(added[*slot]));
  }

  // A cleaned text holds symbols only, so all of its characters are counted.
  const std::string cleaned = coding::CleanText(text, [](const coding::CleanStep&) {});
  coding::SymbolCounts cleaned_counts{};
  coding::CountSymbols(cleaned, static_cast<std::uint32_t>(cleaned.size()), cleaned_counts);
  TAVIK_FUZZ_CHECK(Sum(cleaned_counts) == cleaned.size());
  return 0;
}
