// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed code table: the 32 symbols of the reduced alphabet in rank order,
// each with its display label and its bit code. Frequent German symbols rank
// first and get the shortest codes (3 bits for space and E, 6 bits from M on).
// Everything here is constant data and pure lookups: by rank, by symbol, and
// by code for the readers of code strings.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace coding {

struct CodeEntry {
  unsigned Rank;           // 1..32; also the entry's row in the code-table grid
  char Symbol;             // one Windows-1252 character of the reduced alphabet
  std::string_view Label;  // "SPACE" for the space, otherwise the symbol itself
  std::string_view Code;   // 3 to 6 characters '0'/'1', most significant bit first
};

inline constexpr std::size_t kSymbolCount = 32;

// The lengths of the shortest and the longest code, in bits.
inline constexpr std::size_t kShortestCode = 3;
inline constexpr std::size_t kLongestCode = 6;

inline constexpr std::array<CodeEntry, kSymbolCount> CodeTable = {{
    {1, ' ', "SPACE", "000"}, {2, 'E', "E", "001"},     {3, 'N', "N", "0000"},
    {4, 'I', "I", "0001"},    {5, 'S', "S", "0010"},    {6, 'R', "R", "0011"},
    {7, 'A', "A", "00000"},   {8, 'T', "T", "00001"},   {9, 'D', "D", "00010"},
    {10, 'H', "H", "00011"},  {11, 'U', "U", "00100"},  {12, 'L', "L", "00101"},
    {13, 'C', "C", "00110"},  {14, 'G', "G", "00111"},  {15, 'M', "M", "000000"},
    {16, 'O', "O", "000001"}, {17, 'B', "B", "000010"}, {18, 'W', "W", "000011"},
    {19, 'F', "F", "000100"}, {20, 'K', "K", "000101"}, {21, 'Z', "Z", "000110"},
    {22, 'P', "P", "000111"}, {23, 'V', "V", "001000"}, {24, 'J', "J", "001001"},
    {25, 'Y', "Y", "001010"}, {26, 'X', "X", "001011"}, {27, '.', ".", "001100"},
    {28, ',', ",", "001101"}, {29, 'Q', "Q", "001110"}, {30, ':', ":", "001111"},
    {31, '-', "-", "010000"}, {32, '#', "#", "010001"},
}};

namespace detail {

// Index of 256 places by character code: the rank of the symbol, 0 for none.
inline constexpr std::array<unsigned char, 256> kRankBySymbol = [] {
  std::array<unsigned char, 256> ranks{};
  for (const CodeEntry& entry : CodeTable) {
    ranks[static_cast<unsigned char>(entry.Symbol)] = static_cast<unsigned char>(entry.Rank);
  }
  return ranks;
}();

// A code's bits read as a number, most significant bit first.
constexpr std::size_t ValueOfCode(std::string_view code) {
  std::size_t value = 0;
  for (const char bit : code) value = value * 2 + (bit == '1' ? 1U : 0U);
  return value;
}

// Index by code length and value: the rank of the symbol, 0 for none.
// "000" and "0000" are different codes of the same value, hence the length.
inline constexpr auto kRankByCode = [] {
  std::array<std::array<unsigned char, std::size_t{1} << kLongestCode>, kLongestCode + 1> ranks{};
  for (const CodeEntry& entry : CodeTable) {
    ranks[entry.Code.size()][ValueOfCode(entry.Code)] = static_cast<unsigned char>(entry.Rank);
  }
  return ranks;
}();

}  // namespace detail

// The entry of the given rank; `rank` must lie in 1..32.
constexpr const CodeEntry& EntryByRank(unsigned rank) { return CodeTable[rank - 1]; }

// The entry whose symbol is `c`, or nullptr when `c` is outside the reduced alphabet.
constexpr const CodeEntry* EntryBySymbol(char c) {
  const unsigned rank = detail::kRankBySymbol[static_cast<unsigned char>(c)];
  return rank == 0 ? nullptr : &CodeTable[rank - 1];
}

// The rank of the code of `length` bits whose value is `value` (its bits
// read as a number, most significant first), or 0 when no code of the table
// is that one.
constexpr unsigned RankOfCode(std::size_t length, std::size_t value) {
  if (length > kLongestCode || value >= (std::size_t{1} << length)) return 0;
  return detail::kRankByCode[length][value];
}

// True for exactly the 32 symbols of the reduced alphabet.
constexpr bool InReducedAlphabet(char c) {
  return detail::kRankBySymbol[static_cast<unsigned char>(c)] != 0;
}

}  // namespace coding
