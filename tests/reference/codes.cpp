// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reference/codes.h"

#include <array>

#include "tests/reference/symbols.h"

namespace reference {
namespace {

// Codes are derived from the rank alone and cached once in a table; character lookups go through
// RankOf to that table, and Encode joins the results.
std::string CodeBuiltFor(std::size_t rank) {
  struct Group {
    std::size_t first_rank;
    int bits;
  };
  // Highest first rank leads, because the loop takes the first group that fits; in ascending order
  // every rank would land in the 3-bit group.
  constexpr Group kGroups[] = {{15, 6}, {7, 5}, {3, 4}, {1, 3}};
  for (const Group& group : kGroups) {
    if (rank < group.first_rank) continue;
    const std::size_t value = rank - group.first_rank;
    std::string code;
    // Highest bit first, with leading zeros kept: rank 9 is value 2 of the five-bit group, so
    // 00010.
    for (int bit = group.bits - 1; bit >= 0; --bit) code += ((value >> bit) & 1U) ? '1' : '0';
    return code;
  }
  return {};
}

// Index 0 stays empty, so that a rank indexes its own code.
const std::array<std::string, kSymbolCount + 1>& CodesByRank() {
  // Static, so the views CodeOfRank returns stay valid after the call.
  static const std::array<std::string, kSymbolCount + 1> codes = [] {
    std::array<std::string, kSymbolCount + 1> built;
    for (std::size_t rank = 1; rank <= kSymbolCount; ++rank) built[rank] = CodeBuiltFor(rank);
    return built;
  }();
  return codes;
}

}  // namespace

std::string_view CodeOfRank(std::size_t rank) {
  if (rank < 1 || rank > kSymbolCount) return {};
  return CodesByRank()[rank];
}

std::string_view CodeOf(char c) {
  const std::optional<std::size_t> rank = RankOf(c);
  return rank ? CodeOfRank(*rank) : std::string_view();
}

bool IsCode(std::string_view group) {
  for (std::size_t rank = 1; rank <= kSymbolCount; ++rank) {
    if (CodeOfRank(rank) == group) return true;
  }
  return false;
}

std::string Encode(std::string_view text, std::size_t n) {
  std::string code_string;
  // `n` counts skipped characters too: "EaN" with n = 2 gives "001 ".
  for (const char c : text.substr(0, n)) {
    const std::string_view code = CodeOf(c);
    if (code.empty()) continue;
    code_string.append(code);
    code_string.push_back(' ');
  }
  return code_string;
}

}  // namespace reference
