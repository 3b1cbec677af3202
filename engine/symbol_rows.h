// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// One row per symbol of the code table, in the table's order, for the
// evaluation's table: how often the symbol occurs in the coded text, its
// share, its rank by this text's counts beside its rank in the table, and
// its optimal code for this text beside its code in the table. The text rank
// shows at a glance where a text departs from the table's ranking.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/code_table.h"
#include "engine/huffman_code.h"
#include "engine/symbol_counting.h"

namespace coding {

struct SymbolRow {
  CodeEntry Entry;          // the table's rank, symbol, label and code
  std::uint32_t Count = 0;  // occurrences in the text
  double Share = 0.0;       // percent of all symbols of the text; 0 when there are none
  // 1..32, by this text's counts, most frequent first; equal counts keep the
  // table's order, so the ranks are a permutation of 1..32 and the symbols
  // that do not occur take the last ranks in table order.
  unsigned TextRank = 0;
  std::string OptimalCode;  // the symbol's Huffman code for the text; empty when Count is 0
};

// The 32 rows for `counts` (slot order, as CountSymbols fills them) and
// `optimal`, their Huffman code (BuildHuffmanCode(counts)); row r-1 is the
// symbol of table rank r.
std::array<SymbolRow, kSymbolCount> BuildSymbolRows(const SymbolCounts& counts,
                                                    const HuffmanCode& optimal);

}  // namespace coding
