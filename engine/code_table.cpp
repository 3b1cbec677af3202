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

static_assert(RanksAreInOrder());
static_assert(SymbolsAreDistinct());
static_assert(EntryBySymbol(' ')->Label == "SPACE");
static_assert(EntryBySymbol('#')->Code == "010001");

}  // namespace

}  // namespace coding
