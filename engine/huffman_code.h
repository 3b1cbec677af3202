// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The optimal prefix-free code for one text's symbol counts, built by
// Huffman's method. The evaluation shows it beside the fixed table to say how
// far the table is from the best code for that very text. The construction
// breaks every tie by a fixed rule, so that the same counts always give the
// same codes:
//  - Every symbol that occurs is a leaf weighing its count; symbols that do
//    not occur get no code.
//  - Each node is known by its weight and by the smallest table rank among
//    the symbols below it. Each step merges the two nodes with the smallest
//    (weight, smallest rank); since no two nodes share a symbol, no two ever
//    tie on both.
//  - The tree gives each symbol its code length; the codes themselves are
//    the canonical ones for these lengths: symbols ordered by (length, table
//    rank), the first gets all zeros, each next one the previous code plus 1,
//    shifted left by its extra length.
// One symbol alone would get a code of no bits; it gets "0" instead, since a
// code needs at least one bit per symbol to show how many there are.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/code_table.h"
#include "engine/symbol_counting.h"

namespace coding {

struct HuffmanCode {
  // Entry r-1 is the code of the symbol of rank r ('0'/'1', most significant
  // bit first), empty for a symbol that does not occur. With 32 symbols a
  // code is at most 31 bits long.
  std::array<std::string, kSymbolCount> Codes;
  // The bits of the whole text in this code: the sum of count × code length.
  std::uint64_t TotalBits = 0;
};

// The Huffman code for `counts` (in the counters' slot order, as CountSymbols
// fills them), by the rules above. No symbol at all gives no code and 0 bits.
HuffmanCode BuildHuffmanCode(const SymbolCounts& counts);

}  // namespace coding
