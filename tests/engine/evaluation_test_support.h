// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the evaluation tests: counts built from a text or from a
// list by table rank, and a code string encoded without progress receiver.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/coding.h"

namespace coding::testing {

inline SymbolCounts CountsOf(std::string_view text) {
  SymbolCounts counts{};
  CountSymbols(text, static_cast<std::uint32_t>(text.size()), counts);
  return counts;
}

// Counts given in table order: entry r-1 is the count of the symbol of rank r.
inline SymbolCounts CountsByRank(const std::array<std::uint32_t, kSymbolCount>& by_rank) {
  SymbolCounts counts{};
  for (const CodeEntry& entry : CodeTable) counts[*SlotOf(entry.Symbol)] = by_rank[entry.Rank - 1];
  return counts;
}

inline std::string Encoded(std::string_view text) {
  std::string code_string;
  EncodeText(text, static_cast<std::uint32_t>(text.size()), code_string, [](const EncodeStep&) {});
  return code_string;
}

// `pattern` repeated up to `length` characters.
inline std::string Cycled(std::string_view pattern, std::size_t length) {
  std::string text;
  text.reserve(length);
  while (text.size() < length) text += pattern[text.size() % pattern.size()];
  return text;
}

}  // namespace coding::testing
