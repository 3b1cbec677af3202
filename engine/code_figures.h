// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures that say what the fixed code table achieves on one text: its
// bits beside the bits of a plain 8-bit character code, of a fixed 5-bit code
// for the 32 symbols, of the entropy bound and of the optimal (Huffman) code
// for the same text. The counts come from the symbols that were coded, so the
// figures describe exactly the code string that the program produced.
//
// Edge cases:
//  - No symbol at all: there is nothing to evaluate and no figures (every
//    ratio would divide by zero).
//  - One distinct symbol: the entropy and its bound are 0, but the optimal
//    code still spends 1 bit per symbol (see huffman_code.h).
//  - The table's code is not prefix-free and cannot be read back without its
//    separators, so it is not bound by the entropy: on texts whose counts
//    follow the table's ranking it takes fewer bits than the optimal code
//    and even than the entropy bound, and PercentOverOptimal is negative.
//  - Totals are 64-bit and exact; at the window's largest text (65,534
//    symbols of 6 bits, 393,204 bits) nothing comes near a limit.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/huffman_code.h"
#include "engine/symbol_counting.h"

namespace coding {

// Bits per character of the comparisons: an 8-bit character code such as
// Windows-1252 ("ANSI"), and the shortest fixed-length code for 32 symbols.
inline constexpr unsigned kAnsiBitsPerSymbol = 8;
inline constexpr unsigned kFixedBitsPerSymbol = 5;

struct CodeFigures {
  std::uint64_t Symbols;        // the number of symbols coded
  std::uint64_t Bits;           // their bits in the table's code
  double BitsPerSymbol;         // Bits / Symbols
  std::uint64_t AnsiBits;       // 8 × Symbols
  double PercentOfAnsi;         // 100 × Bits / AnsiBits
  std::uint64_t FixedBits;      // 5 × Symbols
  double PercentOfFixed;        // 100 × Bits / FixedBits
  double Entropy;               // bits per symbol of the counts' distribution, >= 0
  double EntropyBound;          // Entropy × Symbols: no prefix-free code does better
  std::uint64_t OptimalBits;    // the Huffman code's bits for the same counts
  double OptimalBitsPerSymbol;  // OptimalBits / Symbols, at least 1
  double PercentOverOptimal;    // 100 × (Bits − OptimalBits) / OptimalBits; may be negative
};

// The Shannon entropy of the distribution of `counts`, in bits per symbol;
// 0 when no or only one symbol occurs.
double Entropy(const SymbolCounts& counts);

// The figures for the symbols of `counts` (slot order, as CountSymbols fills
// them), beside `optimal`, their Huffman code (BuildHuffmanCode(counts));
// none when no symbol was counted.
std::optional<CodeFigures> ComputeFigures(const SymbolCounts& counts, const HuffmanCode& optimal);

}  // namespace coding
