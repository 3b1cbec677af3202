// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_table.h"

namespace coding {

// The table is built in the header so that lookups can be constant-evaluated;
// these checks keep its invariants from drifting when someone edits it.
namespace {

constexpr bool RanksAreInOrder() {
  for (std::size_t i = 0; i < CodeTable.size(); ++i) {
    if (CodeTable[i].Rank != i + 1) return false;
  }
  return true;
}

constexpr bool SymbolsAreDistinct() {
  for (std::size_t i = 0; i < CodeTable.size(); ++i) {
    for (std::size_t j = i + 1; j < CodeTable.size(); ++j) {
      if (CodeTable[i].Symbol == CodeTable[j].Symbol) return false;
    }
  }
  return true;
}

constexpr bool CodesAreShortestToLongest() {
  for (const CodeEntry& entry : CodeTable) {
    if (entry.Code.size() < kShortestCode || entry.Code.size() > kLongestCode) return false;
  }
  return true;
}

// Also makes the codes distinct: two equal codes would share one place of
// the lookup by code.
constexpr bool EveryCodeFindsItsRank() {
  for (const CodeEntry& entry : CodeTable) {
    if (RankOfCode(entry.Code.size(), detail::ValueOfCode(entry.Code)) != entry.Rank) return false;
  }
  return true;
}

static_assert(RanksAreInOrder());
static_assert(CodesAreShortestToLongest());
static_assert(EveryCodeFindsItsRank());
static_assert(SymbolsAreDistinct());
static_assert(EntryBySymbol(' ')->Label == "SPACE");
static_assert(EntryBySymbol('#')->Code == "010001");

}  // namespace

}  // namespace coding
