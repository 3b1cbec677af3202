// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "tests/reference/codes.h"
#include "tests/reference/symbols.h"

namespace coding {
namespace {

// Ranks start at 1, so a row belongs to table index rank - 1.
struct Row {
  unsigned rank;
  char symbol;
  std::string_view label;
  std::string_view code;
};

// The table as users see it in the code-table grid, written out by hand.
constexpr Row kExpectedRows[] = {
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
};

TEST(CodeTableTest, HoldsTheThirtyTwoRowsInRankOrder) {
  ASSERT_EQ(CodeTable.size(), std::size(kExpectedRows));
  for (const Row& row : kExpectedRows) {
    SCOPED_TRACE("rank " + std::to_string(row.rank));
    const CodeEntry& entry = CodeTable[row.rank - 1];
    EXPECT_EQ(entry.Rank, row.rank);
    EXPECT_EQ(entry.Symbol, row.symbol);
    EXPECT_EQ(entry.Label, row.label);
    EXPECT_EQ(entry.Code, row.code);
    // Compares addresses: the lookup must hand out the table's own element, not an equal copy.
    EXPECT_EQ(&EntryByRank(row.rank), &entry);
    // The reference model that the fuzzers and the window's model encode
    // with builds the same table from its rule.
    EXPECT_EQ(reference::kSymbolsByRank[row.rank - 1], row.symbol);
    EXPECT_EQ(reference::CodeOfRank(row.rank), row.code);
  }
}

TEST(CodeTableTest, CodesAreDistinctAndCost170BitsTogether) {
  std::set<std::string_view> codes;
  std::size_t total_bits = 0;
  // Indexed by code length; seven slots cover lengths 0 to 6.
  std::size_t by_length[7] = {};
  for (const CodeEntry& entry : CodeTable) {
    codes.insert(entry.Code);
    total_bits += entry.Code.size();
    ++by_length[entry.Code.size()];
    EXPECT_EQ(entry.Code.find_first_not_of("01"), std::string_view::npos) << entry.Label;
  }
  // The set drops duplicates, so a full count means that no two codes are equal. It does not mean
  // prefix-free: 000 begins 0000.
  EXPECT_EQ(codes.size(), kSymbolCount);
  EXPECT_EQ(total_bits, 170U);
  // These groups explain the total: 2 · 3 + 4 · 4 + 8 · 5 + 18 · 6 = 170 bits.
  EXPECT_EQ(by_length[3], 2U);
  EXPECT_EQ(by_length[4], 4U);
  EXPECT_EQ(by_length[5], 8U);
  EXPECT_EQ(by_length[6], 18U);
}

TEST(CodeTableTest, LookupsAnswerForExactlyTheThirtyTwoSymbols) {
  int found = 0;
  for (int b = 0; b < 256; ++b) {
    // Where char is signed, bytes from 128 up become negative here, and the lookups must reject
    // those too.
    const char c = static_cast<char>(b);
    SCOPED_TRACE("byte " + std::to_string(b));
    const bool expected = reference::IsSymbol(c);
    EXPECT_EQ(InReducedAlphabet(c), expected);
    const CodeEntry* entry = EntryBySymbol(c);
    // Stops on a mismatch, so the entry is only read below when the symbol is expected to have
    // one.
    ASSERT_EQ(entry != nullptr, expected);
    if (entry == nullptr) continue;
    ++found;
    EXPECT_EQ(entry->Symbol, c);
    EXPECT_EQ(&EntryByRank(entry->Rank), entry);
    EXPECT_EQ(entry->Label, c == ' ' ? std::string_view("SPACE") : std::string_view(&c, 1));
  }
  EXPECT_EQ(found, 32);
}

// Every length up to two past the longest code, every value of up to eight
// bits: exactly the 32 codes of the table find their rank; a value with more
// bits than the length, and every other bit string, find none.
TEST(CodeTableTest, LookupByCodeFindsExactlyTheTablesCodes) {
  int found = 0;
  for (std::size_t length = 0; length <= kLongestCode + 2; ++length) {
    for (std::size_t value = 0; value < 256; ++value) {
      // 0 stands for no code, which is unambiguous because ranks start at 1.
      unsigned expected = 0;
      // A value that does not fit the length keeps 0: with length 3, the value 8 would need a
      // fourth bit.
      if (value < (std::size_t{1} << length)) {
        std::string bits(length, '0');
        for (std::size_t i = 0; i < length; ++i) {
          // Writes the highest bit first, keeping leading zeros: length 4 and value 2 give "0010",
          // rank 5, while length 3 and value 2 give "010", which is no code.
          if ((value >> (length - 1 - i) & 1U) != 0) bits[i] = '1';
        }
        for (const Row& row : kExpectedRows) {
          if (row.code == bits) expected = row.rank;
        }
      }
      EXPECT_EQ(RankOfCode(length, value), expected) << length << " bits, value " << value;
      if (expected != 0) ++found;
    }
  }
  // Shows that the loops really reached every hand-written code, so the comparisons did not pass
  // merely by expecting 0 throughout.
  EXPECT_EQ(found, 32);
  EXPECT_EQ(kShortestCode, 3U);
  EXPECT_EQ(kLongestCode, 6U);
}

}  // namespace
}  // namespace coding
