// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reference/symbols.h"

namespace reference {
namespace {

// Both symbol orders are searched by position, with matching by exact byte, so lower-case letters
// are not found. Position 0 is a real hit, the space, hence the optional.
std::optional<std::size_t> Find(std::string_view symbols, char c) {
  const std::size_t at = symbols.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return at;
}

}  // namespace

bool IsSymbol(char c) { return kSymbolsBySlot.find(c) != std::string_view::npos; }

std::optional<std::size_t> SlotOf(char c) { return Find(kSymbolsBySlot, c); }

std::optional<std::size_t> RankOf(char c) {
  const std::optional<std::size_t> index = Find(kSymbolsByRank, c);
  if (!index) return std::nullopt;
  // Ranks start at 1: E, at index 1, has rank 2.
  return *index + 1;
}

}  // namespace reference
