// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Counting how often each symbol of the reduced alphabet occurs in cleaned
// texts. The counters keep their own slot order (space, A-Z, . , : - #),
// which differs from the code table's rank order; the "Anzahl" column of the
// code-table grid shows them in rank order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/code_table.h"

namespace coding {

// One counter per slot. Counters are exact 32-bit values: a count of 65,536
// shows as 65536, not as 0.
using SymbolCounts = std::array<std::uint32_t, kSymbolCount>;

// The slot of `c`: 0 for the space, 1..26 for A..Z, 27 '.', 28 ',', 29 ':',
// 30 '-', 31 '#'; none for every other character.
std::optional<std::size_t> SlotOf(char c);

// The counter of `entry`'s symbol.
std::uint32_t CountOf(const SymbolCounts& counts, const CodeEntry& entry);

// The sum of all counters.
std::uint64_t TotalCount(const SymbolCounts& counts);

// Adds the first `n` characters of `cleaned` (at most all of them) to
// `counts`; characters without a slot are skipped.
void CountSymbols(std::string_view cleaned, std::uint32_t n, SymbolCounts& counts);

// The texts of the "Anzahl" column, rows 1 to 32: entry r-1 is the decimal
// count of the symbol of rank r.
std::array<std::string, kSymbolCount> CountColumn(const SymbolCounts& counts);

}  // namespace coding
