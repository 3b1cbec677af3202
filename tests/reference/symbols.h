// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The 32 symbols of the reduced alphabet, written out here rather than taken
// from the engine, in the two orders the program uses: the counters' slots
// (space, A to Z, then . , : - #) and the code table's ranks (the most
// frequent symbol first).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace reference {

inline constexpr std::size_t kSymbolCount = 32;

// Slot s counts kSymbolsBySlot[s].
inline constexpr std::string_view kSymbolsBySlot = " ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:-#";
// Rank r (1 to 32) is kSymbolsByRank[r - 1].
inline constexpr std::string_view kSymbolsByRank = " ENISRATDHULCGMOBWFKZPVJYX.,Q:-#";

// True for exactly the 32 symbols.
bool IsSymbol(char c);
// The counter slot of `c`, or none for a character outside the alphabet.
std::optional<std::size_t> SlotOf(char c);
// The rank of `c` (1 to 32), or none.
std::optional<std::size_t> RankOf(char c);

}  // namespace reference
