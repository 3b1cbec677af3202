// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/symbol_counting.h"

#include <algorithm>
#include <numeric>

namespace coding {
namespace {

// Counts symbols through a table, built at compile time, that maps each of the 256 byte values to
// a counter slot or to kNoSlot, which lies outside the slots 0 to 31. CountSymbols fills the
// counters by slot; CountOf and CountColumn read them back by table entry.
constexpr std::size_t kNoSlot = 0xFF;

constexpr std::array<unsigned char, 256> kSlots = [] {
  std::array<unsigned char, 256> slots{};
  slots.fill(kNoSlot);
  slots[' '] = 0;
  for (unsigned letter = 0; letter < 26; ++letter) {
    slots['A' + letter] = static_cast<unsigned char>(letter + 1);
  }
  slots['.'] = 27;
  slots[','] = 28;
  slots[':'] = 29;
  slots['-'] = 30;
  slots['#'] = 31;
  return slots;
}();

// Every symbol of the table has a slot, so CountOf needs no check.
constexpr bool EverySymbolHasASlot() {
  for (const CodeEntry& entry : CodeTable) {
    if (kSlots[static_cast<unsigned char>(entry.Symbol)] == kNoSlot) return false;
  }
  return true;
}
static_assert(EverySymbolHasASlot());

}  // namespace

std::optional<std::size_t> SlotOf(char c) {
  // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
  const std::size_t slot = kSlots[static_cast<unsigned char>(c)];
  if (slot == kNoSlot) return std::nullopt;
  return slot;
}

std::uint32_t CountOf(const SymbolCounts& counts, const CodeEntry& entry) {
  return counts[kSlots[static_cast<unsigned char>(entry.Symbol)]];
}

std::uint64_t TotalCount(const SymbolCounts& counts) {
  // The 64-bit start value makes the whole sum 64-bit, so 32 full counters still fit.
  return std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
}

// The counters are added to, not cleared, so successive calls accumulate over several texts.
void CountSymbols(std::string_view cleaned, std::uint32_t n, SymbolCounts& counts) {
  const std::string_view counted = cleaned.substr(0, std::min<std::size_t>(n, cleaned.size()));
  for (const char c : counted) {
    const std::size_t slot = kSlots[static_cast<unsigned char>(c)];
    if (slot != kNoSlot) ++counts[slot];
  }
}

std::array<std::string, kSymbolCount> CountColumn(const SymbolCounts& counts) {
  std::array<std::string, kSymbolCount> column;
  for (const CodeEntry& entry : CodeTable) {
    column[entry.Rank - 1] = std::to_string(CountOf(counts, entry));
  }
  return column;
}

}  // namespace coding
